#include "tests/journeys/support/Journey.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "client/app/CMain.h"
#include "client/app/CtStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/Settings.h"
#include "client/script/CtScript.h"
#include "client/ui/CtUISystem.h"
#include "engine/scene/Core.h"
#include "engine/ui/UIWidgets.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"

using namespace X7;

namespace test {
namespace {

using Areas = std::span<const std::unique_ptr<UIArea>>;

// Parents before their children, and lower widgets before higher ones.
void Collect(Areas areas, bool shownOnly, std::vector<UIArea*>& out) {
    for (const std::unique_ptr<UIArea>& area : areas) {
        if (shownOnly && !area->IsShown()) continue;
        out.push_back(area.get());
        Collect(area->GetChildren(), shownOnly, out);
    }
}

std::vector<UIArea*> Descendants(Areas areas, bool shownOnly) {
    std::vector<UIArea*> all;
    Collect(areas, shownOnly, all);
    return all;
}

Areas TopAreas() {
    return gClient ? gClient->GetUISystem()->GetAreas() : Areas();
}

UIArea* Resolve(Areas areas, std::string_view path, bool shownOnly) {
    const size_t slash = path.find('/');
    const String name(platform::Utf8ToGbk(path.substr(0, slash)));
    for (UIArea* area : Descendants(areas, shownOnly)) {
        if (area->GetName() != name) continue;
        if (slash == path.npos) return area;
        if (UIArea* found = Resolve(area->GetChildren(), path.substr(slash + 1), shownOnly)) return found;
    }
    return nullptr;
}

std::string CaptionOf(const UIArea& area) {
    if (const auto* window = dynamic_cast<const UIWindow*>(&area)) return platform::GbkToUtf8(window->GetTitle());
    if (const auto* text = dynamic_cast<const UITextArea*>(&area)) return platform::GbkToUtf8(text->GetText());
    const auto* captioned = dynamic_cast<const UICaptionedArea*>(&area);
    return captioned ? platform::GbkToUtf8(captioned->GetText()) : "";
}

bool IsComplaint(std::string_view line) {
    constexpr std::string_view kMarks[] = {"Assertion failed", "Lua Err", "fail to parse script",
                                           "Message not handled"};
    return std::ranges::any_of(kMarks, [line](std::string_view mark) { return line.find(mark) != line.npos; });
}

}  // namespace

Journey::Journey() {
    RequireDisplay();
    InstallClient();
    debug_out.SetConsoleEcho(false);
    m_pServer = std::make_unique<devserver::DevServer>();
    if (!m_pServer->Start()) throw std::runtime_error("the development servers did not start");
    SetServerPort(m_pServer->GetPort());
}

Journey::~Journey() {
    Stop();
    m_pServer.reset();
    CheckLog();
}

void Journey::CheckLog() const {
    std::string complaints;
    for (const std::string_view bytes : platform::gbk::Split(m_log.Text(), "\n")) {
        const std::string line = platform::GbkToUtf8(bytes);
        const auto isInLine = [&line](const std::string& text) { return line.find(text) != line.npos; };
        if (IsComplaint(line) && std::ranges::none_of(m_expectedComplaints, isInLine)) complaints += line + '\n';
    }
    if (!complaints.empty()) ADD_FAILURE() << "The log complains:\n" << complaints;
}

void Journey::GiveUp(const std::string& reason) {
    constexpr size_t kLogTail = 1500;
    if (gCore) Screenshot(std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string& log = m_log.Text();
    ADD_FAILURE() << reason << "\n\nOn the screen:\n"
                  << ShownTexts() << "\nThe log ends:\n"
                  << platform::GbkToUtf8(log.substr(log.size() - std::min(log.size(), kLogTail)));
    throw std::runtime_error("the journey cannot go on");
}

void Journey::Start() {
    GetPathes() = {};
    GetOption() = {};
    LoadGlobals(CMain::kSettingsScript);
    m_pMain = std::make_unique<CMain>();
    const char* const arguments[] = {"TezroGame"};
    if (!m_pMain->StartClient(1, arguments, {.installBugReport = false})) GiveUp("The client did not start");
    m_pInput = std::make_unique<UIDriver>(*gCore);
    UntilStage(STAGE_LOGIN);
}

void Journey::Stop() {
    m_pInput.reset();
    m_pMain.reset();
}

void Journey::LogIn(const std::string& account) {
    if (!m_pMain) Start();
    TypeInto("Account Input", account);
    TypeInto("Password Input", account);
    Press(Key::Enter);
    UntilStage(STAGE_LOBBY);
    Until([this] { return !TextOf("Player Name").empty(); }, "the player's data");
    const auto reachesCommunity = [] {
        const GDsStub* community = gClient->GetCurrentStage()->GetCommunityStub();
        return community && community->IsHandShaken();
    };
    Until(reachesCommunity, "the community server");
}

void Journey::EnterRegion(int32_t regionID) {
    gClient->EnterRegion(regionID);
    UntilStage(STAGE_REGION);
    Until([] { return gClient->GetMainPlayer() != nullptr; }, "the player's entity");
    Frame();
}

void Journey::Frame(float seconds) {
    m_clock.Advance(std::chrono::duration<double>(seconds));
    m_pServer->Process(false);
    if (gClient && !gClient->IsQuit()) gClient->Process(true);
}

void Journey::Wait(float seconds) {
    constexpr int kFrames = 10;
    for (int frame = 0; frame < kFrames; ++frame) Frame(seconds / kFrames);
}

// What takes more than the frames of a few seconds depends on another process, and so on the real time.
void Journey::Until(const std::function<bool()>& condition, std::string_view what) {
    using namespace std::chrono;
    constexpr int kQuickFrames = 100;
    const auto deadline = steady_clock::now() + seconds(20);
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= kQuickFrames) {
            const bool hasQuit = gClient && gClient->IsQuit();
            if (hasQuit || steady_clock::now() > deadline) GiveUp("Waited in vain for " + std::string(what));
            std::this_thread::sleep_for(duration<float>(kFrameSeconds));
        }
        Frame();
    }
}

void Journey::UntilStage(StageType stage) {
    Until([stage] { return gClient->GetCurrentStageType() == stage; }, "stage " + std::to_string(stage));
}

void Journey::UntilSees(std::string_view text) {
    Until([&] { return Sees(text); }, "the text " + std::string(text));
}

UIArea* Journey::FindWidget(std::string_view path) const {
    UIArea* shown = Resolve(TopAreas(), path, true);
    return shown ? shown : Resolve(TopAreas(), path, false);
}

UIArea& Journey::Widget(std::string_view path) {
    UIArea* widget = FindWidget(path);
    if (!widget) GiveUp("There is no widget " + std::string(path));
    return *widget;
}

bool Journey::IsShown(std::string_view path) const {
    return Resolve(TopAreas(), path, true) != nullptr;
}

std::string Journey::TextOf(std::string_view path) {
    return CaptionOf(Widget(path));
}

std::string Journey::ShownTexts() const {
    std::string texts;
    for (const UIArea* area : Descendants(TopAreas(), true)) {
        if (const std::string text = CaptionOf(*area); !text.empty()) texts += text + '\n';
    }
    return texts;
}

UIArea& Journey::AwaitWidget(std::string_view path) {
    Widget(path);
    Until([&] { return IsShown(path); }, std::string(path) + " to be shown");
    gClient->GetUISystem()->UpdateLayout();
    return Widget(path);
}

void Journey::Click(std::string_view path, uint16_t button) {
    m_pInput->Click(AwaitWidget(path), button);
    Frame();
}

void Journey::ClickCaption(std::string_view caption) {
    UIArea* button = nullptr;
    const auto find = [&] {
        for (UIArea* area : Descendants(TopAreas(), true)) {
            if (dynamic_cast<UIButton*>(area) && CaptionOf(*area) == caption) button = area;
        }
        return button != nullptr;
    };
    Until(find, "the button " + std::string(caption));
    gClient->GetUISystem()->UpdateLayout();
    m_pInput->Click(*button);
    Frame();
}

void Journey::Hover(std::string_view path) {
    m_pInput->MoveTo(CenterOf(AwaitWidget(path)));
    Frame();
}

void Journey::TypeInto(std::string_view path, std::string_view text) {
    m_pInput->Click(AwaitWidget(path));
    if (auto* input = dynamic_cast<UIInput*>(&Widget(path)); input && !TextOf(path).empty()) {
        input->SelectAll();
        m_pInput->Tap(Key::Backspace);
    }
    Type(text);
}

void Journey::Type(std::string_view text) {
    m_pInput->Type(platform::Utf8ToUtf16(text));
    Frame();
}

void Journey::Press(uint16_t key) {
    m_pInput->Tap(key);
    Frame();
}

void Journey::RunLua(std::string_view statements) {
    Lua("(function() " + std::string(statements) + "\nend)() or nil");
}

std::string Journey::Lua(std::string_view expression) {
    CtStage* stage = gClient->GetCurrentStage();
    if (!stage) GiveUp("There is no stage to run " + std::string(expression));
    const CLuaResults results =
        stage->GetScript().GetState().Run("return tostring((" + platform::Utf8ToGbk(expression) + "))");
    std::string text;
    results[0].GetString(text);
    if (results.failed) GiveUp("Lua failed: " + platform::GbkToUtf8(text));
    return platform::GbkToUtf8(text);
}

Image Journey::Screenshot(std::string_view name) {
    gClient->GetUISystem()->UpdateLayout();
    gCore->BeginFrame();
    gCore->ClearTarget();
    gCore->RenderPasses();
    gCore->RenderUI();
    Image image = gClient->GetGraphics()->ReadPixels();
    gCore->EndFrame();
    SaveScreenshot(image, name);
    return image;
}

}  // namespace test
