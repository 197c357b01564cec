// Catching an illegal memory access, and what can still be done after one. The heap may be damaged by then: only
// LookUpSymbols() allocates. Paths here are native ones, resolved beforehand with NativePath().
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CrashFault {
    int32_t signal = 0;
    int32_t isWrite = 0;
    uint64_t address = 0;
};

// The general registers, in the kernel's order.
using CrashRegisters = std::array<uint64_t, 32>;

// The offset within the module names the same place in every run of the same build.
struct StackFrame {
    uint64_t address = 0;
    uint64_t moduleOffset = 0;
    char module[240] = {};
};

struct Crash {
    static constexpr size_t kMaxFrames = 100;

    CrashFault fault;
    CrashRegisters registers{};
    // The faulting instruction first, then the calls that led to it.
    std::span<const StackFrame> frames;
};

// The handler runs once, on the crashing thread. The process then ends with status 1, as it does when the handler
// crashes too.
using CrashHandler = void (*)(const Crash& crash);
bool InstallCrashHandler(CrashHandler handler);

// Ends the process with status 1 unless the handler returns, or calls this again, in time.
void LimitCrashHandling(int seconds);

class CrashFile {
public:
    explicit CrashFile(const char* nativePath);
    ~CrashFile();
    CrashFile(const CrashFile&) = delete;
    CrashFile& operator=(const CrashFile&) = delete;

    bool Write(std::string_view bytes);
    // Appends the list of loaded modules and their addresses.
    bool WriteModuleMap();

private:
    int m_descriptor;
};

// Fills `buffer` from the end of the file and returns the size read, or -1 when the file does not open.
int ReadFileTail(const char* nativePath, std::span<char> buffer);

struct Symbol {
    // The module and offset when the name is unknown.
    std::string name;
    std::string file;
    std::string line;
};
// One per frame. Names, files and lines need the system's addr2line.
std::vector<Symbol> LookUpSymbols(std::span<const StackFrame> frames);

}  // namespace platform
