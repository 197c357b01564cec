// Brings a game's data up to date before its region is entered: it compares versions, starts the patcher and follows
// its progress. Up to ten patchers run at once, each on a channel of its own.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "client/app/UpdateRecord.h"
#include "platform/SharedMemory.h"

namespace X7 {

class LaunchMonitor {
public:
    static constexpr int32_t kNoGame = -1;
    static constexpr uint32_t kSilenceLimitMs = 60000;

    struct Events {
        std::function<void(int32_t gameID, int32_t progress)> progressed;
        std::function<void(int32_t regionID)> finished;
        std::function<void()> failed;
    };

    explicit LaunchMonitor(Events events) : m_events(std::move(events)) {}

    // True also when either version file cannot be read.
    static bool NeedUpdateGame(int32_t gameID);
    // False when the patcher does not start, no channel is free, or the game or the region is updating already.
    bool StartUpdate(std::string_view patcher, int32_t gameID, int32_t regionID);
    // Reads the patchers' records, and finishes at most one update.
    void Poll();

    bool IsRegionUpdateing(int32_t regionID) const;
    bool IsGameUpdateing(int32_t gameID) const { return FindGame(gameID) != nullptr; }
    bool IsBusying() const;
    // -1 for a game that is not updating.
    int32_t GetDownLoadProcess(int32_t gameID) const;

private:
    struct Channel {
        int32_t regionID = 0;
        int32_t gameID = 0;
        int32_t progress = 0;
        uint32_t lastChange = 0;
    };

    bool StartPatcher(std::string_view patcher, int32_t gameID, int32_t regionID);
    // True when its update has finished.
    bool PollChannel(int index);
    void Release(int index);
    void ResetRecord(int index, bool released);
    const Channel* FindGame(int32_t gameID) const;

    Events m_events;
    std::optional<platform::SharedMemory> m_memory;
    // Empty while free.
    std::array<std::optional<Channel>, kUpdateChannelCount> m_channels;
};

}  // namespace X7
