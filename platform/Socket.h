// IPv4 sockets and name look-up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Both numbers are in host byte order.
struct Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

// The numbers appear in logs and are the same on every system. An error without a name keeps the system's own number.
enum class SocketError : int {
    None = 0,
    Interrupted = 10004,
    AccessDenied = 10013,
    BadBuffer = 10014,
    InvalidArgument = 10022,
    WouldBlock = 10035,
    InProgress = 10036,
    NotASocket = 10038,
    MessageTooLong = 10040,
    NotSupported = 10045,
    AddressInUse = 10048,
    AddressUnavailable = 10049,
    NetworkDown = 10050,
    NetworkReset = 10052,
    Aborted = 10053,
    ConnectionReset = 10054,
    NoBufferSpace = 10055,
    NotConnected = 10057,
    ShutDown = 10058,
    TimedOut = 10060,
    Refused = 10061,
    HostUnreachable = 10065,
    NotStarted = 10093,
};

// With WouldBlock nothing was ready. Reading 0 bytes from a stream without an error means that the peer has closed.
struct Transfer {
    int bytes = 0;
    SocketError error = SocketError::None;
};

// It is not inherited by child processes, and a write to a closed peer raises no signal.
class Socket {
public:
    enum class Kind { Stream, Datagram };

    Socket() = default;
    Socket(Kind kind, bool blocking);
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { Close(); }

    // Two non-blocking streams joined to each other, which use no port.
    static std::pair<Socket, Socket> Pair();

    explicit operator bool() const { return m_descriptor >= 0; }
    SocketError Close();
    SocketError Shutdown();
    void SetBufferSizes(int bytes);
    void SetReuseAddress();

    SocketError Bind(Endpoint local);
    SocketError Listen(int backlog);
    SocketError Accept(Socket& accepted, bool blocking);
    // InProgress asks for FinishConnect(), until that gives something else. Each error is told only once.
    SocketError Connect(Endpoint peer);
    SocketError FinishConnect();
    SocketError GetLocal(Endpoint& local) const;
    SocketError GetPeer(Endpoint& peer) const;

    Transfer Send(std::span<const uint8_t> bytes);
    Transfer SendTo(std::span<const uint8_t> bytes, Endpoint target);
    Transfer Receive(std::span<uint8_t> buffer);
    Transfer ReceiveFrom(std::span<uint8_t> buffer, Endpoint& source);

private:
    int m_descriptor = -1;
};

// Empty on failure.
std::string HostName();
// Blocks until the name service answers.
std::vector<uint32_t> LookUpHost(const std::string& name);
std::optional<uint32_t> ParseAddress(const std::string& dotted);
std::string FormatAddress(uint32_t address);

}  // namespace platform
