// The table of private lines in an account's database. It has a connection of its own that never waits for a lock, so
// that an arriving line cannot stall a game. Failures are logged, without any of the private text.
#pragma once

#include <deque>

#include "client/app/sql/SqlDatabase.h"
#include "client/systems/chat/PrivateChatMsg.h"

namespace X7::chat {

class PrivateChatStore {
public:
    // Creates the table when it is missing.
    bool Open(const std::string& path);

    // Replaces `lines` by the latest ones between two players, the newest first.
    bool Load(int32_t first, int32_t second, int count, std::deque<PrivateChatLog>& lines);
    bool Insert(const PrivateChatLog& line);

private:
    SqlDatabase m_database;
};

}  // namespace X7::chat
