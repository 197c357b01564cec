// A server behind the server manager, which clients reach through virtual connections. Each player that has entered
// has a session, and the services' handlers get that with every message.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/Server.h"

namespace devserver {

class Backend;

enum class Role { Gamebase = 1, Community = 2, Region = 4 };

constexpr Role operator|(Role a, Role b) {
    return static_cast<Role>(static_cast<int>(a) | static_cast<int>(b));
}

struct Session : GUtWeakTarget {
    Session(Backend& server, Account& account, GDsStub& stub) : server(server), account(account), stub(&stub) {}

    bool Send(GDsMsg& msg) const { return stub && stub->Send(msg); }
    bool Send(GDsMsg&& msg) const { return Send(msg); }

    Backend& server;
    Account& account;
    GUtWeak<GDsStub> stub;
};

class Backend : public Server {
public:
    using SessionHook = std::function<void(Session&)>;

    ~Backend() override;

    bool HasRole(Role roles) const { return (static_cast<int>(roles) & static_cast<int>(m_eRole)) != 0; }
    // A region's is its region ID.
    int GetID() const { return m_iID; }
    // What a client dials.
    GDsVirAddress GetTarget() const { return {m_eStubType, m_iID, GDsVirChannelType(m_eStubType, 0)}; }

    void Connect();
    bool IsReady() const;
    // Leaves the server manager, as a server that crashes would.
    void Stop() { m_serverManager.DisconnectAll(); }

    Session* FindSession(int32_t playerID) const;
    std::vector<Session*> GetSessions() const;
    void Broadcast(GDsMsg& msg) const;
    void Broadcast(GDsMsg&& msg) const { Broadcast(msg); }

    // `handler(Session&, Msg&)`. A message from anyone who has not entered is dropped.
    template <class Msg, class Handler>
    void On(Handler handler) {
        if (!GetMsgFactory()->HasEntry(Msg::kKey)) GetMsgFactory()->Register<Msg>();
        m_handlers[Msg::kKey] = [handler](Session& session, GDsMsg& msg) { handler(session, static_cast<Msg&>(msg)); };
    }
    // After the greeting, and once the session is no longer listed.
    void OnEnter(SessionHook hook) { m_enterHooks.push_back(std::move(hook)); }
    void OnLeave(SessionHook hook) { m_leaveHooks.push_back(std::move(hook)); }

    bool DispatchMsg(GDsMsg& msg, GDsStub* stub) override;
    void OnConnected(GDsMsg& msg, GDsStub* stub) override;
    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;

protected:
    Backend(DevServer& platform, Role role, ESvStubType stubType, int id, std::unique_ptr<GDsVirConnection> clients);

    // Whom a client's identity stands for; null refuses it.
    virtual Account* Identify(const ESvMsgIdentityInfo& identity) = 0;
    // The first words to an admitted client. It ends, now or later, in Enter().
    virtual void Greet(Session& session) { Enter(session); }
    void Enter(Session& session);
    void Leave(int32_t playerID);

private:
    GDsStubManager& ClientStubs() override { return *m_pClients->GetAcceptor(); }
    void OnIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub);
    Session* SessionOf(const GDsStub* stub) const;

    Role m_eRole;
    ESvStubType m_eStubType;
    int m_iID;
    GDsConnectorStdStubManagerT<ESvServerManagerStub> m_serverManager;
    std::unique_ptr<GDsVirConnection> m_pClients;
    // By player ID, which is the stub ID too.
    std::map<int32_t, std::unique_ptr<Session>> m_sessions;
    // By message key.
    std::map<int, std::function<void(Session&, GDsMsg&)>> m_handlers;
    std::vector<SessionHook> m_enterHooks;
    std::vector<SessionHook> m_leaveHooks;
};

}  // namespace devserver
