// The window that lists the account's stored system prompts, such as friend requests. A click on one deletes it.
#pragma once

#include <memory>

#include "client/ui/CtUIDialog.h"

class CtSysPrompt;
class GUtString;

namespace X7 {

class CtUIListEx;

class CtUISystemPrompt : public CtUIDialog {
public:
    explicit CtUISystemPrompt(CtUISystem& ui);
    ~CtUISystemPrompt() override;

    // The game's script loads the window.
    bool Initialize() override;

    void AddPrompt(const GUtString& subject, const GUtString& content);
    // Shows the window, with every prompt.
    void Refresh();
    void Toggle();

private:
    void OnPromptButton(int32_t time, bool pressed);

    std::unique_ptr<CtSysPrompt> m_pStore;
    std::unique_ptr<CtUIListEx> m_pList;
};

}  // namespace X7
