// A client with nothing above the framework. It makes plain entities and notes what happens to them and to its stubs.
#pragma once

#include "serverframework/ESvCtClient.h"
#include "tests/zumi/sync/SyncPeer.h"

namespace test {

class BareClient : public ESvCtClient, public ESvCtEntityEvent {
public:
    std::function<std::unique_ptr<ESvGameObjEntity>()> m_makeEntity = std::make_unique<ESvGameObjEntity>;
    std::vector<int32_t> m_connecting, m_connected, m_removed;
    // By stub type.
    std::map<int, GDsDisconnectReason> m_lost;

    BareClient() : ESvCtClient(60) {
        GetConfiguration().SetValue("MASTERLOGINSERVERCONNECTADDRESS", "127.0.0.1");
        GetConfiguration().SetValue("MASTERLOGINSERVERCONNECTPORT", "1");
        GetEntitySystem()->SetEventSink(this);
    }

    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override {
        m_lost[stub->StubType()] = msg.m_eReason;
        ESvCtClient::OnDisconnected(msg, stub);
    }
    bool PrepareRegion(int32_t) override { return true; }

    std::unique_ptr<ESvGameObjEntity> CreateEntity(int, int32_t) override { return m_makeEntity(); }
    void OnEntityConnecting(ESvGameObjEntity& entity) override {
        m_connecting.push_back(entity.GetEntityID());
        entity.SetSyncLevel(entity.GetEntityID() == GetClientID() ? 80 : 40, 0);
    }
    void OnEntityConnected(ESvGameObjEntity& entity) override { m_connected.push_back(entity.GetEntityID()); }
    void OnEntityRemoved(ESvGameObjEntity& entity) override { m_removed.push_back(entity.GetEntityID()); }
};

// One that is fed through memory, by a peer with the ID 1.
class FedClient : public BareClient {
public:
    FedClient() {
        RegisterStubManager(&m_stubs);
        Initialize();
    }

    MemoryStub& Stub() { return m_stubs.To(1); }
    void Feed(std::span<const uint8_t> keyAndBody) {
        if (const auto msg = FromWireBytes(keyAndBody, *GetMsgFactory())) HandleMsg(*msg, &Stub());
    }

private:
    MemoryAcceptor<kPeerStubType> m_stubs;
};

}  // namespace test
