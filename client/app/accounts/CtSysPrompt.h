// The player's system prompts, in memory and in the account's database. One that cannot be written stays in memory.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/app/accounts/CtUserDB.h"

struct SysPromptRecord {
    std::string m_strSubject;
    std::string m_strContent;
    // The low half of the calendar time. It identifies the prompt, so no two share one.
    int32_t m_iTime = 0;
};

class CtSysPrompt {
public:
    using Prompts = std::map<int32_t, SysPromptRecord>;

    // `onInserted` runs for each prompt that is loaded or added, to raise the hint counter.
    CtSysPrompt(CtUserDB* database, std::function<void()> onInserted)
        : m_pDatabase(database), m_onInserted(std::move(onInserted)) {}

    // Creates the table if need be, and loads it.
    void Initialize();
    void LoadPrompts();

    // It takes the present second, or the next free one.
    const SysPromptRecord& AddPrompt(std::string subject, std::string content);
    void RemovePrompt(int32_t time);
    // Leaves the table alone.
    void Clear() { m_prompts.clear(); }

    const SysPromptRecord* FindPrompt(int32_t time) const;
    const Prompts& GetPrompts() const { return m_prompts; }

private:
    SqlDatabase& Database() const;
    const SysPromptRecord& InsertPrompt(SysPromptRecord record);
    void InsertIntoDB(const SysPromptRecord& record);
    void DeleteFromDB(int32_t time);

    GUtWeak<CtUserDB> m_pDatabase;
    std::function<void()> m_onInserted;
    Prompts m_prompts;
};
