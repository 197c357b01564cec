#include "client/app/accounts/CtSysPrompt.h"

#include "client/app/accounts/AccountFiles.h"
#include "zumi/Utility/GUtTime.h"

namespace {

constexpr const char* kInitializeTitle = "CtSysPrompt::Initialize() Error!";

// SQLite keeps a table's statement in the file, so this stays as every existing file has it.
constexpr const char* kCreatePrompts =
    "CREATE TABLE 'sysprompt'('ID' INTEGER PRIMARY KEY  AUTOINCREMENT NOT NULL UNIQUE DEFAULT 0,\t\t\t\t\t\t\t\t\t "
    "'Subject' VARCHAR(100) NOT NULL DEFAULT '', 'Content' VARCHAR(100) NOT NULL DEFAULT '', \t\t\t\t\t\t\t\t\t "
    "'Time' INTEGER NOT NULL DEFAULT 0 )";

enum PromptColumn { kID, kSubject, kContent, kTime };

}  // namespace

SqlDatabase& CtSysPrompt::Database() const {
    if (!m_pDatabase) throw SqlException("Database not open");
    return m_pDatabase->GetDB();
}

void CtSysPrompt::Initialize() {
    bool exists = false;
    if (!TrySql(kInitializeTitle, "open sysprompt table failed", [&] { exists = Database().HasTable("sysprompt"); }))
        return;
    if (exists) {
        LoadPrompts();
    } else {
        TrySql(kInitializeTitle, "Create sysprompt table failed",
               [this] { Database().ExecuteOrThrow(kCreatePrompts); });
    }
}

void CtSysPrompt::LoadPrompts() {
    TrySql("CtSysPrompt::LoadPrompts() Error!", "read table sysprompt failed", [this] {
        for (SqlQuery row = Database().Query("select * from sysprompt;"); !row.AtEnd(); row.Advance()) {
            InsertPrompt({row.ColumnString(kSubject), row.ColumnString(kContent), row.ColumnInt(kTime)});
        }
    });
}

const SysPromptRecord& CtSysPrompt::InsertPrompt(SysPromptRecord record) {
    const int32_t time = record.m_iTime;
    const auto [entry, isNew] = m_prompts.insert_or_assign(time, std::move(record));
    if (isNew && m_onInserted) m_onInserted();
    return entry->second;
}

const SysPromptRecord& CtSysPrompt::AddPrompt(std::string subject, std::string content) {
    int64_t time = GUtGetTime();
    while (FindPrompt(static_cast<int32_t>(time))) ++time;
    const SysPromptRecord& record = InsertPrompt({std::move(subject), std::move(content), static_cast<int32_t>(time)});
    InsertIntoDB(record);
    return record;
}

void CtSysPrompt::InsertIntoDB(const SysPromptRecord& record) {
    TrySql("CtSysPrompt::InsertIntoDB Error!", "insert date into table sysprompt failed", [&] {
        const auto write = [&](const char* sql) {
            return Database().Prepare(sql).With(record.m_strSubject, record.m_strContent, record.m_iTime).Execute();
        };
        SqlTransaction transaction(Database());
        if (write("update sysprompt set 'Subject'=?, 'Content'=? where Time=?") == 0) {
            write("insert into sysprompt('Subject', 'Content', 'Time') \t\t\t\t\t\t\t\t   values(?,?,?);");
        }
        transaction.Commit();
    });
}

void CtSysPrompt::RemovePrompt(int32_t time) {
    DeleteFromDB(time);
    m_prompts.erase(time);
}

void CtSysPrompt::DeleteFromDB(int32_t time) {
    TrySql("CtSysPrompt::DeleteFromDB Error!", "delete from table sysprompt failed",
           [&] { Database().Prepare("delete from sysprompt where Time=?;").With(time).Execute(); });
}

const SysPromptRecord* CtSysPrompt::FindPrompt(int32_t time) const {
    const auto entry = m_prompts.find(time);
    return entry == m_prompts.end() ? nullptr : &entry->second;
}
