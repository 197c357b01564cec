// The first stage. It drives one login attempt at a time, reports on it to the login script, and asks for the lobby
// once the gamebase is connected.
#pragma once

#include "client/app/CtStage.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

class CtLoginStage : public CtStage {
public:
    // What the script's "OnLoginFailed" is told. The server's four refusals are 1 to 4.
    enum Failure : int32_t {
        kFirstRefusal = 1,
        kConnectionLost = 6,
        kEmptyAccount = 7,
        kEmptyPassword = 8,
        kTimedOut = 9,
    };
    static constexpr float kLoginTimeout = 20;

    CtLoginStage();
    ~CtLoginStage() override;

    GUtString GetName() const override { return "LoginStage"; }
    bool Initialize() override;
    bool LoadScript(std::string_view path) override;
    // It takes nothing over.
    void EnterFrom(ESvCtClient* previous) override;

    // For the login dialog.
    void OnLogining();
    void Login(const GUtString& account, const GUtString& password);
    void OnLoginFailed(int32_t failure);

    // For the login system.
    void OnLoginSuccess();
    // A refusal is reported once the server has closed the connection.
    void SetLoginStatus(int32_t failure) { m_iStatus = failure; }
    void OnGamebaseConnected(const GUtString& account, const GUtString& password);

    void OnTimer(int id, int dueCount, float elapsedSeconds) override;
    void OnConnected(GDsMsg& msg, GDsStub* stub) override;
    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;
    void OnNetworkError(GDsMsgNetErrorMsg& msg, GDsStub* stub) override;
    void OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub) override;

private:
    void DropConnections();
    void WatchAttempt();

    int32_t m_iStatus = kConnectionLost;
    GUtTimer m_loginTimer;
    bool m_bWaiting = false;
    bool m_bDroppingConnections = false;
    Hook m_pOnLoginFailed;
    Hook m_pOnLogining;
    Hook m_pOnLoginSuccess;
};

}  // namespace X7
