#include "zumi/main/GUtMachineInfo.h"

#include <cinttypes>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtTsc.h"

namespace {

uint64_t Mega(uint64_t count) {
    return count >> 20;
}

}  // namespace

GUtInfoText GUtGetMemoryText(const platform::MemoryStatus& memory) {
    GUtInfoText text;
    text.AppendFormat("RAM: %" PRIu64 " / %" PRIu64 " MB, Virtual: %" PRIu64 " / %" PRIu64 " MB",
                      Mega(memory.availablePhysical), Mega(memory.totalPhysical),
                      Mega(memory.availablePhysical + memory.freeSwap), Mega(memory.totalPhysical + memory.totalSwap));
    return text;
}

GUtInfoText GUtGetCpuIdText(const GUtCpuIdInfo& info) {
    int64_t ticksPerSecond = 0;
    GUtMeasureTscRate(ticksPerSecond, 0.5f);
    GUtInfoText text;
    text.AppendFormat("CPU Vendor: %s\r\nCPU type: %s %" PRIu64 "MHz", info.GetVendor(), info.GetBrand(),
                      Mega(ticksPerSecond));
    return text;
}

GUtDiskInfo::GUtDiskInfo(const char* path)
    : GUtDiskInfo(path ? path : platform::CurrentDirectory(), platform::GetDiskSpace(path ? path : ".")) {}

GUtInfoText GUtDiskInfo::GetText() const {
    GUtInfoText text;
    text.AppendFormat("Disk Path: %s\n\rDisk Size: %" PRIu64 "MB / %" PRIu64 "MB", m_path.c_str(), Mega(GetFreeBytes()),
                      Mega(GetTotalBytes()));
    return text;
}

GUtMachineId::GUtMachineId() {
    if (const auto adapter = platform::GetAdapterAddress()) *this = GUtMachineId(*adapter, platform::GetVolumeSerial());
}

GUtMachineId::GUtMachineId(const platform::AdapterAddress& adapter, uint32_t volumeSerial) {
    const auto serial = [volumeSerial](int byte) { return static_cast<uint8_t>(volumeSerial >> 8 * byte); };
    // The servers know machines by this very mix, which takes the serial's third byte twice.
    const int bytes[] = {adapter[0] + serial(2),
                         adapter[1],
                         adapter[2] + serial(3),
                         adapter[3] + serial(0),
                         adapter[4],
                         adapter[5] + serial(2),
                         serial(0),
                         serial(1)};
    for (int byte : bytes) m_strText.AppendFormat("%02X", byte & 0xFF);
}
