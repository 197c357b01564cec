// Applications that replicate through memory, for tests that count, fail or forge single messages; and a sample object
// and map to replicate.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MemoryStub.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/sync/GScNumber.h"
#include "zumi/sync/GScString.h"
#include "zumi/sync/GScSyncMap.h"
#include "zumi/sync/GScSyncObj.h"
#include "zumi/sync/GScSyncSystem.h"

namespace test {

using Bytes = std::vector<uint8_t>;
using Events = std::vector<std::string>;

inline constexpr int kPeerStubType = 9;
inline constexpr float kSyncInterval = 0.2f;
inline constexpr int32_t kObjectID = 0x03000010;
inline constexpr int32_t kMapID = 0x04000001;

inline Bytes BytesOf(const GUtMemoryStream& stream) {
    return Bytes(stream.GetBytes().begin(), stream.GetBytes().end());
}

// Five elements, so an index takes 3 bits and index 5 is the active flag.
struct SampleObject : GScSyncObj {
    GScInteger m_health;  // 7 bits, level 10
    GScInteger m_stance;  // 4 bits, level -5
    GScString m_name;     // level 50
    GScFloat m_speed;     // 17 bits, level 60, group 7
    GScLongLong m_money;  // 64 bits, level 60, group 7
    bool m_bActiveForPeers = true;
    Events m_events;

    explicit SampleObject(GScSyncSystem& system, int32_t syncTypeID = kObjectID) : GScSyncObj(&system) {
        m_health.SetRange(0, 100, true);
        m_stance.SetRange(0, 15, true);
        m_speed.SetRange(0, 10, true);
        m_speed.SetError(0.0001f);
        m_speed.SetGroup(7);
        m_money.SetGroup(7);
        Add(m_health, 10);
        Add(m_stance, -5);
        Add(m_name, 50);
        Add(m_speed, 60);
        Add(m_money, 60);
        SetSyncTypeID(syncTypeID);
    }

    void OnConnected() override { m_events.push_back("connected"); }
    void OnDisconnected(int reason) override { Note("disconnected", reason); }
    void OnElementChanged(int index, GScElement&) override { Note("element", index); }
    void OnGroupChanged(uint16_t group) override { Note("group", group); }
    void OnActiveChanged(bool active) override { Note("active", active); }
    void OnSwitchSyncRoleFail(int failure) override { Note("switch failed", failure); }
    void OnSyncRoleSwitched() override { m_events.push_back("switched"); }
    bool IsActiveFor(const GScSyncStub&) const override { return m_bActiveForPeers; }

private:
    void Add(GScElement& element, int level) {
        element.SetSyncLevel(level);
        InsertSyncElement(element);
    }
    void Note(const std::string& what, int number) { m_events.push_back(what + " " + std::to_string(number)); }
};

// A 16-bit value, then that many bytes of padding.
struct SampleContainer : GScContainer {
    int m_iValue;
    int m_iPadding;

    explicit SampleContainer(int value = 0, int padding = 0) : m_iValue(value), m_iPadding(padding) {}
    bool SerializeTo(GUtMemoryStream& stream) const override {
        bool written = stream.WriteInt(m_iValue, 16);
        for (int i = 0; written && i < m_iPadding; ++i) written = stream.WriteInt(0, 8);
        return written;
    }
    bool SerializeFrom(GUtMemoryStream& stream) override { return stream.ReadInt(m_iValue, 16); }
};

struct SampleMap : GScSyncMap {
    using Values = std::map<int, int>;

    Events m_events;

    explicit SampleMap(GScSyncSystem& system, int32_t syncTypeID = kMapID) : GScSyncMap(true, &system) {
        SetSyncTypeID(syncTypeID);
    }

    void Set(int id, int value) {
        if (auto* held = static_cast<SampleContainer*>(FindContainer(id))) {
            held->m_iValue = value;
            held->NotifyChanged();
        } else {
            InsertContainer(id, std::make_unique<SampleContainer>(value));
        }
    }
    Values GetValues() const {
        Values values;
        for (GScContainer* held : GetContainers())
            values[held->GetID()] = static_cast<SampleContainer*>(held)->m_iValue;
        return values;
    }

    std::unique_ptr<GScContainer> CreateContainer() override { return std::make_unique<SampleContainer>(); }
    void OnConnected() override { m_events.push_back("connected"); }
    void OnDisconnected(int reason) override { Note("disconnected", reason); }
    void OnContainerInserted(GScContainer& container) override { Note("inserted", container.GetID()); }
    void OnContainerUpdated(GScContainer& container) override { Note("updated", container.GetID()); }
    void OnContainerErasing(GScContainer& container) override { Note("erasing", container.GetID()); }
    void OnContainerErased(int32_t id) override { Note("erased", id); }

private:
    void Note(const std::string& what, int number) { m_events.push_back(what + " " + std::to_string(number)); }
};

// An application with a sync system. Its stubs have their peers' IDs.
class SyncPeer : public GDsApp {
public:
    GScSyncSystem m_sync{kSyncInterval};

    explicit SyncPeer(int id) : m_iID(id) {
        RegisterSystem(&m_sync);
        RegisterStubManager(&m_stubs);
        m_sync.Initialize();
    }

    GUtIntTypeIntID Identity() const { return {kPeerStubType, m_iID}; }

    MemoryStub& StubTo(int peerID) { return m_stubs.To(peerID); }
    MemoryStub& StubTo(const SyncPeer& peer) { return StubTo(peer.m_iID); }

    // Every sync stub is due in it.
    void Pass() { m_sync.Update(0, kSyncInterval); }

    void ReceiveBytes(std::span<const uint8_t> keyAndBody, int senderID) {
        if (const auto msg = FromWireBytes(keyAndBody, *GetMsgFactory())) HandleMsg(*msg, &StubTo(senderID));
    }

    void DeliverTo(SyncPeer& peer) {
        for (const Bytes& bytes : std::exchange(StubTo(peer).m_sent, {})) peer.ReceiveBytes(bytes, m_iID);
    }

private:
    int m_iID;
    MemoryAcceptor<kPeerStubType> m_stubs;
};

// An owner's application and two others, all linked with one another.
struct SyncTrio {
    SyncPeer m_server{1};
    SyncPeer m_first{2};
    SyncPeer m_second{3};

    SyncTrio() { Deliver(); }

    void Deliver() {
        for (SyncPeer* from : {&m_first, &m_second, &m_server}) {
            for (SyncPeer* to : {&m_server, &m_first, &m_second}) {
                if (from != to) from->DeliverTo(*to);
            }
        }
    }
    void Exchange(int rounds = 4) {
        for (int round = 0; round < rounds; ++round) {
            for (SyncPeer* peer : {&m_server, &m_first, &m_second}) peer->Pass();
            Deliver();
        }
    }
};

}  // namespace test
