// What a frame that scrolls the friend list costs with 5,000 friends, against one with 50.

#include <cstdlib>
#include <filesystem>

#include "bench/Measure.h"
#include "client/dialogs/CtUIFriend.h"
#include "client/model/Settings.h"
#include "client/systems/friend/CtFriend.h"
#include "client/ui/CtUISystem.h"
#include "engine/ui/UISlider.h"
#include "platform/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kRounds = 15;
// Down and up again, within the shorter list.
constexpr int kNotches = 30;

class FriendScreen {
public:
    FriendScreen(test::Screen& screen, size_t count) : m_screen(screen), m_friends(count) {
        std::vector<GUtWeak<const X7::CtFriend>> records;
        for (X7::CtFriend& record : m_friends) {
            const auto id = static_cast<int32_t>(records.size()) + 1;
            record.m_iPlayerID = id;
            record.m_strName = platform::Printf("Player %04d", id);
            record.m_details = {.m_iLevel = 10 + id % 50, .m_bOnline = true, .m_iGender = id % 2};
            records.emplace_back(&record);
        }
        m_window.Initialize();
        m_window.Show();
        m_window.AddFriends(records);
    }

    // False when the list has not moved.
    bool Scroll(platform::ManualClock& clock, float notches) {
        const X7::UISlider* slider = m_ui.FindSlider(nullptr, "Scroll");
        if (!slider) return false;
        const float before = slider->GetValue();
        for (int notch = 0; notch < kNotches; ++notch) {
            m_ui.OnWheel({}, notches);
            clock.Advance(std::chrono::milliseconds(16));
            m_screen.Frame([this] {
                m_ui.Update();
                m_ui.Render();
            });
        }
        return slider->GetValue() != before;
    }

private:
    test::Screen& m_screen;
    std::vector<X7::CtFriend> m_friends;
    X7::CtUISystem m_ui{&m_screen.graphics, nullptr};
    X7::CtUIFriend m_window{m_ui};
};

}  // namespace

int main() {
    const test::Sandbox sandbox;
    // A small screen, so that clearing it does not drown the list's own cost.
    test::Screen screen({256, 400});
    test::InstallSkin();
    std::filesystem::copy(test::BuildPath("data/client/ui/friend_layout.cs"), "ui");
    X7::GetPathes().ui = "ui/";

    platform::ManualClock clock;
    FriendScreen many(screen, 5000);
    FriendScreen few(screen, 50);
    bool moved = true;
    const auto scroll = [&](FriendScreen& list) { moved &= list.Scroll(clock, -1) && list.Scroll(clock, 1); };
    const double ratio = bench::Ratio(
        kRounds, [&] { scroll(many); }, [&] { scroll(few); });
    if (!moved) return EXIT_FAILURE;
    bench::Report("list.scale.ratio", ratio);
}
