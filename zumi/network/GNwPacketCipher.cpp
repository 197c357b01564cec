// The half of GNwPacket that seals a packet and opens it again.
#include "zumi/Utility/GUtCrc32.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwEncryptor.h"
#include "zumi/network/GNwPacket.h"

bool GNwPacket::Encrypt(GNwEncryptor& encryptor) {
    encryptor.SaveEntryStates();
    SetSizeCheck(encryptor.XorValue(GetSize(), GNwEncryptor::kSizeGenerator));
    SetSequence(GetSequence() ^ GetSizeCheck());
    encryptor.XorBuffer(CipheredBytes(), GNwEncryptor::kDataGenerator);
    // One step a packet, whatever its length, lets a receiver catch up over packets that it never saw.
    encryptor.RestoreEntryStates();
    encryptor.Advance(1);
    return true;
}

bool GNwPacket::Decrypt(GNwEncryptor& encryptor, int& lastSequence, bool commit) {
    const uint16_t sequence = GetSequence() ^ GetSizeCheck();
    int distance = sequence - lastSequence;
    if (distance < -kSequenceCount / 2) distance += kSequenceCount;
    if (distance <= 0) {
        debug_out << (distance < 0 ? "GNwPacket::Encounter an out-of-order packet, undecryptable\n"
                                   : "GNwPacket::Decrypt(), duplicated packet received\n");
        return false;
    }

    encryptor.SaveEntryStates();
    encryptor.Advance(distance - 1);
    encryptor.SavePacketStates();
    if (encryptor.XorValue(GetSize(), GNwEncryptor::kSizeGenerator) != GetSizeCheck()) {
        debug_out << "GNwPacket::Decrypt(), size check fail\n";
        encryptor.RestoreEntryStates();
        return false;
    }
    encryptor.XorBuffer(CipheredBytes(), GNwEncryptor::kDataGenerator);
    SetSequence(sequence);

    if (commit) {
        encryptor.RestorePacketStates();
        encryptor.Advance(1);
        lastSequence = sequence;
    } else {
        encryptor.RestoreEntryStates();
    }
    return true;
}

uint32_t GNwPacket::CalculateCheckSum() {
    SetCheckSum(0);
    return GUtCrc32(GetHeader(), GetSize());
}

void GNwPacket::ComputeCheckSum() {
    SetCheckSum(CalculateCheckSum());
}

bool GNwPacket::CheckCheckSum() {
    const uint32_t stamped = GetCheckSum();
    if (CalculateCheckSum() == stamped) return true;
    debug_out << "GNwPacket::CheckCheckSum(), checksum fail\n";
    return false;
}
