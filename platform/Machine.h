// Figures about the machine and this process. What cannot be read is zero or empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct KernelVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
};
KernelVersion GetKernelVersion();

// In bytes. GetMemoryStatus() and GetCurrentDiskSpace() allocate nothing, so a crash report may call them.
struct MemoryStatus {
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
    uint64_t totalSwap = 0;
    uint64_t freeSwap = 0;
};
MemoryStatus GetMemoryStatus();

struct DiskSpace {
    uint64_t total = 0;
    uint64_t available = 0;
};
DiskSpace GetDiskSpace(std::string_view path);
DiskSpace GetCurrentDiskSpace();

struct ProcessMemory {
    uint64_t resident = 0;
    uint64_t committed = 0;
};
ProcessMemory GetProcessMemory();
// Gives the heap's free pages back to the system. It walks the heap, so it is not for every frame.
void ReleaseFreeMemory();

struct CpuIdRegisters {
    uint32_t a = 0, b = 0, c = 0, d = 0;
};
// Empty when the processor has no such leaf, or no such instruction.
std::optional<CpuIdRegisters> ReadCpuId(uint32_t leaf);

// Counters in one unit: a processor's load is the share of `total` that `idle` did not gain.
struct ProcessorTime {
    int processor = kAll;
    uint64_t idle = 0;
    uint64_t total = 0;

    static constexpr int kAll = -1;
};
// One entry per processor, and last the sum of them all.
std::vector<ProcessorTime> ReadProcessorTimes();
// False for a processor that this process may not use.
bool BindThreadToProcessor(int processor);

using AdapterAddress = std::array<uint8_t, 6>;
// Of the first network interface by name, loopback aside.
std::optional<AdapterAddress> GetAdapterAddress();
uint32_t GetVolumeSerial();

enum class LocaleText { Country, EnglishCountry, NativeLanguage, EnglishLanguage, LanguageAbbreviation };
// GBK. `locale` names an installed UTF-8 locale, such as "zh_CN.UTF-8".
std::string GetLocaleText(const std::string& locale, LocaleText text);

}  // namespace platform
