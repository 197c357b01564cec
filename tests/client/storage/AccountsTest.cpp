#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "client/app/accounts/AccountFiles.h"
#include "client/app/accounts/CtLoadUsers.h"
#include "client/app/accounts/CtSysPrompt.h"
#include "platform/Clock.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kUsersFile = "accounts/users.db";
constexpr const char* kSecretFile = "TezroGame/secret.key";

struct Users : CtLoadUsers {
    Users() {
        GetDB().SetBusyTimeout(0);
        Initialize();
    }

    std::vector<std::string> List() const {
        std::vector<std::string> list;
        for (int i = 0; i < GetCount(); ++i) list.push_back((GetAccount(i) + ':' + GetPassword(GetAccount(i))).Str());
        return list;
    }
};

int Permissions(const char* path) {
    return static_cast<int>(std::filesystem::status(path).permissions());
}

// Kills the process in place of the database's n-th write or removal of a file.
void DieAtDiskStep(int step) {
    static int stepsLeft;
    static sqlite3_syscall_ptr write, remove;
    stepsLeft = step;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    write = vfs->xGetSystemCall(vfs, "pwrite64");
    remove = vfs->xGetSystemCall(vfs, "unlink");
    vfs->xSetSystemCall(
        vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, const void* data, size_t size, off_t at) {
            if (stepsLeft-- == 0) std::raise(SIGKILL);
            return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(write)(file, data, size, at);
        }));
    vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(+[](const char* path) {
                            if (stepsLeft-- == 0) std::raise(SIGKILL);
                            return reinterpret_cast<int (*)(const char*)>(remove)(path);
                        }));
}

}  // namespace

TEST(RememberedAccounts, ComeBackLatestFirstWithoutTheirPasswordsOnDisk) {
    const std::string longest(254, 'p');
    {
        Users users;
        users.RememberUser("ann", "first secret");
        users.RememberUser("bob", longest);
        users.RememberUser("cat", "forgotten");
        users.RememberUser("gone", "");
        users.RememberUser("cat", "");
        users.RemoveUser("gone");
        users.SetLineID(1);
        EXPECT_THAT(Users().List(), ElementsAre("cat:", "bob:" + longest, "ann:first secret")) << "saved at once";
        EXPECT_LE(users.GetDB().QueryScalar("select max(length(Password)) from users"), 400);
    }
    EXPECT_EQ(Users().GetLineID(), 1);
    EXPECT_THAT(*platform::ReadFile(kUsersFile), Not(HasSubstr("first secret")));
    EXPECT_EQ(Permissions("accounts"), 0700);
    EXPECT_EQ(Permissions(kUsersFile), 0600);
    EXPECT_EQ(Permissions(kSecretFile), 0600);
}

TEST(RememberedAccounts, OldClearRowsAreSealedAndDuplicatesDropped) {
    Users().GetDB().ExecuteOrThrow(
        "insert into users('Index', Account, Password) values (2, 'ann', 'old clear'), (1, 'bob', ''), (0, 'ann', "
        "'x')");
    EXPECT_THAT(Users().List(), ElementsAre("bob:", "ann:old clear"));
    EXPECT_THAT(*platform::ReadFile(kUsersFile), Not(HasSubstr("old clear")));

    Users users;
    EXPECT_THAT(users.List(), ElementsAre("bob:", "ann:old clear"));
    users.GetDB().ExecuteOrThrow("update users set Password = (select max(Password) from users)");
    EXPECT_THAT(Users().List(), ElementsAre("bob:", "ann:old clear")) << "a sealed text belongs to its account";
}

TEST(RememberedAccounts, WithoutTheSecretNothingIsLostOrStoredInTheClear) {
    Users().RememberUser("ann", "kept");
    const std::string secret = *platform::ReadFile(kSecretFile);
    platform::WriteFile(kSecretFile, "damaged");
    Users().RememberUser("bob", "typed now");
    EXPECT_THAT(Users().List(), ElementsAre("bob:", "ann:"));

    platform::WriteFile(kSecretFile, secret);
    EXPECT_THAT(Users().List(), ElementsAre("bob:", "ann:kept"));
}

TEST(RememberedAccounts, ALockedOrDamagedFileIsReportedAndKept) {
    const test::LogCapture log;
    {
        Users users, other;
        users.RememberUser("ann", "");
        other.GetDB().ExecuteOrThrow("begin exclusive");
        users.RememberUser("bob", "");
        users.RemoveUser("nobody");
        EXPECT_TRUE(log.Contains("update table users failed"));
        other.GetDB().ExecuteOrThrow("rollback");
    }
    EXPECT_THAT(Users().List(), ElementsAre("bob:", "ann:")) << "the destructor tries again";

    const std::string junk(4096, 'j');
    platform::WriteFile(kUsersFile, junk);
    Users users;
    users.RememberUser("cat", "");
    users.RemoveUser("cat");
    EXPECT_EQ(users.GetLineID() + users.SetLineID(1), 0);
    EXPECT_TRUE(log.Contains("open users.db failed"));
    EXPECT_EQ(platform::ReadFile(kUsersFile), junk);
}

TEST(RememberedAccounts, AKillAtAnyStepOfASaveLeavesTheOldListOrTheNew) {
    Users().RememberUser("ann", "one");
    int step = 0;
    for (; Users().GetCount() == 1; ++step) {
        ASSERT_THAT(Users().List(), ElementsAre("ann:one"));
        ASSERT_LT(step, 100);
        const auto save = [step] {
            Users users;
            DieAtDiskStep(step);
            users.RememberUser("bob", "two");
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(save(), testing::KilledBySignal(SIGKILL), "");
    }
    EXPECT_GT(step, 3);
    EXPECT_THAT(Users().List(), ElementsAre("bob:two", "ann:one"));
}

TEST(SystemPrompts, TwoInOneSecondSurviveARestartAndStayWithTheirAccount) {
    platform::ManualClock clock;
    clock.SetCalendarTime(5000);
    int hints = 0;
    CtUserDB database;
    const auto open = [&](const char* account) {
        EXPECT_TRUE(database.Initialize(account));
        CtSysPrompt prompts(&database, [&hints] { ++hints; });
        hints = 0;
        prompts.Initialize();
        return prompts;
    };
    CtSysPrompt first = open("ann");
    first.AddPrompt("Friend", "one");
    first.AddPrompt("Friend", "two');--");
    first.RemovePrompt(first.AddPrompt("Friend", "three").m_iTime);

    EXPECT_TRUE(open("bob").GetPrompts().empty());
    const CtSysPrompt again = open("ann");
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(again.FindPrompt(5001)->m_strContent, "two');--");

    database.Close();
    EXPECT_EQ(first.AddPrompt("Friend", "unsaved").m_iTime, 5002);
}

TEST(AccountFiles, NoNameLeavesTheFolderOrReachesThePasswords) {
    const std::pair<const char*, const char*> cases[] = {{"../x", "..%2Fx"},       {"Users", "%55sers"},
                                                         {"a\\%\n", "a%5C%25%0A"}, {"\x81\\", "\x81\\"},
                                                         {"\x81/x", "?%2Fx"},      {"users2", "users2"}};
    for (const auto& [account, file] : cases) {
        EXPECT_EQ(AccountDatabasePath(account), std::string("accounts/") + file + ".db");
        EXPECT_TRUE(CtUserDB().Initialize(account));
    }
    EXPECT_EQ(platform::ListDirectory("accounts")->size(), std::size(cases));
}
