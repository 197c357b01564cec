// The accounts that have logged in on this machine, the latest first, and the chosen server line. They are kept in
// "accounts/users.db", with each password sealed. A database that fails is reported, and the list works on in memory.
#pragma once

#include <vector>

#include "client/app/sql/SqlDatabase.h"
#include "zumi/Utility/GUtString.h"

class CtUserRecord {
public:
    CtUserRecord(GUtString account, int32_t id, int32_t index);

    const GUtString& GetAccount() const { return m_strAccount; }
    // As typed; empty when none is kept, or when the stored one does not open here.
    const GUtString& GetPassword() const { return m_strPassword; }
    const GUtString& GetKey() const { return m_strKey; }
    // The file has a column for it, but it protects nothing.
    void MakeKey();

private:
    friend class CtLoadUsers;

    // False when the password cannot be sealed, and so will not be stored.
    bool SetPassword(const GUtString& password);
    // True when the stored text was in the clear, and is sealed now.
    bool SetStoredPassword(const GUtString& stored);

    // 0 until it has a row.
    int32_t m_iID;
    int32_t m_iIndex;
    GUtString m_strAccount;
    GUtString m_strPassword;
    GUtString m_strStoredPassword;
    GUtString m_strKey;
};

class CtLoadUsers {
public:
    // An index that sorts ahead of every listed account.
    static constexpr int32_t kFront = -1;

    ~CtLoadUsers();

    // Opens or creates the file, and loads it.
    void Initialize();
    bool LoadUsers();
    // All or nothing.
    bool SaveUsers();

    // An empty password forgets the one kept before. It saves at once.
    void RememberUser(const GUtString& account, const GUtString& password, bool sort = true, int32_t index = kFront);
    void RemoveUser(const GUtString& account);
    void SortUsers();

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // Accounts are compared exactly. What is not listed gives null or empty texts.
    const CtUserRecord* FindUser(const GUtString& account) const;
    void GetUser(int position, GUtString& account, GUtString& password) const;
    GUtString GetAccount(int position) const;
    GUtString GetPassword(const GUtString& account) const;

    int GetLineID();
    // Returns the number of rows changed.
    int SetLineID(int line);

    SqlDatabase& GetDB() { return m_database; }

private:
    void CreateTables();
    // A second row of an account is deleted from the file.
    void AddUser(CtUserRecord record);
    void DeleteUserFromDB(int32_t id);
    std::vector<int32_t> WriteRecords();

    std::vector<CtUserRecord> m_records;
    SqlDatabase m_database;
    bool m_bUnsaved = false;
};
