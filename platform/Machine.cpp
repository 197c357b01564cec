#include "platform/Machine.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include <fcntl.h>
#include <langinfo.h>
#include <malloc.h>
#include <sched.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"

namespace platform {
namespace {

// A file of "Label:  123 kB" lines, held on the stack.
class KilobyteTable {
public:
    explicit KilobyteTable(const char* path) {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        m_text[std::max<ssize_t>(read(file, m_text, sizeof m_text - 1), 0)] = '\0';
        close(file);
    }

    uint64_t Bytes(const char* label) const {
        const char* line = std::strstr(m_text, label);
        return line ? std::strtoull(line + std::strlen(label), nullptr, 10) * 1024 : 0;
    }

private:
    char m_text[4096] = {};
};

DiskSpace DiskSpaceAt(const char* nativePath) {
    struct statvfs disk;
    if (statvfs(nativePath, &disk) != 0) return {};
    return {.total = disk.f_blocks * disk.f_frsize, .available = disk.f_bavail * disk.f_frsize};
}

}  // namespace

KernelVersion GetKernelVersion() {
    KernelVersion version;
    if (utsname name; uname(&name) == 0) {
        std::sscanf(name.release, "%u.%u.%u", &version.major, &version.minor, &version.build);
    }
    return version;
}

MemoryStatus GetMemoryStatus() {
    const KilobyteTable table("/proc/meminfo");
    return {table.Bytes("MemTotal:"), table.Bytes("MemAvailable:"), table.Bytes("SwapTotal:"),
            table.Bytes("SwapFree:")};
}

DiskSpace GetDiskSpace(std::string_view path) {
    return DiskSpaceAt(NativePath(path).c_str());
}

DiskSpace GetCurrentDiskSpace() {
    return DiskSpaceAt(".");
}

ProcessMemory GetProcessMemory() {
    const KilobyteTable table("/proc/self/status");
    return {table.Bytes("VmRSS:"), table.Bytes("VmData:")};
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

std::optional<CpuIdRegisters> ReadCpuId([[maybe_unused]] uint32_t leaf) {
#if defined(__x86_64__)
    if (CpuIdRegisters r; __get_cpuid(leaf, &r.a, &r.b, &r.c, &r.d)) return r;
#endif
    return std::nullopt;
}

std::vector<ProcessorTime> ReadProcessorTimes() {
    std::vector<ProcessorTime> times;
    const std::string text = ReadFile("/proc/stat").value_or("");
    for (std::string_view line : gbk::Split(text, "\n")) {
        if (!line.starts_with("cpu")) break;
        // User, nice, system, idle, waiting for input, and three kinds of interruption.
        std::array<uint64_t, 8> ticks{};
        const char* next = line.data() + line.find(' ');
        for (uint64_t& value : ticks) value = std::strtoull(next, const_cast<char**>(&next), 10);
        times.push_back({.processor = line.starts_with("cpu ") ? ProcessorTime::kAll : std::atoi(line.data() + 3),
                         .idle = ticks[3] + ticks[4],
                         .total = std::accumulate(ticks.begin(), ticks.end(), uint64_t{0})});
    }
    // The file has the sum first.
    if (!times.empty()) std::rotate(times.begin(), times.begin() + 1, times.end());
    return times;
}

bool BindThreadToProcessor(int processor) {
    cpu_set_t set;
    if (processor < 0 || sched_getaffinity(0, sizeof set, &set) != 0 || !CPU_ISSET(processor, &set)) return false;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

std::optional<AdapterAddress> GetAdapterAddress() {
    for (const DirectoryEntry& interface : ListDirectory("/sys/class/net").value_or(std::vector<DirectoryEntry>())) {
        const std::string text = ReadFile("/sys/class/net/" + interface.name + "/address").value_or("");
        AdapterAddress a{};
        const int count =
            std::sscanf(text.c_str(), "%hhx:%hhx:%hhx:%hhx:%hhx:%hhx", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        // Loopback and tunnels have an address of zeros.
        if (count == 6 && a != AdapterAddress{}) return a;
    }
    return std::nullopt;
}

uint32_t GetVolumeSerial() {
    struct statvfs root;
    return statvfs("/", &root) == 0 ? static_cast<uint32_t>(root.f_fsid) : 0;
}

std::string GetLocaleText(const std::string& locale, LocaleText text) {
    static constexpr nl_item kItems[] = {_NL_ADDRESS_COUNTRY_NAME, _NL_IDENTIFICATION_TERRITORY, _NL_ADDRESS_LANG_NAME,
                                         _NL_IDENTIFICATION_LANGUAGE, _NL_ADDRESS_LANG_TERM};
    const locale_t handle = newlocale(LC_ADDRESS_MASK | LC_IDENTIFICATION_MASK, locale.c_str(), nullptr);
    if (!handle) return {};
    std::string result = Utf8ToGbk(nl_langinfo_l(kItems[static_cast<int>(text)], handle));
    freelocale(handle);
    return result;
}

}  // namespace platform
