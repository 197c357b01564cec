// Short notices at the top of the room: the newest three, of which the oldest goes every few seconds.
#pragma once

#include <array>
#include <deque>

#include "client/ui/CtUIDialog.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

class UILabel;

class CtUIUpperFadeMsg : public CtUIDialog {
public:
    // X7_UpperFadeMsg reaches it from here on.
    explicit CtUIUpperFadeMsg(CtUISystem& ui);
    ~CtUIUpperFadeMsg() override;

    // The common widgets must be loaded already.
    bool Initialize() override;
    void AddMsg(String text);
    void Update();

private:
    static constexpr size_t kRowCount = 3;

    void Refresh();

    std::array<GUtWeak<UILabel>, kRowCount> m_aLabels;
    std::deque<String> m_texts;
    GUtTimer m_lifetime;
};

}  // namespace X7
