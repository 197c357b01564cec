#include "client/app/accounts/AccountFiles.h"

#include "client/app/sql/SqlDatabase.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"

std::string AccountDatabasePath(std::string_view account) {
    // In UTF-8 no byte of a Chinese character looks like a separator.
    const std::string utf8 = platform::GbkToUtf8(account);
    const bool reserved = platform::gbk::EqualNoCase(account, "users");
    std::string name;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        const bool escaped =
            byte < ' ' || byte == 0x7F || c == '/' || c == '\\' || c == '%' || (reserved && name.empty());
        name += escaped ? platform::Printf("%%%02X", byte) : std::string(1, c);
    }
    return "accounts/" + platform::Utf8ToName(name) + ".db";
}

void OpenAccountsDatabase(SqlDatabase& database, std::string_view path) {
    GUtCreateFile("./accounts/");
    platform::MakePrivate("accounts");
    database.Open(path);
    platform::MakePrivate(path);
}

bool TrySql(const char* title, const std::string& text, const std::function<void()>& steps) {
    try {
        steps();
        return true;
    } catch (const SqlException& failure) {
        debug_out.Error(title, "%s", failure.what());
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, title, "%s", text.c_str());
        return false;
    }
}
