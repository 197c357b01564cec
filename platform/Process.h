// Starting other programs, always from an argument vector and never through a shell. All texts are GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Command {
    // A path, relative to the caller's directory. See FindProgram() for installed tools.
    std::string program;
    std::vector<std::string> arguments;
    // Empty for the caller's.
    std::string directory;
    // Takes the standard output and error; empty for the caller's.
    std::string outputFile;
    // Ends the program when the starting thread ends, however it does.
    bool endsWithParent = false;
};

// A child process. It is killed with this handle unless it has ended or been detached.
class Process {
public:
    Process() = default;
    // The child inherits no descriptor beyond the three standard ones.
    explicit Process(const Command& command);
    Process(Process&& other) noexcept { *this = std::move(other); }
    Process& operator=(Process&& other) noexcept;
    ~Process() { Kill(); }

    // False when the program could not be started.
    explicit operator bool() const { return m_id != 0; }
    int Id() const { return m_id; }

    bool IsRunning();
    // The exit status, 128 plus the signal for a killed program, or -1 for none.
    int Wait();
    // Asks the program to end and waits for it.
    void Stop();
    void Kill();
    // Lets the program run on by itself; it leaves no zombie. Returns its id.
    int Detach();

private:
    void Reap(int options);
    void SignalAndWait(int signal);

    int m_id = 0;
    std::optional<int> m_exitStatus;
};

// Turns this process into another program. Returns only when that fails.
void ReplaceProcess(std::string_view program, const std::vector<std::string>& arguments);

// The path of an installed tool on PATH, or empty.
std::string FindProgram(std::string_view name);

// Hands a file or a web address to the program that the desktop has for it. False when there is no opener.
bool OpenOnDesktop(std::string_view target);

int ProcessId();

// The running program's own file.
std::string ProgramPath();

}  // namespace platform
