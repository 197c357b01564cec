// The constants and small value types that all of object replication shares.
#pragma once

#include <cstdint>

struct GScBase {
    static constexpr int SYSTEM_ID = 118;

    // A SyncTypeID holds the sync type in its top 8 bits and the sync ID in its low 24.
    static constexpr int SYNCBASE_ID_BITS = 24;
    static constexpr int32_t MAX_SYNCBASE_TYPE = 255;
    static constexpr int32_t MAX_SYNCBASE_ID = 0xFFFFFF;
    static constexpr uint32_t MASK_SYNCBASE_TYPE = 0xFF000000;

    static constexpr int SYNC_ELEMENT_LEVEL_MAX = 100;

    // The two batched object messages; each has its own marks in a view.
    enum StreamingMsg { STREAMING_FIRST_TIME, STREAMING_CHANGED, TOTAL_STREAMING_MESSAGE };

    // A peer may send any 4-bit value for these two, so they travel as plain integers.
    enum DisconnectReason {
        DISCONNECT_BY_PEER,
        DISCONNECT_TIMEOUT,
        DISCONNECT_NOT_FOUND,
        DISCONNECT_STUB_LOST,
        DISCONNECT_BY_SELF,
    };
    enum SwitchFailure {
        SW_SR_UNSPECIFIED,
        SW_SR_OWNER_TIMEOUT,
        SW_SR_ROLE_STUB_NOT_FOUND,
        SW_SR_CONNECT_STUB_NOT_FOUND,
        SW_SR_OBJ_NOT_FOUND,
        SW_SR_NOT_PROXY,
        SW_SR_NOT_OWNER,
    };

    // The sign is kept: types from 128 on come out negative.
    static constexpr int32_t TypeOf(int32_t syncTypeID) { return syncTypeID >> SYNCBASE_ID_BITS; }
    static constexpr int32_t IDOf(int32_t syncTypeID) { return syncTypeID & MAX_SYNCBASE_ID; }
    static constexpr int32_t MakeSyncTypeID(int32_t type, int32_t id) {
        return static_cast<int32_t>((static_cast<uint32_t>(type) << SYNCBASE_ID_BITS) + static_cast<uint32_t>(id));
    }

    // Change counters and versions start at NEVER_CHANGED, then count from 0 to MAX_COUNTER and round again.
    static constexpr uint16_t NEVER_CHANGED = 0xFFFF;
    static constexpr uint16_t MAX_COUNTER = 65530;
    static constexpr uint16_t NextCounter(uint16_t counter) {
        return counter >= MAX_COUNTER ? 0 : static_cast<uint16_t>(counter + 1);
    }
};

enum class GScSyncRole { Owner, Proxy };
enum class GScSyncKind { Object = 1, Map = 2 };

// Download runs from the owner to a proxy, upload back.
enum class GScDirection { Download, Upload };
