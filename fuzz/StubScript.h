// Plays a fuzz input against an application with standard and virtual stubs in every state. The input is a row of
// records: a byte that picks the stub and what befalls it, a length byte, and a message's key and body.
#pragma once

#include <array>

#include "tests/support/MemoryStub.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsRouterSystem.h"

class StubScript {
public:
    explicit StubScript(bool routing) {
        m_router.SetRouting(routing);
        m_app.RegisterSystem(&m_router);
        for (GDsStubManager* manager : Managers()) m_app.RegisterStubManager(manager);
        m_app.Initialize();

        for (const int stubID : {1, 2, 0}) m_acceptor.AcceptPeer(stubID);
        m_acceptor.Accept();
        m_connector.CreateStub()->Connect();
        m_virAcceptor.Listen({kAccepted, 1, kChannelType}, &m_acceptor);
        m_virConnector.ConnectTo({kRemote, 1, kChannelType}, &m_acceptor, {.reconnectAfterLoss = true, .retry = true});
        RunPass(0);
    }

    void Play(std::span<const uint8_t> input) {
        while (input.size() >= kRecordHead) {
            const std::span<const uint8_t> rest = input.subspan(kRecordHead);
            const size_t length = std::min<size_t>(input[1], rest.size());
            PlayRecord(input[0], rest.first(length));
            input = rest.subspan(length);
        }
        RunPass(0);
    }

private:
    static constexpr size_t kRecordHead = 2;
    static constexpr int kAccepted = 7;
    static constexpr int kRemote = 231;
    static constexpr int kChannelType = 59136;
    enum Control : uint8_t { kStubMask = 0x0F, kCutLink = 0x10, kName = 0x20, kLongPass = 0x40, kNoPass = 0x80 };

    template <int Type>
    class Channel : public GDsStubT<Channel<Type>, Type, GDsVirStub> {};

    std::array<GDsStubManager*, 4> Managers() { return {&m_acceptor, &m_connector, &m_virConnector, &m_virAcceptor}; }
    void RunPass(float seconds) { m_app.RunOnce(1, seconds); }

    void PlayRecord(uint8_t control, std::span<const uint8_t> bytes) {
        std::vector<GDsStub*> stubs;
        for (GDsStubManager* manager : Managers()) {
            for (GDsStub* stub : manager->GetStubs()) stubs.push_back(stub);
        }
        GDsStub* const stub = stubs[(control & kStubMask) % stubs.size()];
        if (auto msg = test::FromWireBytes(bytes, *m_app.GetMsgFactory())) stub->PushRecvMsg(std::move(msg));
        if (auto* memory = dynamic_cast<test::MemoryStub*>(stub); memory && (control & kCutLink)) {
            memory->m_bLinkUp = false;
        }
        if ((control & kName) && stub->StubState() == GDsBase::GDS_SERVICE_CONNECTED && stub->StubID() == 0) {
            stub->SetStubID(1 + static_cast<int>(bytes.size()));
            stub->SetStubState(GDsBase::GDS_SERVICE_RUNNING);
        }
        if (!(control & kNoPass)) RunPass((control & kLongPass) ? GDsStub::kDefaultConnectingTimeout : 0);
    }

    GDsApp m_app;
    GDsRouterSystem m_router;
    test::MemoryAcceptor<kAccepted> m_acceptor;
    GDsConnectorStdStubManagerT<test::MemoryStubT<8>> m_connector;
    GDsConnectorVirStubManagerT<Channel<243>> m_virConnector;
    GDsAcceptorVirStubManagerT<Channel<244>> m_virAcceptor;
};
