#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"
#include "tests/support/NetRig.h"
#include "tests/zumi/distributed/Recorder.h"

namespace {

using namespace GDsBase;
using Reason = GDsDisconnectReason;
using test::Bytes;
using test::MemoryStub;
using test::NoteMsg;

constexpr int kType = 7;

// Another system's messages under the hand-shake's IDs, with the same fields.
struct OtherChecking : GDsMsgT<OtherChecking, 5, ID_OF_GDsMsgStubConnectChecking> {
    GDsMsgStubConnectChecking m_fields;

    bool Fields(GDsArchive& a) { return m_fields.Fields(a); }
};

struct OtherSetting : GDsMsgT<OtherSetting, 5, ID_OF_GDsMsgStubConnectSetting, GDsEncoding::Typed> {
    GDsMsgStubConnectSetting m_fields;

    bool Fields(GDsArchive& a) { return m_fields.Fields(a); }
};

class SteppedStub : public testing::Test {
protected:
    void SetUp() override { m_app.RegisterStubManager(&m_acceptor); }
    void Pass(float seconds = 0) { m_acceptor.Update(1, seconds); }

    test::LogCapture m_log;
    test::Recorder m_app;
    test::MemoryAcceptor<kType> m_acceptor;
};

class ClientStub : public GDsStubT<ClientStub, 237, GDsStdStub> {};
class ServerStub : public GDsStubT<ServerStub, 229, GDsStdStub> {};
using Connection = test::StdConnection<ClientStub, ServerStub>;
constexpr int kConnectionType = 223;

class LoopbackStub : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(m_iPort, 0); }
    bool Connect(const GDsConnectOptions& options = {}) {
        m_dialler.Connect(m_client, m_iPort, options);
        return m_rig.RunUntil([&] { return m_client.m_iConnects == 1; });
    }
    GDsStub& AtServer() { return *m_server.m_stubs[ClientStub::kStubType]; }
    GDsStub& AtClient() { return *m_client.m_stubs[ServerStub::kStubType]; }

    test::LogCapture m_log;
    test::NetRig m_rig;
    test::Recorder m_server{&m_rig};
    test::Recorder m_client{&m_rig};
    Connection m_listener{kConnectionType};
    Connection m_dialler{kConnectionType};
    int m_iPort = m_listener.Listen(m_server);
};

}  // namespace

TEST_F(SteppedStub, PingsAndTimesOutOnlyInSilence) {
    const GUtWeak<MemoryStub> stub = m_acceptor.AcceptPeer(1);
    Pass(200);
    EXPECT_EQ(stub->CountSent<GDsMsgPingMsg>(), 0);
    Pass(1);
    EXPECT_EQ(stub->CountSent<GDsMsgPingMsg>(), 1);

    stub->Feed(GDsMsgPingMsg());
    Pass(21000);
    Pass(21599);
    ASSERT_TRUE(stub);
    Pass(1);
    EXPECT_FALSE(stub);
    EXPECT_EQ(m_app.m_reasons.at(kType), Reason::ReceiveTimeout);
}

TEST_F(SteppedStub, ADelayedDisconnectReportsTheCountDown) {
    const GUtWeak<MemoryStub> stub = m_acceptor.AcceptPeer(1);
    stub->Disconnect(Reason::StubLost, 2.5f);
    for (int second = 0; second < 3; ++second) Pass(1);
    ASSERT_TRUE(stub);
    Pass();
    EXPECT_EQ(m_app.m_reasons.at(kType), Reason::CountDown);
    EXPECT_TRUE(m_log.Contains("(7,1), reason:Disconnect count down"));
}

TEST_F(SteppedStub, DropsForgedNoticesAndStrayHandShakes) {
    const GUtWeak<MemoryStub> stub = m_acceptor.AcceptPeer(1);
    stub->Feed(GDsMsgStubConnected());
    stub->Feed(GDsMsgStubDisconnected());
    stub->Feed(GDsMsgStubConnectSetting());
    Pass();
    EXPECT_EQ(m_app.m_iConnects, 1);
    EXPECT_TRUE(m_app.m_reasons.empty());
    EXPECT_FALSE(m_log.Contains("not handled"));

    stub->Feed(GDsMsgStubDisconnect());
    stub->Feed(NoteMsg(2));
    Pass();
    EXPECT_EQ(m_app.m_reasons.at(kType), Reason::RemoteRequest);
    EXPECT_EQ(m_app.m_notes, std::vector{2});
}

TEST_F(SteppedStub, AnAcceptorTakesNothingButAMatchingCheck) {
    GDsMsgStubConnectSetting setting;
    setting.m_innerID = {1, 1};
    m_acceptor.Accept()->Feed(setting);
    m_acceptor.Accept()->Feed(NoteMsg(1));
    GDsMsgStubConnectChecking checking;
    checking.m_iConnectionType = 9;
    m_acceptor.Accept()->Feed(checking);
    m_acceptor.Accept();

    Pass(1199);
    EXPECT_EQ(m_acceptor.GetStubCount(), 1);
    EXPECT_TRUE(m_log.Contains("Check the Connection Type (Accept:0 ; Connect:9), Stub Type 7"));
    Pass(1);
    EXPECT_EQ(m_acceptor.GetStubCount(), 0);
    EXPECT_EQ(m_app.m_iConnects, 0);
    EXPECT_TRUE(m_app.m_reasons.empty() && m_app.m_notes.empty());
}

TEST_F(SteppedStub, AConnectorKeepsAskingAndTakesNoCheck) {
    GDsConnectorStdStubManagerT<test::MemoryStubT<8>> connector(nullptr, &m_app);
    const GUtWeak<MemoryStub> stub = connector.CreateStub();
    stub->SetConnectInfo({}, {}, 1200, true);
    stub->m_bLinkUp = false;
    stub->Connect();
    connector.Update(1, 0);
    connector.Update(1, 0);
    EXPECT_EQ(stub->m_iOpenAttempts, 2);

    stub->m_bLinkUp = true;
    connector.Update(1, 0);
    EXPECT_EQ(stub->m_sent, (std::vector<Bytes>{{0xF2, 0x01, 8, 0, 1, 0}}));
    stub->Feed(GDsMsgStubConnectChecking());
    connector.Update(1, 0);
    EXPECT_FALSE(stub);
    EXPECT_EQ(m_app.m_iConnects, 0);
}

TEST_F(SteppedStub, TheHandShakeKnowsItsMessagesByIDAlone) {
    OtherChecking checking;
    checking.m_fields.m_iStubType = 9;
    const GUtWeak<MemoryStub> accepted = m_acceptor.Accept();
    accepted->Feed(checking);
    Pass();
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->StubState(), GDS_SERVICE_CONNECTED);
    EXPECT_EQ(accepted->PeerStubType(), 9);

    GDsConnectorStdStubManagerT<test::MemoryStubT<8>> connector(nullptr, &m_app);
    const auto connect = [&](const auto& answer) {
        const GUtWeak<MemoryStub> stub = connector.CreateStub();
        stub->SetConnectInfo({}, {}, 1200, true);
        stub->Connect();
        connector.Update(1, 0);
        stub->Feed(answer);
        connector.Update(1, 0);
        return stub;
    };
    OtherSetting setting;
    setting.m_fields.m_iStubType = 6;
    setting.m_fields.m_innerID = {6, 40};
    const GUtWeak<MemoryStub> connected = connect(setting);
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->StubState(), GDS_SERVICE_CONNECTED);
    EXPECT_EQ(connected->StubInnerID(), (GUtIntTypeIntID{6, 40}));
    EXPECT_EQ(connected->PeerStubType(), 6);
    EXPECT_EQ(m_app.m_iConnects, 2);

    // Each side still takes only the other's half.
    EXPECT_FALSE(connect(checking));
    const GUtWeak<MemoryStub> refused = m_acceptor.Accept();
    refused->Feed(setting);
    Pass();
    EXPECT_FALSE(refused);
    EXPECT_EQ(m_app.m_iConnects, 2);
}

TEST_F(SteppedStub, TheFirstHolderOfAnIDKeepsItAndItsRoute) {
    m_app.m_router.SetRouting(true);
    const GUtWeak<MemoryStub> first = m_acceptor.AcceptPeer(5);
    const GUtWeak<MemoryStub> second = m_acceptor.AcceptPeer(5);
    Pass();
    EXPECT_FALSE(second);
    EXPECT_EQ(m_acceptor.FindStub(5), first.Get());
    EXPECT_EQ(m_app.m_router.GetNextHopStub({kType, 5}), first.Get());
}

TEST_F(SteppedStub, AStubThatRestartsInItsLastPassIsNotDeleted) {
    const GUtWeak<MemoryStub> stub = m_acceptor.AcceptPeer(5);
    stub->Connect(true);
    Pass();
    ASSERT_TRUE(stub);
    EXPECT_EQ(stub->StubState(), GDS_SERVICE_CONNECTING);
}

TEST_F(SteppedStub, RefusesWhenNoIDIsFree) {
    class Channel : public GDsStubT<Channel, 244, GDsVirStub> {};
    MemoryStub* carrier = m_acceptor.AcceptPeer();
    std::vector<Channel> channels(GDsStdStub::kMaxVirStubs + 1);
    for (Channel& channel : channels) EXPECT_EQ(carrier->InsertVirStub(&channel), &channel != &channels.back());
    EXPECT_FALSE(channels.back().GetCarrier());

    GDsConnectorVirStubManagerT<Channel> manager;
    for (int id = 1; id <= GDS_MAX_STUB_REG_ID; ++id) ASSERT_EQ(manager.CreateStub()->StubRegID(), id);
    EXPECT_FALSE(manager.CreateStub());
}

TEST_F(LoopbackStub, AnswersAHandShakeWrittenByHand) {
    test::RawPeer peer;
    ASSERT_TRUE(peer.ConnectTo(m_iPort));
    // One message that ends at bit 80: the check of stub type 229, connection type 223, registration ID 1.
    peer.WritePacket(test::MakePacket({0x01, 0xA0, 0x00, 0x00, 0xF2, 0x01, 0xE5, 0xDF, 0x01, 0x00}));
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_server.m_iConnects == 1; }));
    EXPECT_EQ(AtServer().PeerStubType(), 229);
    const auto ports = static_cast<int32_t>(test::PortOf(peer.socket) * 65536u + 0xFFFF);
    EXPECT_EQ(AtServer().StubInnerID(), GUtIntTypeIntID(0x7F000001, ports));

    // It ends at bit 159, and begins with stub type 237 and the address 127.0.0.1, both framed.
    const GNwPacketPtr answer = peer.ReadPacket();
    ASSERT_TRUE(answer);
    EXPECT_EQ(Bytes(answer->GetData(), answer->GetData() + 15),
              (Bytes{0x01, 0x3E, 0x01, 0x00, 0xF3, 0x01, 0x40, 0xB4, 0x1B, 0xA0, 0x00, 0x00, 0x80, 0x3F, 0x03}));
}

TEST_F(LoopbackStub, SkipsWhatItCannotPlaceAndGoesOn) {
    ASSERT_TRUE(Connect());
    EXPECT_EQ(AtClient().StubInnerID(), AtServer().StubInnerID());
    m_dialler.Go();
    EXPECT_EQ(m_dialler.GetConnector()->GetStubCount(), 1);

    GDsVirAddress noChannel;
    noChannel.SetChannel(9, 1);
    int number = 0;
    for (const GDsVirAddress& address : {noChannel, GDsVirAddress(50, 1, 0), GDsVirAddress(229, 1, 0), {}}) {
        NoteMsg note(++number);
        note.SetAddress(address);
        EXPECT_TRUE(AtClient().Send(note));
    }
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_server.m_notes.size() >= 2; }));
    EXPECT_EQ(m_server.m_notes, (std::vector{3, 4}));
    EXPECT_TRUE(m_log.Contains("Can't find the VirChannel connection type(9)"));
    EXPECT_TRUE(m_log.Contains("Route message fail"));
}

TEST_F(LoopbackStub, AFailureSentJustBeforeTheCloseArrivesAheadOfIt) {
    // The answer to the hand-shake, the failure and the close all leave together.
    m_server.m_onConnected = [](GDsStub& stub) {
        stub.Send(NoteMsg(3));
        stub.Disconnect();
    };
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_rig.RunUntil([&] { return !m_client.m_reasons.empty(); }));
    EXPECT_EQ(m_client.m_notesAtDisconnect, std::vector{3});
    EXPECT_FALSE(m_dialler.GetStub());
}

TEST_F(LoopbackStub, ReconnectsAfterALossWhenAskedTo) {
    ASSERT_TRUE(Connect({.reconnectAfterLoss = true, .retry = true}));
    const GUtWeak<GDsStub> stub = &AtClient();
    AtServer().Disconnect();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_iConnects == 2; }));
    EXPECT_EQ(&AtClient(), stub.Get());
    EXPECT_EQ(AtClient().StubInnerID(), AtServer().StubInnerID());
}

TEST_F(LoopbackStub, ReportsANetworkErrorOncePerChange) {
    ASSERT_TRUE(Connect());
    size_t sent = 0;
    for (const int error : {GNW_SEND_BUFFER_FULL, GNW_SEND_BUFFER_FULL, GNW_BAD_CHECKSUM}) {
        GNwNetwork::SetLastError(error);
        AtServer().Send(NoteMsg());
        ++sent;
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_notes.size() == sent; }));
    }
    EXPECT_EQ(m_client.m_errors, (std::vector{-7, -10}));
}

TEST_F(LoopbackStub, AFailedListenIsReportedAndTriedAgain) {
    Connection second(kConnectionType);
    EXPECT_EQ(second.Listen(m_client, m_iPort), 0);
    EXPECT_FALSE(second.Go());
    EXPECT_TRUE(m_log.Contains("Connection:'DirectConnection' has fail to accept at 127.0.0.1::"));

    m_listener.Initialize(GDS_CON_CONNECT, &m_server);
    m_rig.RunPass();
    EXPECT_TRUE(second.Go());
}
