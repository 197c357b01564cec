#include "serverframework/ESvCtClient.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/main/GMnMain.h"
#include "zumi/math/GMhRandom.h"

namespace {

constexpr int kMasterLoginStubID = 1;

template <class Connection>
void Create(std::unique_ptr<Connection>& connection, GDsApp* app) {
    connection = std::make_unique<Connection>();
    connection->Initialize(GDS_CON_CONNECT, app);
}

template <class Connection>
void TakeOver(std::unique_ptr<Connection>& connection, std::unique_ptr<Connection>& previous, GDsApp& app) {
    connection = std::move(previous);
    connection->MoveTo(app);
}

void SendIdentity(GDsStub* stub, int32_t id, int32_t secondID, int32_t code) {
    stub->Send(ESvMsgIdentityInfo(id, secondID, code));
}

void Log(const char* text) {
    debug_out.DisplayMsg(kNoBox, "", "%s", text);
}

}  // namespace

ESvCtClient::ESvCtClient(float loopRate) : ESvApp(loopRate), m_pEntitySystem(std::make_unique<ESvCtEntitySystem>()) {
    Create(m_pGamebase, this);
    Create(m_pRegion, this);
    Create(m_pCommunity, this);
    Create(m_pMasterLogin, this);
    Create(m_pServerManager, this);
    RegisterSystem(m_pEntitySystem.get());
    m_identity.loginCode = GMhRandRange(1, UINT16_MAX);
}

ESvCtClient::~ESvCtClient() {
    DeleteConnections();
}

// The entities go while their stubs can still tell the server.
void ESvCtClient::DeleteConnections() {
    m_pMasterLogin.reset();
    m_pEntitySystem.reset();
    m_pServerManager.reset();
    m_pGamebase.reset();
    m_pRegion.reset();
    m_pCommunity.reset();
}

bool ESvCtClient::Initialize() {
    if (!ESvApp::Initialize()) return false;
    if (GetMain()) GetConfiguration() = GetMain()->GetConfiguration();
    return m_pMasterLogin->RetrieveConnecionInfo(&GetConfiguration());
}

void ESvCtClient::EnterFrom(ESvCtClient* previous) {
    if (!previous || previous == this || !previous->m_pEntitySystem) return;
    // A system takes its factory entries with it when it leaves an application, so the merge must come after our own
    // entity system has gone and before the previous one does.
    DeleteConnections();
    GetMsgFactory()->RegisterFactory(*previous->GetMsgFactory(), true);
    m_pEntitySystem = std::move(previous->m_pEntitySystem);
    m_pEntitySystem->SetEventSink(nullptr);
    previous->UnregisterSystem(m_pEntitySystem.get());
    RegisterSystem(m_pEntitySystem.get());

    TakeOver(m_pMasterLogin, previous->m_pMasterLogin, *this);
    TakeOver(m_pServerManager, previous->m_pServerManager, *this);
    TakeOver(m_pGamebase, previous->m_pGamebase, *this);
    TakeOver(m_pRegion, previous->m_pRegion, *this);
    TakeOver(m_pCommunity, previous->m_pCommunity, *this);
    // This application's router knows no routes yet.
    for (GDsStub* stub : {GetRegionStub(), GetGamebaseStub(), GetCommunityStub()}) {
        if (GDsVirStub* virtualStub = GDsVirStub::From(stub)) virtualStub->RequestRoute();
    }
    TakeStartProgressFrom(*previous);
    m_identity = previous->m_identity;
}

void ESvCtClient::RunOnce(int dueCount, float elapsedSeconds) {
    if (m_echoPeriod.Add(elapsedSeconds)) SendEcho(GetGamebaseStub(), ESvMsgEcho::kRoundTrip);
    if (m_pTimeManager) m_pTimeManager->Advance();
    if (m_pEntitySystem) m_pEntitySystem->LoadDelayedEntities(kEntitiesPerFrame);
    ESvApp::RunOnce(dueCount, elapsedSeconds);
}

void ESvCtClient::RegisterMsgFunctions() {
    ESvApp::RegisterMsgFunctions();
    GDS_MSG_FUN(ESvMsgIdentityInfo, OnRecvIdentityInfo);
    GDS_MSG_FUN(ESvMsgServerAddr, OnRecvServerManagerAddr);
    InsertMsgFunction(ID_OF_ESvMsgVirDest, "ESvMsgVirDest", "OnRecvVirDest", [this](GDsMsg& msg, GDsStub* stub) {
        OnRecvVirDest(msg, stub);
        return true;
    });
    GDS_MSG_FUN(ESvMsgStageReady, OnRecvStageReady);
    GDS_MSG_FUN(ESvMsgGameWorldTime, OnRecvGameWorldTime);
    GDS_MSG_FUN(ESvMsgRegionState, OnRecvRegionState);
}

void ESvCtClient::OnConnected(GDsMsg& msg, GDsStub* stub) {
    switch (stub->StubType()) {
        case ESV_STUB_SERVER_MANAGER:
            Log("Successfully connected with ServerManager...");
            SendIdentity(stub, GetAccountID(), 0, GetLoginCode());
            break;
        case ESV_STUB_VIR_GAMEBASE: {
            Log("Successfully connect to virtual Gamebase Server...");
            AcceptStubID(GetGamebaseID(), stub, true);
            const GDsStub* serverManager = GetServerManagerStub();
            SendIdentity(stub, GetAccountID(), serverManager ? serverManager->StubID() : 0, GetLoginCode());
            break;
        }
        case ESV_STUB_VIR_COMMUNITY:
            Log("Successfully connect to virtual Community Server...");
            SendIdentity(stub, GetClientID(), 0, 0);
            break;
        case ESV_STUB_VIR_REGION:
            debug_out.DisplayMsg(kNoBox, "", "Successfully connect to virtual Region(%s) ...",
                                 GDsVirStub::From(stub)->GetRouteIdentity().ToString().c_str());
            debug_out.Warning("Send ID", "Client(%d) to Region", GetClientID());
            SendIdentity(stub, GetClientID(), 0, GetLoginCode());
            break;
    }
    ESvApp::OnConnected(msg, stub);
}

void ESvCtClient::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    switch (stub->StubType()) {
        case ESV_STUB_GAMEBASE: Log("Disconnect to a Gamebase Server..."); break;
        case ESV_STUB_SERVER_MANAGER: Log("Disconnect to a ServerManager..."); break;
        case ESV_STUB_VIR_GAMEBASE: Log("Disconnect to virtual Gamebase Server..."); break;
        case ESV_STUB_VIR_REGION:
            Log("Disconnect to virtual Region Server...");
            debug_out.Warning("", IsTranslating() ? "Disconnect Region on Translating" : "Disconnect Region known");
            break;
    }
    ESvApp::OnDisconnected(msg, stub);
}

void ESvCtClient::OnEchoReturned(GDsStub* stub, uint32_t milliseconds) {
    if (stub->StubType() != ESV_STUB_VIR_GAMEBASE || !m_pTimeManager) return;
    m_pTimeManager->SetLatency(static_cast<float>(milliseconds) / 1000);
}

void ESvCtClient::OnRecvIdentityInfo(ESvMsgIdentityInfo& msg, GDsStub* stub) {
    switch (stub->StubType()) {
        case ESV_STUB_MASTER_LOGIN:
            m_identity.accountID = msg.m_iID;
            AcceptStubID(kMasterLoginStubID, stub, true);
            break;
        case ESV_STUB_SERVER_MANAGER: OnServerManagerIdentity(msg, stub); break;
        case ESV_STUB_VIR_REGION: OnRegionIdentity(msg, stub); break;
    }
}

void ESvCtClient::OnServerManagerIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub) {
    Log("Recv Identity Info. from Server Manager...");
    GUtCheck(msg.m_iID < ESV_MAXIMUM_SERVER_MANAGERS, "pIDOnfo->m_iID < ESV_MAXIMUM_SERVER_MANAGERS");
    AcceptStubID(msg.m_iID, stub, true);
    m_identity.gamebaseID = msg.m_iSecondID;
    ConnectGamebase(stub);
}

void ESvCtClient::OnRegionIdentity(ESvMsgIdentityInfo& msg, GDsStub* stub) {
    debug_out.DisplayMsg(kNoBox, "", "Recv Identity Info. from Region...%d, Inst..%d", msg.m_iSecondID, msg.m_iID);
    AcceptStubID(msg.m_iID, stub, true);
    // A stub that is already running keeps its ID.
    m_identity.regionStubID = stub->StubID();
    m_identity.regionID = msg.m_iSecondID;
    m_identity.translating = false;

    const GUtString* name = msg.m_configuration.GetValue("Name");
    const GUtString* sceneFile = msg.m_configuration.GetValue("SceneFile");
    const GUtString* client = msg.m_configuration.GetValue("Client");
    if (name && sceneFile && client) {
        debug_out.DisplayMsg(kNoBox, "", "Get Scene information Name:%s, ID:%d, File:%s", name->c_str(), GetRegionID(),
                             sceneFile->c_str());
        GUtCheck(client->ToInt() == GetClientID(), "Receive other client's message!!");
    }
    if (PrepareRegion(GetRegionID())) SendStageReady();
}

void ESvCtClient::OnRecvServerManagerAddr(const ESvMsgServerAddr& msg, GDsStub* stub) {
    const int sender = stub->StubType();
    if (sender != ESV_STUB_GAMEBASE && sender != ESV_STUB_VIR_GAMEBASE && sender != ESV_STUB_MASTER_LOGIN) return;
    Log("Recv Server Manager Addr...");
    switch (msg.m_eConnectionType) {
        case ESV_CON_SERVER_MANAGER: ConnectServerManager(msg); break;
        case ESV_CON_REGION: ConnectRegion(msg); break;
        case ESV_CON_COMMUNITY: ConnectVirtual(*m_pCommunity, msg.m_target); break;
        default: break;
    }
}

void ESvCtClient::ConnectServerManager(const ESvMsgServerAddr& msg) {
    m_identity.loginCode = msg.m_uLoginCode;
    ESvServerManagerFromClientConnection::StoreConnectAddress(msg.m_serverAddress, GetConfiguration());
    if (m_pServerManager->RetrieveConnecionInfo(&GetConfiguration())) {
        m_pServerManager->Go();
        return;
    }
    debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, "ESvCtClient::OnRecvServerManagerAddr Warning !",
                         "retrieve Info of Server manager from Client connection fail...");
}

void ESvCtClient::ConnectRegion(const ESvMsgServerAddr& msg) {
    const GDsStubManager& regions = *m_pRegion->GetStubManager();
    if (regions.FindRunningStub(GetRegionStubID()) || !regions.GetHandShakenStubs().empty()) {
        m_identity.translating = true;
    }
    DropRegionStubs();
    m_identity.clientID = msg.m_iClientID;
    m_identity.loginCode = msg.m_uLoginCode;
    m_pRegion->ClearConnectInfo();
    ConnectVirtual(*m_pRegion, msg.m_target);
}

void ESvCtClient::ConnectGamebase(GDsStub* serverManager) {
    GUtCheck(GDsStdStub::From(serverManager), "pStub->ClsType() == GDsStub::GDS_STUB_CLS_TYPE_STD");
    ConnectVirtual(*m_pGamebase, {ESV_STUB_GAMEBASE, GetGamebaseID(), GDsVirChannelType(ESV_STUB_GAMEBASE, 0)});
}

void ESvCtClient::ConnectVirtual(GDsVirConnection& connection, const GDsVirAddress& target) {
    connection.InsertConnectInfo(target);
    connection.Go(*m_pServerManager);
}

void ESvCtClient::OnRecvStageReady(const ESvMsgStageReady&, GDsStub*) {
    Log("************All Ready Start to Play*************");
}

void ESvCtClient::OnRecvGameWorldTime(const ESvMsgGameWorldTime& msg, GDsStub*) {
    if (m_pTimeManager) m_pTimeManager->SetWorldTime(msg.m_llTime);
}

bool ESvCtClient::SendEcho(GDsStub* stub, int32_t hops, const GUtString& text) {
    ESvMsgEcho echo;
    echo.m_iHops = hops;
    echo.m_strText = text;
    return SendMsg(echo, stub);
}

bool ESvCtClient::SendStageReady() {
    ESvMsgStageReady ready;
    SendMsg(ready, m_pRegion ? m_pRegion->GetStub(GetRegionStubID()) : nullptr);
    return true;
}

bool ESvCtClient::AcceptStubID(int id, GDsStub* stub, bool replace) {
    // A repeated identity must neither end its own stub as a duplicate nor revive a dead one.
    if (stub->StubState() != GDsBase::GDS_SERVICE_CONNECTED) return stub->StubState() == GDsBase::GDS_SERVICE_RUNNING;
    if (GDsStub* older = FindStub(stub->StubType(), id)) {
        if (ESvStub* loser = ESvStub::FromStub(replace ? older : stub)) {
            loser->SendDisconnectReq(ESvDisconnectReason::DuplicateConnection);
        }
        if (!replace) return false;
    }
    stub->SetStubID(id);
    stub->SetStubState(GDsBase::GDS_SERVICE_RUNNING);
    return true;
}

void ESvCtClient::DropRegionStubs() {
    if (m_pRegion) m_pRegion->GetStubManager()->DisconnectAll();
}
