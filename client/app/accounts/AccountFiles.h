// The local databases in "accounts/", and the one way in which their stores report a failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class SqlDatabase;

// The file of one account. No name leaves the folder or reaches the remembered accounts: such bytes become %XX.
std::string AccountDatabasePath(std::string_view account);

// Creates the folder, and keeps it and the file private to this user. Throws a SqlException.
void OpenAccountsDatabase(SqlDatabase& database, std::string_view path);

// Runs database steps. A SqlException ends them, is shown under the title with the text, and gives false.
bool TrySql(const char* title, const std::string& text, const std::function<void()>& steps);
