// The login stage's only system. It presents the account to the master login server, picks a gamebase from the answer,
// and tells the stage when that gamebase is connected.
#pragma once

#include "client/systems/SubSystem.h"
#include "client/systems/login/LoginMessages.h"

namespace X7 {
class CtLoginStage;
}

namespace X7::Login {

class LoginSystem : public SubSystem {
public:
    static constexpr int kSystemID = kLoginGroup;

    GUtString GetName() const override { return "LoginSystem"; }
    int GetID() const override { return kSystemID; }
};

class CtLoginSystem : public LoginSystem {
public:
    // The server expects it on top of the configuration's "VERSION".
    static constexpr uint32_t kVersionBase = 0x10000;

    explicit CtLoginSystem(CtLoginStage& stage) : m_stage(stage) {}

    // Starts the connection to the master login server.
    void Login(const GUtString& account, const GUtString& password);
    void SelectGamebase(int32_t gamebaseID);

    bool RegisterMsgFactories() override;
    void OnStubConnected(GDsMsg& msg, GDsStub* stub) override;

private:
    void SendLogin(GDsStub& masterLogin);
    void OnTest(const SIMSG_TEST& msg);
    void OnLoginMLSResult(const SLMSG_LOGIN_RESULT& msg);
    void OnGetGamebaseList(const SLMSG_GAMEBASE_LIST& msg);

    CtLoginStage& m_stage;
    GUtString m_strAccount;
    GUtString m_strPassword;
};

}  // namespace X7::Login
