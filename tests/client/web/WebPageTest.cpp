#include <cstdlib>

#include <gmock/gmock.h>

#include "client/app/web/CtWebFormRegistry.h"
#include "client/script/UtilityLibrary.h"
#include "engine/scene/Core.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Socket.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptChecks.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Answers every request with a page whose colour is the path: /red is a red page.
class PageServer {
public:
    std::vector<std::string> requests;

    PageServer() {
        m_listener.Bind({*platform::ParseAddress("127.0.0.1"), 0});
        m_listener.Listen(8);
        m_listener.GetLocal(m_address);
    }

    std::string Url(const std::string& host, const std::string& path) const {
        return "http://" + host + ':' + std::to_string(m_address.port) + path;
    }

    void Serve() {
        for (platform::Socket peer; m_listener.Accept(peer, false) == platform::SocketError::None && peer;) {
            m_peers.emplace_back(std::move(peer), "");
        }
        for (auto& [peer, request] : m_peers) {
            uint8_t bytes[4096];
            if (peer) request.append(bytes, bytes + peer.Receive(bytes).bytes);
            if (peer && request.ends_with("\r\n\r\n")) Answer(peer, request);
        }
    }

private:
    void Answer(platform::Socket& peer, const std::string& request) {
        const std::string color = request.substr(5, request.find(' ', 5) - 5);
        const std::string answer =
            "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<body style='background:" + color +
            "'><script>var outcome = typeof external.Anything(1) + ' " + color +
            "'; function join(a, b) { return a + b; }</script>";
        peer.Send({reinterpret_cast<const uint8_t*>(answer.data()), answer.size()});
        peer.Close();
        if (color != "favicon.ico") requests.push_back(request);
    }

    platform::Socket m_listener{platform::Socket::Kind::Stream, false};
    platform::Endpoint m_address;
    std::vector<std::pair<platform::Socket, std::string>> m_peers;
};

// What the display shows at a point, child windows included, as 0xRRGGBB.
uint32_t ScreenPixel(int x, int y) {
    platform::Process({.program = platform::FindProgram("xwd"), .arguments = {"-root", "-silent", "-out", "screen"}})
        .Wait();
    const std::string dump = platform::ReadFile("screen").value();
    const auto byte = [&dump](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(dump.at(at))); };
    const auto header = [&](size_t field) { return byte(4 * field + 2) << 8 | byte(4 * field + 3); };
    constexpr size_t kHeaderSize = 0, kBitsPerPixel = 11, kBytesPerLine = 12, kColorCount = 19;
    const size_t pixel =
        header(kHeaderSize) + 12 * header(kColorCount) + y * header(kBytesPerLine) + x * header(kBitsPerPixel) / 8;
    return byte(pixel + 2) << 16 | byte(pixel + 1) << 8 | byte(pixel);
}

struct Utility : testing::Test {
    X7::CLuaState lua;

    Utility() { X7::OpenUtilityLibrary(lua.GetLuaState()); }
};

}  // namespace

TEST_F(Utility, DescribesTheMachineAndSurvivesAnyArgument) {
    test::RequireDisplay();
    platform::CreateDirectories("Data");
    platform::WriteFile("Data/File.txt", "");
    // No desktop opener is to be found.
    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", true);
    test::ExpectTrue(lua, {"Utility.GetCPU():find('^CPU Vendor: .*MHz$') and Utility.GetCPU() == Utility.GetCPU()",
                           "select('#', Utility.GetPlatform()) == 5 and select(4, Utility.GetPlatform()) == -1",
                           "Utility.GetScreenDots() == 1280 and select(2, Utility.GetWorkAreaDots()) == 1024",
                           "select('#', Utility.GetVGACard()) == 0", "Utility.IsDirExist(Utility.GetCurDirectory())",
                           "Utility.IsFileExist('data\\\\file.TXT') and not Utility.IsFileExist('Data')",
                           "Utility.IsDirExist('data/') and Utility.IsDirExist('Data/File.txt')",
                           "Utility.OpenExplorer('http://localhost/') == false"});
    test::ExpectRuns(lua,
                     "for _, f in pairs(Utility) do f() f({}, 1e300, 0/0, -1, true, {}) f('', nil, nil, 1, 1, '') end");
    setenv("PATH", path.c_str(), true);
}

TEST_F(Utility, ShowsAWebPageInsideTheWindow) {
    test::Screen screen({400, 300});
    X7::Core core(&screen.window, &screen.graphics, nullptr, nullptr);
    PageServer server;
    const auto runUntil = [&](const std::function<bool()>& condition) {
        return test::PumpUntil(screen.window, [&] {
            server.Serve();
            screen.Frame([] {});
            return condition();
        });
    };
    const X7::Vector2i origin = screen.window.GetPosition();
    const auto shows = [&](int x, int y, uint32_t color) { return ScreenPixel(origin.x + x, origin.y + y) == color; };
    ASSERT_TRUE(platform::SetWebCookies(server.Url("127.0.0.1", "/"), "Accounts=ann;Password=0123;"));

    test::ExpectRuns(lua, "assert(Utility.GetVGACard() == Utility.GetVGACard():upper())");
    test::ExpectRuns(lua,
                     "Utility.OpenExplorerEx('news', 10, 10, 100, 100, '" + server.Url("127.0.0.1", "/red") + "')");
    CtWebForm* form = CtWebFormRegistry::GetInstance().Find("news");
    ASSERT_TRUE(form && form->HasControl());
    ASSERT_TRUE(runUntil([&] { return shows(50, 50, 0xFF0000); }));
    EXPECT_FALSE(shows(120, 50, 0xFF0000));
    EXPECT_THAT(server.requests.at(0), testing::AllOf(HasSubstr("Accounts=ann"), HasSubstr("Password=0123")));
    EXPECT_EQ(form->GetScriptProperty("outcome"), "undefined red");
    EXPECT_EQ(form->CallScriptMethod("join", {"it'", "s"}), "it's");
    EXPECT_FALSE(form->SetScriptProperty("missing", "1"));

    test::ExpectRuns(lua,
                     "Utility.OpenExplorerEx('news', 200, 100, 150, 150, '" + server.Url("localhost", "/blue") + "')");
    ASSERT_TRUE(runUntil([&] { return shows(340, 240, 0x0000FF); }));
    EXPECT_FALSE(shows(50, 50, 0xFF0000) || shows(50, 50, 0x0000FF));
    EXPECT_THAT(server.requests.back(), Not(HasSubstr("Password"))) << "another host gets no cookie";

    test::ExpectRuns(lua, "Utility.CloseExplorerEx('news') Utility.CloseExplorerEx('never opened')");
    EXPECT_TRUE(runUntil([&] { return !shows(340, 240, 0x0000FF); }));
    EXPECT_EQ(form->GetScriptProperty("outcome"), "undefined blue") << "the page stays loaded";

    const std::string tooLong = server.Url("127.0.0.1", "/" + std::string(500, 'a'));
    EXPECT_FALSE(
        CtWebFormRegistry::GetInstance().Open("news", {{0, 0}, {100, 100}}, tooLong, screen.window.GetHandle()));
    EXPECT_TRUE(runUntil([&] { return !form->GetScriptProperty("outcome"); })) << "the old page is gone";
    EXPECT_EQ(server.requests.back().find("/aaa"), std::string::npos);
    CtWebFormRegistry::GetInstance().Clear();
}
