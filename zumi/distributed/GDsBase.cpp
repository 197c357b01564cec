#include "zumi/distributed/GDsBase.h"

const char* GDsReasonText(GDsDisconnectReason reason) {
    switch (reason) {
        case GDsDisconnectReason::Unknown: return "Unknown";
        case GDsDisconnectReason::ReceiveTimeout: return "Connect Timeout";
        case GDsDisconnectReason::ConnectingTimeout: return "Connecting Timeout";
        case GDsDisconnectReason::TypeMismatch: return "Type ID mismatch";
        case GDsDisconnectReason::CountDown: return "Disconnect count down";
        case GDsDisconnectReason::RemoteRequest: return "Remote request";
        case GDsDisconnectReason::CannotRoute: return "Can't route";
        case GDsDisconnectReason::StubLost: return "Stub lost";
    }
    return "Undefined";
}
