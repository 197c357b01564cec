// One private conversation: its latest lines in memory, and all of them in the account's database.
#pragma once

#include <deque>

#include "client/systems/chat/PrivateChatMsg.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {
class CtUIPrivateChatChildDialog;
}

namespace X7::chat {

class PrivateChatStore;
class SCtPrivateChat;

class SCtPrivateChatSession : public GUtWeakTarget {
public:
    static constexpr size_t kLogLimit = 100;
    // How many stored lines a session begins with.
    static constexpr int kLinesRecalled = 10;

    SCtPrivateChatSession(SCtPrivateChat& owner, PrivateChatStore& store) : m_owner(owner), m_store(store) {}

    void Init(ChatEnds ends);

    SCtPrivateChat& GetOwner() const { return m_owner; }
    const ChatEnds& GetEnds() const { return m_ends; }
    // The other player, and the local one.
    const ChatEnd& GetEnd1() const { return m_ends.first; }
    const ChatEnd& GetEnd2() const { return m_ends.second; }
    // The newest line first.
    std::deque<PrivateChatLog>& GetLog() { return m_log; }

    // With null, every line is pending again.
    void SetChildDialog(CtUIPrivateChatChildDialog* dialog);
    bool SeralizeLogsFromDB();
    void InsertLog(const PrivateChatLog& line);

private:
    SCtPrivateChat& m_owner;
    PrivateChatStore& m_store;
    ChatEnds m_ends;
    std::deque<PrivateChatLog> m_log;
    GUtWeak<CtUIPrivateChatChildDialog> m_pChildDialog;
};

}  // namespace X7::chat
