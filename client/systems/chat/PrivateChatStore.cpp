#include "client/systems/chat/PrivateChatStore.h"

#include "client/app/accounts/AccountFiles.h"
#include "client/app/sql/SqlException.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::chat {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE 'PrivateChat' ('ID' INTEGER PRIMARY KEY  AUTOINCREMENT NOT NULL UNIQUE DEFAULT 0, "
    "'SendPlayerID' INTEGER NOT NULL DEFAULT 0, 'RecvPlayerID' INTEGER NOT NULL DEFAULT 0, "
    "'SenderName' VARCHAR(50) NOT NULL DEFAULT '', 'RecverName' VARCHAR(50) NOT NULL DEFAULT '', "
    "'Content' VARCHAR(200) NOT NULL DEFAULT '', 'Time' DATETIME NOT NULL DEFAULT CURRENT_TIME)";
constexpr const char* kSelect =
    "SELECT * FROM PrivateChat WHERE (SendPlayerID=?1 AND RecvPlayerID=?2) OR (SendPlayerID=?2 AND RecvPlayerID=?1) "
    "ORDER BY ID DESC LIMIT ?3";
constexpr const char* kInsert =
    "INSERT INTO PrivateChat(SendPlayerID,RecvPlayerID,SenderName,RecverName,Content,Time) VALUES(?,?,?,?,?,?)";

enum Column : int { kSendPlayerID = 1, kRecvPlayerID, kSenderName, kRecverName, kContent, kTime, kColumnCount };

PrivateChatLog ReadLine(const SqlQuery& row) {
    return {.sender = {row.ColumnInt(kSendPlayerID), row.ColumnString(kSenderName)},
            .receiver = {row.ColumnInt(kRecvPlayerID), row.ColumnString(kRecverName)},
            .content = row.ColumnString(kContent),
            .time = row.ColumnString(kTime)};
}

}  // namespace

bool PrivateChatStore::Open(const std::string& path) {
    try {
        OpenAccountsDatabase(m_database, path);
        if (!m_database.HasTable("PrivateChat")) m_database.Execute(kCreate);
        m_database.SetBusyTimeout(0);
        return true;
    } catch (const SqlException& error) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "SCtPrivateChat::Initialize() Error!",
                             "open chat log file<%s> failed! reson:%s", path.c_str(), error.what());
        m_database.Close();
        return false;
    }
}

bool PrivateChatStore::Load(int32_t first, int32_t second, int count, std::deque<PrivateChatLog>& lines) {
    if (!m_database.IsOpen()) return false;
    lines.clear();
    try {
        SqlQuery rows = m_database.Prepare(kSelect).With(first, second, count).Query();
        for (; !rows.AtEnd(); rows.Advance()) lines.push_back(ReadLine(rows));
        return true;
    } catch (const SqlException& error) {
        debug_out.Error("SCtPrivateChatSession::SeralizeLogsFromDB() Error",
                        "get table failed! sql<%s>, rows<%zu>, cols<%d> err<%s>", kSelect, lines.size(),
                        lines.empty() ? 0 : kColumnCount, error.what());
        return false;
    }
}

bool PrivateChatStore::Insert(const PrivateChatLog& line) {
    try {
        const auto& [sender, receiver, content, time, pending] = line;
        m_database.Prepare(kInsert)
            .With(sender.id, receiver.id, sender.name.Str(), receiver.name.Str(), content.Str(), time.Str())
            .Execute();
        return true;
    } catch (const SqlException& error) {
        debug_out.Error("SCtPrivateChatSession::InsertLog() Error!", "exec sqlite<%s> failed! err<%s>", kInsert,
                        error.what());
        return false;
    }
}

}  // namespace X7::chat
