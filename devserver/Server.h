// What the development servers share: their place in the process, delayed steps, and the faults that tests ask for.
#pragma once

#include <functional>
#include <map>

#include "serverframework/ESvApp.h"
#include "serverframework/ESvConnection.h"

namespace devserver {

class DevServer;

class Server : public ESvApp {
public:
    // Sockets are polled every second or third pass, so a high rate keeps the answers quick.
    static constexpr float kLoopRate = 240;

    explicit Server(DevServer& platform);

    // A silent server keeps its connections and ignores whatever it is told.
    void SetSilent(bool silent) { m_bSilent = silent; }
    // The tap sees every message before it is handled.
    void SetTap(std::function<void(GDsMsg&)> tap) { m_tap = std::move(tap); }
    void DropClients() { ClientStubs().DisconnectAll(); }

    void After(float seconds, std::function<void()> step);

    bool HandleMsg(GDsMsg& msg, GDsStub* stub) override;
    void RunOnce(int dueCount, float elapsedSeconds) override;

protected:
    virtual GDsStubManager& ClientStubs() = 0;
    // No client ends the platform.
    void OnRecvShutdownProcess(const ESvMsgShutdownProcess&, GDsStub*) override {}

    // False when it cannot listen. Port 0 takes a free one.
    bool ListenOnLoopback(GDsStdConnection& connection, int port);
    static GDsAddress Loopback(int port) { return {"127.0.0.1", port}; }
    // Sets a hand-shaken stub running under `id`, in place of any other.
    static bool Admit(GDsStub& stub, int id);
    static void Refuse(GDsStub& stub, ESvDisconnectReason reason);

    DevServer& m_platform;

private:
    std::multimap<platform::Duration, std::function<void()>> m_steps;
    std::function<void(GDsMsg&)> m_tap;
    bool m_bSilent = false;
};

}  // namespace devserver
