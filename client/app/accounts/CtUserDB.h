// The database of the account that is logged in. It holds the system prompts and the private-chat log.
#pragma once

#include <string_view>

#include "client/app/sql/SqlDatabase.h"
#include "zumi/Utility/GUtWeak.h"

class CtUserDB : public GUtWeakTarget {
public:
    // Leaves any other account's file. A failure is reported, and leaves the connection closed.
    bool Initialize(std::string_view account);
    int Close() { return m_database.Close(); }
    SqlDatabase& GetDB() { return m_database; }

private:
    SqlDatabase m_database;
};
