// The soak: round after round of login, lobby, region, lobby and logout, with random input and connections cut at
// random moments. It fails when the client gets stuck, keeps descriptors or, without the sanitizers, grows.
//
//     soak [ROUNDS [SEED]]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/Machine.h"
#include "tests/client/support/UnattendedClient.h"
#include "tests/support/Sandbox.h"

using namespace X7;

namespace {

constexpr int kRounds = 200;
// By then the caches are full.
constexpr int kWarmUpRounds = 20;
constexpr double kMaxGrowthMb = 2;
constexpr Vector2i kWindowSize{1024, 768};
#ifdef SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class Soak {
public:
    explicit Soak(unsigned seed) : m_random(seed) {
        m_client.SetFrameHook([this] {
            if (m_iFramesToCut-- == 0) CutConnection();
        });
    }

    void PlayRound() {
        // About twice the frames of a round, so that every other round has a cut.
        constexpr int kCutRange = 400;
        m_iFramesToCut = Below(kCutRange);
        for (const StageType stage : {STAGE_LOGIN, STAGE_LOBBY, STAGE_REGION, STAGE_LOBBY}) {
            m_client.GoTo(stage);
            if (stage != STAGE_LOGIN && Below(2) == 0) m_client.OpenWindows();
            PlayAround();
        }
        m_client.GoTo(STAGE_LOGIN);
    }

    // At a fresh login screen, once every connection has had the time to close.
    void Settle() {
        constexpr int kFrames = 300;
        m_iFramesToCut = -1;
        m_client.GoTo(STAGE_LOBBY);
        m_client.GoTo(STAGE_LOGIN);
        for (int frame = 0; frame < kFrames; ++frame) m_client.Frame();
    }

    int GetCuts() const { return m_iCuts; }

private:
    int Below(int limit) { return static_cast<int>(m_random() % limit); }
    Vector2i AnyPoint() { return {Below(kWindowSize.x), Below(kWindowSize.y)}; }

    void PlayAround() {
        constexpr int kFrames = 30;
        constexpr int kActionsPerFrame = 2;
        for (int frame = 1; frame <= kFrames; ++frame) {
            for (int action = 0; action < kActionsPerFrame; ++action) Act();
            m_client.Frame(frame == kFrames);
        }
    }

    void Act() {
        static constexpr std::u16string_view kTexts[] = {u"1", u"500", u"99999999999", u"Bob", u"小明", u"%s[/\\'"};
        static constexpr uint16_t kModifiers[] = {Key::None, Key::None, Key::LeftControl, Key::LeftShift};
        test::UIDriver& input = m_client.Input();
        // Half of all actions are clicks on a widget.
        enum Action { RightClick, ClickAnywhere, Drag, Wheel, AnyKey, Enter, Type, kOtherActions };
        switch (Below(2 * kOtherActions)) {
            case RightClick: m_client.ClickWidget(m_random(), Key::MouseRight); break;
            case ClickAnywhere: input.Click(AnyPoint()); break;
            case Drag: {
                const Vector2i from = AnyPoint();
                input.Drag(from, AnyPoint());
                break;
            }
            case Wheel: input.Wheel(Below(2) == 0 ? 1 : -1); break;
            case AnyKey: {
                const uint16_t modifier = kModifiers[Below(std::size(kModifiers))];
                input.Tap(static_cast<uint16_t>(Key::Escape + Below(Key::Delete)), modifier);
                break;
            }
            case Enter: input.Tap(Key::Enter); break;
            case Type: input.Type(kTexts[Below(std::size(kTexts))]); break;
            default: m_client.ClickWidget(m_random());
        }
    }

    void CutConnection() {
        devserver::DevServer& all = m_client.Server();
        devserver::Server* const servers[] = {&all.GetMasterLogin(), &all.GetServerManager(), &all.GetGamebase(),
                                              &all.GetCommunity(), all.FindRegion(1)};
        servers[Below(std::size(servers))]->DropClients();
        ++m_iCuts;
    }

    test::UnattendedClient m_client;
    std::mt19937 m_random;
    int m_iFramesToCut = -1;
    int m_iCuts = 0;
};

struct Usage {
    double residentMb = platform::GetProcessMemory().resident / double{1 << 20};
    long descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kRounds;
    const test::Sandbox sandbox;
    Soak soak(argc > 2 ? std::atoi(argv[2]) : 1);
    Usage warm;
    for (int round = 1; round <= rounds; ++round) {
        soak.PlayRound();
        if (round % kWarmUpRounds != 0 && round != rounds) continue;
        soak.Settle();
        const Usage now;
        if (round <= kWarmUpRounds) warm = now;
        std::fprintf(stderr, "round %d: %d cuts, %.1f MB, %ld descriptors\n", round, soak.GetCuts(), now.residentMb,
                     now.descriptors);
    }

    const Usage last;
    const long leaked = last.descriptors - warm.descriptors;
    const double growth = last.residentMb - warm.residentMb;
    // The sanitizers hold freed memory back, and look for leaks themselves.
    if (!kSanitized) std::printf("soak.growth_mb %.2f\nsoak.leaked_descriptors %ld\n", growth, leaked);
    return leaked <= 0 && (kSanitized || growth <= kMaxGrowthMb) ? EXIT_SUCCESS : EXIT_FAILURE;
}
