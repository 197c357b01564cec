#include "client/app/LaunchMonitor.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtFileEx.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSystem.h"

namespace X7 {
namespace {

constexpr size_t kVersionLength = 32;

// Empty when the file cannot be read; an empty text when it lacks the label.
std::optional<std::string> ReadVersion(const std::string& file, const std::string& label) {
    GUtConfiguration versions;
    if (!GUtFileExists(file) || !versions._Parse(file, GUtConfiguration::Kind::AsNamed)) return std::nullopt;
    const GUtString* version = versions.GetValue(label);
    return version ? version->Str() : "";
}

}  // namespace

bool LaunchMonitor::NeedUpdateGame(int32_t gameID) {
    const std::string folder = "games/" + std::to_string(gameID);
    const auto expected = ReadVersion("../gameversion.log", folder);
    return !expected ||
           ReadVersion("../" + folder + "/version.log", "DataVersion") != expected->substr(0, kVersionLength);
}

bool LaunchMonitor::StartUpdate(std::string_view patcher, int32_t gameID, int32_t regionID) {
    if (gameID == kNoGame || regionID <= 0 || IsRegionUpdateing(regionID) || IsGameUpdateing(gameID)) return false;
    if (!m_memory || m_memory->Bytes().empty()) {
        m_memory.emplace(kUpdateMemoryName, kUpdateMemorySize, platform::SharedMemory::Mode::Create);
    }
    return !m_memory->Bytes().empty() && StartPatcher(patcher, gameID, regionID);
}

bool LaunchMonitor::StartPatcher(std::string_view patcher, int32_t gameID, int32_t regionID) {
    if (!GUtFileExists(patcher)) {
        debug_out.DisplayMsg(kNoBox, "ERROR", "Can not find file patcher.exe !!!");
        return false;
    }
    const auto channel = std::ranges::find_if(m_channels, [](const auto& taken) { return !taken; });
    if (channel == m_channels.end()) return false;
    const auto index = static_cast<int>(channel - m_channels.begin());

    // The block outlives a client that crashed, with whatever its patchers wrote.
    ResetRecord(index, false);
    if (!GUtRunProcess(patcher, {platform::Printf("ck/dqwq -id %d -channel %d", gameID, index)}, false, "../")) {
        debug_out.Error("ERROR", "Can not start %s", std::string(patcher).c_str());
        Release(index);
        return false;
    }
    *channel = Channel{.regionID = regionID, .gameID = gameID, .lastChange = platform::TickCount()};
    return true;
}

void LaunchMonitor::Poll() {
    for (int index = 0; index < kUpdateChannelCount; ++index) {
        if (m_channels[index] && PollChannel(index)) return;
    }
}

bool LaunchMonitor::PollChannel(int index) {
    Channel& channel = *m_channels[index];
    if (platform::TickCount() - channel.lastChange > kSilenceLimitMs) {
        console_out << "下载超时\n"_gbk;
        Release(index);
        return false;
    }
    const UpdateRecord& record = UpdateRecordOf(m_memory->Bytes(), index);
    if (record.gameID != channel.gameID) return false;
    // In this order, a failure that came with the last step is seen with it.
    const int32_t progress = record.progress;
    const bool failed = record.failed == 1;
    if (progress == channel.progress && !failed) return false;

    channel.progress = progress;
    channel.lastChange = platform::TickCount();
    m_events.progressed(channel.gameID, progress);
    if (!failed && progress != kUpdateFinished) return false;

    const int32_t regionID = channel.regionID;
    Release(index);
    if (failed) {
        m_events.failed();
    } else {
        m_events.finished(regionID);
    }
    return !failed;
}

void LaunchMonitor::Release(int index) {
    m_channels[index].reset();
    ResetRecord(index, true);
}

void LaunchMonitor::ResetRecord(int index, bool released) {
    UpdateRecord& record = UpdateRecordOf(m_memory->Bytes(), index);
    record.gameID = 0;
    record.progress = 0;
    record.failed = 0;
    record.released = released;
}

bool LaunchMonitor::IsRegionUpdateing(int32_t regionID) const {
    return std::ranges::any_of(m_channels,
                               [=](const auto& channel) { return channel && channel->regionID == regionID; });
}

bool LaunchMonitor::IsBusying() const {
    return std::ranges::any_of(m_channels, [](const auto& channel) { return channel.has_value(); });
}

int32_t LaunchMonitor::GetDownLoadProcess(int32_t gameID) const {
    const Channel* channel = FindGame(gameID);
    return channel ? channel->progress : -1;
}

const LaunchMonitor::Channel* LaunchMonitor::FindGame(int32_t gameID) const {
    for (const auto& channel : m_channels) {
        if (channel && channel->gameID == gameID) return &*channel;
    }
    return nullptr;
}

}  // namespace X7
