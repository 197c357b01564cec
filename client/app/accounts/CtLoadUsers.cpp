#include "client/app/accounts/CtLoadUsers.h"

#include <algorithm>

#include "client/app/accounts/AccountFiles.h"
#include "platform/Secret.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/math/GMhRandom.h"

namespace {

constexpr std::string_view kSealedPrefix = "$enc1$";
constexpr int kKeyLength = 127;
constexpr const char* kInitializeTitle = "CtLoadUsers::Initialize() Error!";

// SQLite keeps a table's statement in the file, so these stay as every existing file has them.
constexpr const char* kCreateUsers =
    "CREATE TABLE 'users'('ID' INTEGER PRIMARY KEY  AUTOINCREMENT NOT NULL UNIQUE DEFAULT 0,\t\t\t\t\t\t\t\t\t "
    "'Index' INTEGER NOT NULL DEFAULT 0, 'Account' VARCHAR(100) NOT NULL DEFAULT '', \t\t\t\t\t\t\t\t\t "
    "'Password' VARCHAR(400) NOT NULL DEFAULT '', 'Key' VARCHAR(600) NOT NULL DEFAULT '')";
constexpr const char* kCreateSys = "CREATE TABLE 'sys' ('LineID' int DEFAULT 0); insert into sys(LineID) values(0)";

enum UserColumn { kID, kIndex, kAccount, kPassword };

}  // namespace

CtUserRecord::CtUserRecord(GUtString account, int32_t id, int32_t index)
    : m_iID(id), m_iIndex(index), m_strAccount(std::move(account)) {
    MakeKey();
}

void CtUserRecord::MakeKey() {
    m_strKey.Empty();
    for (int i = 0; i < kKeyLength; ++i) m_strKey += static_cast<char>(GMhRandRange(1, 254));
}

bool CtUserRecord::SetPassword(const GUtString& password) {
    m_strPassword = password;
    m_strStoredPassword.Empty();
    if (password.IsEmpty()) return true;
    const auto sealed = platform::SealSecret(password, m_strAccount);
    if (sealed) {
        m_strStoredPassword = std::string(kSealedPrefix) + *sealed;
    } else {
        debug_out.Warning("CtLoadUsers", "no usable secret in the user's data folder; the password is not stored");
    }
    return sealed.has_value();
}

bool CtUserRecord::SetStoredPassword(const GUtString& stored) {
    const std::string_view text = stored;
    if (text.starts_with(kSealedPrefix)) {
        m_strPassword = platform::OpenSecret(text.substr(kSealedPrefix.size()), m_strAccount).value_or("");
    } else if (SetPassword(stored)) {
        return !stored.IsEmpty();
    }
    m_strStoredPassword = stored;
    return false;
}

CtLoadUsers::~CtLoadUsers() {
    if (m_bUnsaved) SaveUsers();
}

void CtLoadUsers::Initialize() {
    const bool opened = TrySql(kInitializeTitle, "open users.db failed", [this] {
        OpenAccountsDatabase(m_database, "accounts/users.db");
        // A forgotten password must not linger in a free page.
        m_database.Execute("PRAGMA secure_delete=ON");
        CreateTables();
    });
    if (opened) LoadUsers();
}

void CtLoadUsers::CreateTables() {
    if (!m_database.HasTable("users")) {
        TrySql(kInitializeTitle, "Create table users failed", [this] { m_database.ExecuteOrThrow(kCreateUsers); });
    }
    if (!m_database.HasTable("sys")) m_database.Execute(kCreateSys);
}

bool CtLoadUsers::LoadUsers() {
    std::vector<CtUserRecord> rows;
    bool foundClearText = false;
    const bool loaded = TrySql("CtLoadUsers::LoadUsers() Error!", "read table users failed", [&] {
        for (SqlQuery row = m_database.Query("select * from users;"); !row.AtEnd(); row.Advance()) {
            rows.emplace_back(row.ColumnString(kAccount), row.ColumnInt(kID), row.ColumnInt(kIndex));
            foundClearText |= rows.back().SetStoredPassword(row.ColumnString(kPassword));
        }
    });
    m_records.clear();
    for (CtUserRecord& row : rows) AddUser(std::move(row));
    SortUsers();
    // Older versions left clear passwords in free pages too.
    if (foundClearText && SaveUsers()) m_database.Execute("VACUUM");
    return loaded;
}

void CtLoadUsers::AddUser(CtUserRecord record) {
    if (FindUser(record.m_strAccount)) {
        DeleteUserFromDB(record.m_iID);
    } else {
        m_records.push_back(std::move(record));
    }
}

void CtLoadUsers::RememberUser(const GUtString& account, const GUtString& password, bool sort, int32_t index) {
    auto* record = const_cast<CtUserRecord*>(FindUser(account));
    if (!record) record = &m_records.emplace_back(account, 0, index);
    record->m_iIndex = index;
    record->SetPassword(password);
    if (sort) SortUsers();
    SaveUsers();
}

void CtLoadUsers::RemoveUser(const GUtString& account) {
    if (const CtUserRecord* record = FindUser(account)) {
        DeleteUserFromDB(record->m_iID);
        m_records.erase(m_records.begin() + (record - m_records.data()));
    }
    SortUsers();
}

void CtLoadUsers::DeleteUserFromDB(int32_t id) {
    TrySql("CtLoadUsers::DeleteUserFromDB() Error!", "delete from table users failed",
           [&] { m_database.Prepare("delete from users where ID=?;").With(id).Execute(); });
}

void CtLoadUsers::SortUsers() {
    std::ranges::stable_sort(m_records, {}, &CtUserRecord::m_iIndex);
    int32_t index = 0;
    for (CtUserRecord& record : m_records) record.m_iIndex = ++index;
}

bool CtLoadUsers::SaveUsers() {
    std::ranges::stable_sort(m_records, {}, &CtUserRecord::m_iIndex);
    m_bUnsaved = !TrySql("CtLoadUsers::SaveUsers() Error!", "update table users failed", [this] {
        SqlTransaction transaction(m_database);
        const std::vector<int32_t> ids = WriteRecords();
        transaction.Commit();
        // Only now are the new rows certain.
        for (size_t i = 0; i < ids.size(); ++i) m_records[i].m_iID = ids[i];
    });
    return !m_bUnsaved;
}

// Returns the row ID of each record.
std::vector<int32_t> CtLoadUsers::WriteRecords() {
    SqlStatement insert = m_database.Prepare(
        "insert into users('Index', 'Account', 'Password', 'Key') \t\t\t\t\t\t\t\t   values(?,?,?,?);");
    SqlStatement update = m_database.Prepare(
        "update users set 'Index'=?, 'Account'=?, 'Password'=?, 'Key'=?\t\t\t\t\t\t\t\t   where ID=?");
    std::vector<int32_t> ids;
    for (const CtUserRecord& r : m_records) {
        const auto position = static_cast<int32_t>(ids.size() + 1);
        const bool hasRow = update.With(position, r.m_strAccount, r.m_strStoredPassword, r.m_strKey, r.m_iID).Execute();
        if (!hasRow) insert.With(position, r.m_strAccount, r.m_strStoredPassword, r.m_strKey).Execute();
        ids.push_back(hasRow ? r.m_iID : static_cast<int32_t>(m_database.LastInsertRowId()));
    }
    return ids;
}

const CtUserRecord* CtLoadUsers::FindUser(const GUtString& account) const {
    const auto record = std::ranges::find(m_records, account, &CtUserRecord::m_strAccount);
    return record == m_records.end() ? nullptr : &*record;
}

void CtLoadUsers::GetUser(int position, GUtString& account, GUtString& password) const {
    const bool listed = position >= 0 && position < GetCount();
    account = listed ? m_records[position].m_strAccount : GUtString();
    password = listed ? m_records[position].m_strPassword : GUtString();
}

GUtString CtLoadUsers::GetAccount(int position) const {
    return position >= 0 && position < GetCount() ? m_records[position].m_strAccount : GUtString();
}

GUtString CtLoadUsers::GetPassword(const GUtString& account) const {
    const CtUserRecord* record = FindUser(account);
    return record ? record->m_strPassword : GUtString();
}

// The line is a convenience: its failures are logged without a box, which the opening has shown already.
int CtLoadUsers::GetLineID() {
    try {
        if (const SqlQuery row = m_database.Query("select LineID from sys limit 1"); !row.AtEnd())
            return row.ColumnInt(0);
        m_database.Execute("insert into sys(LineID) values(0)");
    } catch (const SqlException& failure) {
        debug_out.Error("CtLoadUsers::GetLineID() Error!", "%s", failure.what());
    }
    return 0;
}

int CtLoadUsers::SetLineID(int line) {
    return m_database.IsOpen() ? m_database.Execute(("update sys set LineID=" + std::to_string(line)).c_str()) : 0;
}
