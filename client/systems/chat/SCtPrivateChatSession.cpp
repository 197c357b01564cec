#include "client/systems/chat/SCtPrivateChatSession.h"

#include "client/dialogs/CtUIPrivateChatChildDialog.h"
#include "client/systems/chat/PrivateChatStore.h"
#include "zumi/Utility/GUtTime.h"

namespace X7::chat {

GUtString GetChatLogTime() {
    constexpr int kFirstYear = 1900;
    const std::tm now = GUtGetLocalTime();
    GUtString text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d", now.tm_year + kFirstYear, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                now.tm_min, now.tm_sec);
    return text;
}

void SCtPrivateChatSession::Init(ChatEnds ends) {
    m_ends = std::move(ends);
    SeralizeLogsFromDB();
}

void SCtPrivateChatSession::SetChildDialog(CtUIPrivateChatChildDialog* dialog) {
    m_pChildDialog = dialog;
    if (dialog) return;
    for (PrivateChatLog& line : m_log) line.pending = true;
}

bool SCtPrivateChatSession::SeralizeLogsFromDB() {
    return m_store.Load(m_ends.first.id, m_ends.second.id, kLinesRecalled, m_log);
}

void SCtPrivateChatSession::InsertLog(const PrivateChatLog& line) {
    m_log.push_front(line);
    if (m_log.size() > kLogLimit) m_log.pop_back();
    if (m_pChildDialog) m_pChildDialog->RefreshHistory();
    m_store.Insert(line);
}

}  // namespace X7::chat
