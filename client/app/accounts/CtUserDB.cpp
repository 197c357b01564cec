#include "client/app/accounts/CtUserDB.h"

#include "client/app/accounts/AccountFiles.h"

bool CtUserDB::Initialize(std::string_view account) {
    return TrySql("CtUserDB::Initialize() Error!", "open " + std::string(account) + ".db failed",
                  [&] { OpenAccountsDatabase(m_database, AccountDatabasePath(account)); });
}
