// A standard stub without a socket. A test feeds it messages, reads what it has sent and decides whether its link is
// up, so that time-outs and routing can be stepped exactly.
#pragma once

#include <algorithm>
#include <vector>

#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsSystemMsgs.h"

namespace test {

// A message's key and body.
inline std::vector<uint8_t> WireBytes(GDsMsg& msg) {
    GUtMemoryStream stream(GDS_MAXIMUM_MSG_DATA_SIZE);
    if (!msg.Serialize(stream)) return {};
    return {stream.GetBytes().begin(), stream.GetBytes().end()};
}

inline std::unique_ptr<GDsMsg> FromWireBytes(std::span<const uint8_t> bytes, GDsSerializableFactory& factory) {
    GUtMemoryStream stream(bytes);
    bool error = false;
    return GDsMsg::UnSerialize(stream, factory, error);
}

class MemoryStub : public GDsStdStub {
public:
    // Just enough to make replication hold back.
    static constexpr int kCongestedPackets = 31;

    bool m_bLinkUp = true;
    bool m_bCongested = false;
    // Sends fail while this is 0; a negative count never runs out.
    int m_iSendsLeft = -1;
    int m_iOpenAttempts = 0;
    std::vector<std::vector<uint8_t>> m_sent;

    bool IsLinkConnected() const override { return m_bLinkUp; }
    bool IsSendBufferFull() const override { return m_bCongested; }
    int GetPendingPackets() const override { return m_bCongested ? kCongestedPackets : 0; }
    void _TryToConnect(int dueCount, float dt) override { GDsStub::_TryToConnect(dueCount, dt); }

    template <class Msg>
    void Feed(Msg msg) {
        PushRecvMsg(std::make_unique<Msg>(std::move(msg)));
    }
    template <class Msg>
    int CountSent() const {
        return static_cast<int>(std::count_if(m_sent.begin(), m_sent.end(), [](const std::vector<uint8_t>& bytes) {
            return bytes.size() >= 2 && (bytes[0] | bytes[1] << 8) == Msg::kKey;
        }));
    }

protected:
    bool _Send(GDsMsg& msg, bool guaranteed) override {
        if (!m_bLinkUp || StubState() == GDsBase::GDS_SERVICE_DISCONNECTED) return GDsStdStub::_Send(msg, guaranteed);
        if (m_iSendsLeft == 0) return false;
        if (m_iSendsLeft > 0) --m_iSendsLeft;
        std::vector<uint8_t> bytes = WireBytes(msg);
        if (bytes.empty()) return false;
        m_sent.push_back(std::move(bytes));
        return true;
    }
    GUtIntTypeIntID MakeInnerID(int) const override { return {StubType(), StubRegID()}; }
    void _RecvMsg() override {
        if (HasRecvMsgs()) ResetRecvTimers(false);
    }
    bool _OpenLink(bool, float) override {
        ++m_iOpenAttempts;
        return m_bLinkUp;
    }
    void _OnLinkOpened() override {}
};

template <int Type>
class MemoryStubT : public GDsStubT<MemoryStubT<Type>, Type, MemoryStub> {};

// Accepts memory stubs on demand.
template <int Type>
class MemoryAcceptor : public GDsAcceptorStdStubManagerT<MemoryStubT<Type>> {
public:
    // It waits for the peer's checking message.
    MemoryStub* Accept() {
        MemoryStub* stub = this->CreateStub();
        stub->Connect();
        return stub;
    }
    // Hand-shaken, and with a stub ID running.
    MemoryStub* AcceptPeer(int stubID = GDsBase::GDS_NULL) {
        MemoryStub* stub = Accept();
        GDsMsgStubConnectChecking checking;
        checking.m_iStubType = Type;
        stub->Feed(checking);
        stub->_RunAccepting(1, 0);
        if (stubID != GDsBase::GDS_NULL) {
            stub->SetStubID(stubID);
            stub->SetStubState(GDsBase::GDS_SERVICE_RUNNING);
        }
        return stub;
    }
    // The running stub with that ID. A missing one is made without a hand-shake, so nothing is sent or announced.
    MemoryStub& To(int stubID) {
        if (GDsStub* known = this->FindStub(stubID)) return static_cast<MemoryStub&>(*known);
        MemoryStub& stub = *Accept();
        this->SetStubInnerID({Type, stub.StubRegID()}, &stub);
        stub.SetStubState(GDsBase::GDS_SERVICE_CONNECTED);
        stub.SetStubID(stubID);
        stub.SetStubState(GDsBase::GDS_SERVICE_RUNNING);
        return stub;
    }

protected:
    // There is no listening link to ask.
    void _UpdateConnecting(int dueCount, float dt) override { GDsStubManager::_UpdateConnecting(dueCount, dt); }
};

}  // namespace test
