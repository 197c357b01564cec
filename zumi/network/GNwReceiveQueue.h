// Cuts a TCP byte stream into packets by their size fields.
#pragma once

#include <vector>

#include "zumi/network/GNwPacket.h"

class GNwSocket;

class GNwReceiveQueue {
public:
    static constexpr int QUEUE_SIZE = 65592;

    // The next complete packet, valid until the next call, or null. It reads at most once, and only when it has to.
    // `readResult` takes the bytes read; it is negative, for good, once the stream has ended or lost its framing.
    GNwPacket* ReadPacket(GNwSocket& socket, int& readResult);

private:
    GNwPacket* TakeFront();
    int Fill(GNwSocket& socket);

    std::vector<uint8_t> m_bytes = std::vector<uint8_t>(QUEUE_SIZE);
    int m_nFront = 0;
    int m_nEnd = 0;
    int m_iFailure = 0;
    GNwPacket m_view{GNwPacket::kNoBuffer};
};
