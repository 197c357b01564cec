// The owner of the game's data tables. TableCenter holds those of the rules, which a server needs too, and
// CtTableCenter adds those that shape what the player sees. Include the header of the table that you read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class ActionTable;
class AppLevelTable;
class AppTable;
class BankTable;
class ChatTable;
class CtFlagTable;
class CtGameShowTable;
class CtIconTable;
class CtKeywordTable;
class CtModelTable;
class CtShowTable;
class CtTextTable;
class CtUrlTable;
class CtWroldShowTable;
class ExpTable;
class MailTable;
class MatchAwardTable;
class MatchEntry;
class MatchRuleTable;
class MatchTable;
class RegionTable;
class RewardTable;

class TableCenter : public GUtWeakTarget {
public:
    TableCenter();
    ~TableCenter() override;

    // Loads from the table folder. A table that fails is reported and stays empty, and makes the result false.
    virtual bool Initialize();

    // Null before Initialize() only.
    RegionTable* GetRegionTable() const { return m_pRegionTable.get(); }
    AppTable* GetAppTable() const { return m_pAppTable.get(); }
    AppLevelTable* GetAppLevelTable() const { return m_pAppLevelTable.get(); }
    RewardTable* GetRewardTable() const { return m_pRewardTable.get(); }
    MailTable* GetMailTable() const { return m_pMailTable.get(); }
    BankTable* GetBankTable() const { return m_pBankTable.get(); }
    ExpTable* GetExpTable() const { return m_pExpTable.get(); }
    ChatTable* GetChatTable() const { return m_pChatTable.get(); }
    ActionTable* GetActionTable() const { return m_pActionTable.get(); }

    // These load on the first call, and give null when that fails. A match list is kept under the very text of its
    // name.
    MatchTable* GetMatchTable(std::string_view name = "matchlist");
    MatchAwardTable* GetMatchAwardTable(int32_t /*unused*/ = 0);
    MatchRuleTable* GetMatchRuleTable();

    // From the match lists that are loaded, in the order of their names.
    MatchEntry* GetMatchEntry(int32_t matchID) const;

private:
    std::unique_ptr<RegionTable> m_pRegionTable;
    std::unique_ptr<AppTable> m_pAppTable;
    std::unique_ptr<AppLevelTable> m_pAppLevelTable;
    std::unique_ptr<RewardTable> m_pRewardTable;
    std::unique_ptr<MailTable> m_pMailTable;
    std::unique_ptr<BankTable> m_pBankTable;
    std::unique_ptr<ExpTable> m_pExpTable;
    std::unique_ptr<ChatTable> m_pChatTable;
    std::unique_ptr<ActionTable> m_pActionTable;
    std::map<std::string, std::unique_ptr<MatchTable>, std::less<>> m_matchTables;
    std::unique_ptr<MatchAwardTable> m_pMatchAwardTable;
    std::unique_ptr<MatchRuleTable> m_pMatchRuleTable;
};

class CtTableCenter : public TableCenter {
public:
    // The SP number names the platform's edition, and so its table of web addresses.
    explicit CtTableCenter(int32_t spNumber = 0);
    ~CtTableCenter() override;

    // The centre that was initialised last, while it lives.
    static CtTableCenter* Current();

    bool Initialize() override;

    CtIconTable* GetIconTable() const { return m_pIconTable.get(); }
    CtModelTable* GetModelTable() const { return m_pModelTable.get(); }
    CtShowTable* GetShowTable() const { return m_pShowTable.get(); }
    CtTextTable* GetTextTable() const { return m_pTextTable.get(); }
    CtUrlTable* GetUrlTable() const { return m_pUrlTable.get(); }
    CtGameShowTable* GetGameShowTable() const { return m_pGameShowTable.get(); }
    RewardTable* GetClientRewardTable() const { return m_pClientRewardTable.get(); }
    CtFlagTable* GetFlagTable() const { return m_pFlagTable.get(); }
    CtWroldShowTable* GetWorldShowTable() const { return m_pWorldShowTable.get(); }
    CtKeywordTable* GetKeywordTable() const { return m_pKeywordTable.get(); }

private:
    int32_t m_iSpNumber;
    std::unique_ptr<CtIconTable> m_pIconTable;
    std::unique_ptr<CtModelTable> m_pModelTable;
    std::unique_ptr<CtShowTable> m_pShowTable;
    std::unique_ptr<CtTextTable> m_pTextTable;
    std::unique_ptr<CtUrlTable> m_pUrlTable;
    std::unique_ptr<CtGameShowTable> m_pGameShowTable;
    std::unique_ptr<RewardTable> m_pClientRewardTable;
    std::unique_ptr<CtFlagTable> m_pFlagTable;
    std::unique_ptr<CtWroldShowTable> m_pWorldShowTable;
    std::unique_ptr<CtKeywordTable> m_pKeywordTable;
};

}  // namespace X7
