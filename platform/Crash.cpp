#include "platform/Crash.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr int kCrashStatus = 1;

CrashHandler g_handler = nullptr;
std::atomic<pid_t> g_crashedThread = 0;
char g_programPath[sizeof StackFrame::module];
std::array<StackFrame, Crash::kMaxFrames> g_frames;
// A stack overflow leaves no room on the thread's own stack.
char g_handlerStack[1 << 20];

int FindModule(dl_phdr_info* module, size_t, void* data) {
    auto& frame = *static_cast<StackFrame*>(data);
    const uint64_t offset = frame.address - module->dlpi_addr;
    for (const auto& segment : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
        if (segment.p_type != PT_LOAD || offset - segment.p_vaddr >= segment.p_memsz) continue;
        frame.moduleOffset = offset;
        std::snprintf(frame.module, sizeof frame.module, "%s", *module->dlpi_name ? module->dlpi_name : g_programPath);
        return 1;
    }
    return 0;
}

std::span<const StackFrame> WalkStack(uint64_t instruction) {
    std::array<void*, Crash::kMaxFrames + 8> addresses;
    const auto end = addresses.begin() + backtrace(addresses.data(), addresses.size());
    // The frames up to the faulting one belong to this handler.
    auto caller = std::find(addresses.begin(), end, reinterpret_cast<void*>(instruction));
    if (caller != end) ++caller;

    size_t count = 0;
    g_frames[count++].address = instruction;
    // A return address lies after its call; one byte back is on the calling line.
    for (; caller != end && count < g_frames.size(); ++caller) {
        g_frames[count++].address = reinterpret_cast<uint64_t>(*caller) - 1;
    }
    for (size_t i = 0; i < count; ++i) dl_iterate_phdr(FindModule, &g_frames[i]);
    return {g_frames.data(), count};
}

void OnFault(int signal, siginfo_t* info, void* context) {
    if (pid_t first = 0; !g_crashedThread.compare_exchange_strong(first, gettid())) {
        // Another thread's report ends the process.
        while (first != gettid()) pause();
        _exit(kCrashStatus);
    }
    Crash crash{.fault = {.signal = signal, .address = reinterpret_cast<uint64_t>(info->si_addr)}};
    const mcontext_t& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    constexpr int kWriteAccess = 2;
    std::copy(std::begin(machine.gregs), std::end(machine.gregs), crash.registers.begin());
    crash.fault.isWrite = (machine.gregs[REG_ERR] & kWriteAccess) != 0;
    crash.frames = WalkStack(machine.gregs[REG_RIP]);
#else
    std::copy(std::begin(machine.regs), std::end(machine.regs), crash.registers.begin());
    crash.frames = WalkStack(machine.pc);
#endif
    g_handler(crash);
    _exit(kCrashStatus);
}

Symbol LookUpSymbol(const std::string& tool, const StackFrame& frame) {
    const std::string module = Utf8ToName({frame.module, strnlen(frame.module, sizeof frame.module)});
    const std::string offset = Printf("0x%" PRIx64, frame.moduleOffset);
    Symbol symbol{.name = module + '+' + offset};
    const int output = memfd_create("symbol", MFD_CLOEXEC);
    if (output < 0) return symbol;

    const std::string outputPath = Printf("/proc/%d/fd/%d", getpid(), output);
    Process process({.program = tool, .arguments = {"-C", "-f", "--exe=" + module, offset}, .outputFile = outputPath});
    const std::string answer = process.Wait() == 0 ? Utf8ToGbk(ReadFile(outputPath).value_or("")) : "";
    close(output);

    // "name\nfile:line\n", with question marks for what is unknown.
    const auto lines = gbk::Split(answer, "\n");
    if (lines.size() < 3) return symbol;
    const std::string_view name = lines[lines.size() - 3], place = lines[lines.size() - 2];
    if (!name.starts_with('?')) symbol.name = name;
    if (const size_t colon = place.rfind(':'); colon != place.npos && place.find('?') == place.npos) {
        symbol.file = place.substr(0, colon);
        symbol.line = std::to_string(std::atoi(place.data() + colon + 1));
    }
    return symbol;
}

}  // namespace

bool InstallCrashHandler(CrashHandler handler) {
    g_handler = handler;
    std::snprintf(g_programPath, sizeof g_programPath, "%s", NativePath(ProgramPath()).c_str());
    // The first walk loads the unwinder, which allocates.
    void* unused;
    backtrace(&unused, 1);

    const stack_t stack{.ss_sp = g_handlerStack, .ss_flags = 0, .ss_size = sizeof g_handlerStack};
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    return sigaltstack(&stack, nullptr) == 0 && sigaction(SIGSEGV, &action, nullptr) == 0 &&
           sigaction(SIGBUS, &action, nullptr) == 0;
}

void LimitCrashHandling(int seconds) {
    // The allocator aborts when it meets a damaged heap.
    for (int signal : {SIGALRM, SIGABRT}) std::signal(signal, [](int) { _exit(kCrashStatus); });
    alarm(seconds);
}

CrashFile::CrashFile(const char* nativePath)
    : m_descriptor(open(nativePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}

CrashFile::~CrashFile() {
    if (m_descriptor >= 0) close(m_descriptor);
}

bool CrashFile::Write(std::string_view bytes) {
    return write(m_descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool CrashFile::WriteModuleMap() {
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) return false;
    char chunk[4096];
    ssize_t size;
    while ((size = read(maps, chunk, sizeof chunk)) > 0 && Write({chunk, static_cast<size_t>(size)})) continue;
    close(maps);
    return size == 0;
}

int ReadFileTail(const char* nativePath, std::span<char> buffer) {
    const int file = open(nativePath, O_RDONLY | O_CLOEXEC);
    if (file < 0) return -1;
    const off_t start = std::max<off_t>(lseek(file, 0, SEEK_END) - static_cast<off_t>(buffer.size()), 0);
    const ssize_t size = pread(file, buffer.data(), buffer.size(), start);
    close(file);
    return static_cast<int>(size);
}

std::vector<Symbol> LookUpSymbols(std::span<const StackFrame> frames) {
    const std::string tool = FindProgram("addr2line");
    std::vector<Symbol> symbols;
    for (const StackFrame& frame : frames) symbols.push_back(LookUpSymbol(tool, frame));
    return symbols;
}

}  // namespace platform
