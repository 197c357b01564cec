#include "zumi/network/GNwSocketError.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwNetwork.h"

using platform::SocketError;

namespace {

const char* Describe(SocketError error) {
    switch (error) {
        case SocketError::Interrupted: return "The (blocking) call was canceled through WSACancelBlockingCall.";
        case SocketError::AccessDenied:
            return "The requested address is a broadcast address, but the appropriate flag was not set.";
        case SocketError::BadBuffer:
            return "The buf parameter is not totally contained in a valid part of the user address space.";
        case SocketError::InvalidArgument:
            return "The socket has not been bound with bind, or an unknown flag was specified.";
        case SocketError::WouldBlock:
            return "The socket is marked as nonblocking and the requested operation would block.";
        case SocketError::InProgress:
            return "A blocking Windows Sockets 1.1 call is in progress, or the service provider is still processing a "
                   "callback function.";
        case SocketError::NotASocket: return "The descriptor is not a socket.";
        case SocketError::MessageTooLong:
            return "The message was too large to fit into the specified buffer and was truncated.";
        case SocketError::NotSupported:
            return "MSG_OOB was specified, but the socket is not stream style such as type SOCK_STREAM, out-of-band "
                   "data is not supported in the communication domain associated with this socket, or the socket is "
                   "unidirectional and supports only receive operations.";
        case SocketError::NetworkDown: return "The network subsystem has failed.";
        case SocketError::NetworkReset: return "The connection has been broken due to the remote host resetting.";
        case SocketError::Aborted:
            return "The virtual circuit was terminated due to a time-out or other failure. The application should "
                   "close the socket as it is no longer usable.";
        case SocketError::ConnectionReset:
            return "The virtual circuit was reset by the remote side executing a 'hard' or 'abortive' close. For UDP "
                   "sockets, the remote host was unable to deliver a previously sent UDP datagram and responded with a "
                   "'Port Unreachable' ICMP packet. The application should close the socket as it is no longer usable.";
        case SocketError::NoBufferSpace: return "No buffer space is available.";
        case SocketError::NotConnected: return "The socket is not connected.";
        case SocketError::ShutDown:
            return "The socket has been shut down; it is not possible to recv on a socket after shutdown has been "
                   "invoked with how set to SD_RECEIVE or SD_BOTH.";
        case SocketError::TimedOut: return "Attempt to connect timed out without establishing a connection.";
        case SocketError::Refused: return "The attempt to connect was forcefully rejected.";
        case SocketError::HostUnreachable: return "The remote host cannot be reached from this host at this time.";
        case SocketError::NotStarted: return "A successful WSAStartup must occur before using this function.";
        default: return "Undefined error.";
    }
}

}  // namespace

void GNwReportError(SocketError error) {
    debug_out.DisplayMsg(kNoBox, GUtLineEnd::LeaveOpen, "GNwSocket:", "Error(%d):", static_cast<int>(error));
    debug_out.DisplayMsg(kNoBox, "", "%s", Describe(error));
}

int GNwReportTransferError(SocketError error) {
    if (error >= SocketError::NetworkReset && error <= SocketError::ConnectionReset) {
        debug_out.DisplayMsg(kNoBox, "GNwSocket:", "Connection has been reset");
    } else {
        debug_out.DisplayMsg(kNoBox, "GNwSocket:", "Undefined error code %d", static_cast<int>(error));
    }
    return GNW_FAILED;
}
