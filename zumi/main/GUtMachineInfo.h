// Small records that describe the machine, for the login, the scripts and the bug report. The texts need no heap.
#pragma once

#include <string_view>

#include "platform/Machine.h"
#include "zumi/Utility/GUtString.h"
#include "zumi/main/GUtCpuIdInfo.h"
#include "zumi/main/GUtFixedText.h"

using GUtInfoText = GUtFixedText<320>;

// The platform codes 0 to 2 and the names belong to another family of systems; here they are -1 and "??".
class GUtOSVersion {
public:
    int GetPlatform() const { return -1; }
    uint32_t GetMajor() const { return m_version.major; }
    uint32_t GetMinor() const { return m_version.minor; }
    uint32_t GetBuild() const { return m_version.build; }
    const char* GetName() const { return "??"; }

private:
    platform::KernelVersion m_version = platform::GetKernelVersion();
};

inline const char* GUtGetOSServicePack() {
    return "";
}

// "Virtual" counts memory and swap together.
GUtInfoText GUtGetMemoryText(const platform::MemoryStatus& memory = platform::GetMemoryStatus());

// Takes half a second, to measure the clock.
GUtInfoText GUtGetCpuIdText(const GUtCpuIdInfo& info);

class GUtDiskInfo {
public:
    // The disk that holds `path`, or the current directory.
    explicit GUtDiskInfo(const char* path = nullptr);
    GUtDiskInfo(std::string_view path, platform::DiskSpace space) : m_path(path), m_space(space) {}

    GUtInfoText GetText() const;
    uint64_t GetTotalBytes() const { return m_space.total; }
    uint64_t GetFreeBytes() const { return m_space.available; }

private:
    GUtFixedText<201> m_path;
    platform::DiskSpace m_space;
};

// The 16 hexadecimal digits by which the login tells machines apart; empty without a network adapter.
class GUtMachineId {
public:
    GUtMachineId();
    GUtMachineId(const platform::AdapterAddress& adapter, uint32_t volumeSerial);

    const GUtString& GetText() const { return m_strText; }

private:
    GUtString m_strText;
};

class GUtProcessInfo {
public:
    float GetWorkingSetKB() const { return static_cast<float>(platform::GetProcessMemory().resident) / 1024; }
    float GetPagefileUsageKB() const { return static_cast<float>(platform::GetProcessMemory().committed) / 1024; }
};

// The desktop keeps its own shortcuts on this system, so there is nothing to switch.
inline void GUtEnableSystemKeys(bool /*enable*/) {}
