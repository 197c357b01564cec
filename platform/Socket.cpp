#include "platform/Socket.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

SocketError ToError(int number) {
    switch (number) {
        case 0: return SocketError::None;
        case EINTR:
        case EAGAIN: return SocketError::WouldBlock;
        case EACCES: return SocketError::AccessDenied;
        case EFAULT: return SocketError::BadBuffer;
        case EINVAL: return SocketError::InvalidArgument;
        case EALREADY:
        case EINPROGRESS: return SocketError::InProgress;
        case EBADF:
        case ENOTSOCK: return SocketError::NotASocket;
        case EMSGSIZE: return SocketError::MessageTooLong;
        case EOPNOTSUPP: return SocketError::NotSupported;
        case EADDRINUSE: return SocketError::AddressInUse;
        case EADDRNOTAVAIL: return SocketError::AddressUnavailable;
        case ENETDOWN: return SocketError::NetworkDown;
        case ENETRESET: return SocketError::NetworkReset;
        case ECONNABORTED: return SocketError::Aborted;
        case EPIPE:
        case ECONNRESET: return SocketError::ConnectionReset;
        case ENOMEM:
        case ENOBUFS: return SocketError::NoBufferSpace;
        case ENOTCONN: return SocketError::NotConnected;
        case ESHUTDOWN: return SocketError::ShutDown;
        case ETIMEDOUT: return SocketError::TimedOut;
        case ECONNREFUSED: return SocketError::Refused;
        case ENETUNREACH:
        case EHOSTUNREACH: return SocketError::HostUnreachable;
        default: return static_cast<SocketError>(number);
    }
}

SocketError Check(int result) {
    return result < 0 ? ToError(errno) : SocketError::None;
}

Transfer ToTransfer(ssize_t result) {
    return result < 0 ? Transfer{0, ToError(errno)} : Transfer{static_cast<int>(result), SocketError::None};
}

struct NativeAddress {
    sockaddr_in value{};
    socklen_t size = sizeof value;

    explicit NativeAddress(Endpoint endpoint = {}) {
        value.sin_family = AF_INET;
        value.sin_addr.s_addr = htonl(endpoint.address);
        value.sin_port = htons(endpoint.port);
    }
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&value); }
    Endpoint ToEndpoint() const { return {ntohl(value.sin_addr.s_addr), ntohs(value.sin_port)}; }
};

void SetOption(int descriptor, int level, int option, int value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

int CreationFlags(bool blocking) {
    return SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK);
}

}  // namespace

Socket::Socket(Kind kind, bool blocking)
    : m_descriptor(socket(AF_INET, (kind == Kind::Stream ? SOCK_STREAM : SOCK_DGRAM) | CreationFlags(blocking), 0)) {
    // Accepted sockets inherit this from their listener.
    if (kind == Kind::Stream) SetOption(m_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
}

Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(m_descriptor, other.m_descriptor);
    if (this != &other) other.Close();
    return *this;
}

std::pair<Socket, Socket> Socket::Pair() {
    std::pair<Socket, Socket> ends;
    int descriptors[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | CreationFlags(false), 0, descriptors) == 0) {
        ends.first.m_descriptor = descriptors[0];
        ends.second.m_descriptor = descriptors[1];
    }
    return ends;
}

SocketError Socket::Close() {
    return *this ? Check(close(std::exchange(m_descriptor, -1))) : SocketError::None;
}

SocketError Socket::Shutdown() {
    return Check(shutdown(m_descriptor, SHUT_RDWR));
}

void Socket::SetBufferSizes(int bytes) {
    SetOption(m_descriptor, SOL_SOCKET, SO_SNDBUF, bytes);
    SetOption(m_descriptor, SOL_SOCKET, SO_RCVBUF, bytes);
}

void Socket::SetReuseAddress() {
    SetOption(m_descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
}

SocketError Socket::Bind(Endpoint local) {
    NativeAddress native(local);
    return Check(bind(m_descriptor, native.Get(), native.size));
}

SocketError Socket::Listen(int backlog) {
    return Check(listen(m_descriptor, backlog));
}

SocketError Socket::Accept(Socket& accepted, bool blocking) {
    accepted.Close();
    accepted.m_descriptor = accept4(m_descriptor, nullptr, nullptr, CreationFlags(blocking));
    return Check(accepted.m_descriptor);
}

SocketError Socket::Connect(Endpoint peer) {
    // Linux would take 0.0.0.0 for this machine.
    if (peer.address == INADDR_ANY) return SocketError::AddressUnavailable;
    NativeAddress native(peer);
    return Check(connect(m_descriptor, native.Get(), native.size));
}

SocketError Socket::FinishConnect() {
    pollfd request{m_descriptor, POLLOUT, 0};
    if (poll(&request, 1, 0) <= 0) return SocketError::InProgress;

    int pending = 0;
    socklen_t size = sizeof pending;
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &size) < 0) return ToError(errno);
    if (pending != 0) return ToError(pending);

    // Trying a closed local port often enough ends with the socket drawing that very port and meeting itself.
    Endpoint local, peer;
    GetLocal(local);
    if (const SocketError error = GetPeer(peer); error != SocketError::None) return error;
    return local == peer ? SocketError::Refused : SocketError::None;
}

SocketError Socket::GetLocal(Endpoint& local) const {
    NativeAddress native;
    const SocketError error = Check(getsockname(m_descriptor, native.Get(), &native.size));
    local = native.ToEndpoint();
    return error;
}

SocketError Socket::GetPeer(Endpoint& peer) const {
    NativeAddress native;
    const SocketError error = Check(getpeername(m_descriptor, native.Get(), &native.size));
    peer = native.ToEndpoint();
    return error;
}

Transfer Socket::Send(std::span<const uint8_t> bytes) {
    return ToTransfer(send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Transfer Socket::SendTo(std::span<const uint8_t> bytes, Endpoint target) {
    NativeAddress native(target);
    return ToTransfer(sendto(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, native.Get(), native.size));
}

Transfer Socket::Receive(std::span<uint8_t> buffer) {
    return ToTransfer(recv(m_descriptor, buffer.data(), buffer.size(), 0));
}

Transfer Socket::ReceiveFrom(std::span<uint8_t> buffer, Endpoint& source) {
    NativeAddress native;
    const Transfer result =
        ToTransfer(recvfrom(m_descriptor, buffer.data(), buffer.size(), 0, native.Get(), &native.size));
    source = native.ToEndpoint();
    return result;
}

std::string HostName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::vector<uint32_t> LookUpHost(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &first) != 0) return {};

    std::vector<uint32_t> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        const uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
    freeaddrinfo(first);
    return addresses;
}

std::optional<uint32_t> ParseAddress(const std::string& dotted) {
    in_addr address{};
    if (inet_aton(dotted.c_str(), &address) == 0) return std::nullopt;
    return ntohl(address.s_addr);
}

std::string FormatAddress(uint32_t address) {
    const in_addr native{htonl(address)};
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &native, text, sizeof text);
}

}  // namespace platform
