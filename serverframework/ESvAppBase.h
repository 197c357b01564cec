// The application layer that answers the framework's own messages: disconnect reasons, address queries, echo and
// shut-down.
#pragma once

#include "serverframework/ESvSystemMsgs.h"
#include "zumi/main/GMnApp.h"

class ESvAppBase : public GMnApp {
public:
    explicit ESvAppBase(float loopRate);

    void RegisterMsgFunctions() override;

    virtual void OnDisconnectReq(const ESvMsgDisconnectReq& msg, GDsStub* stub);
    // It only logs: the peer does the disconnecting.
    virtual void OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub);
    // A virtual stub has learnt its remote address.
    virtual void OnRemoteAddress(GDsStub* /*stub*/) {}
    virtual void OnEchoReturned(GDsStub* /*stub*/, uint32_t /*milliseconds*/) {}
    virtual void OnShutdownRequest(bool /*shutdown*/) {}

protected:
    // Ends the process's run loop. An application that accepts connections overrides it to look at the sender.
    virtual void OnRecvShutdownProcess(const ESvMsgShutdownProcess& msg, GDsStub* stub);

private:
    void OnRecvQueryRemoteAddress(const ESvMsgQueryRemoteAddress& msg, GDsStub* stub);
    void OnRecvRemoteAddress(const ESvMsgRemoteAddress& msg, GDsStub* stub);
    void OnRecvEcho(ESvMsgEcho& msg, GDsStub* stub);
};
