#include "tests/support/Sandbox.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtLog.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string g_display;

[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    std::exit(EXIT_FAILURE);
}

// Xvfb picks a free display and prints its number once it is ready.
std::string StartDisplay() {
    platform::Process server({.program = platform::FindProgram("Xvfb"),
                              .arguments = {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"},
                              .outputFile = "xvfb.out",
                              .endsWithParent = true});
    while (server.IsRunning()) {
        const std::string output = platform::ReadFile("xvfb.out").value_or("");
        for (std::string_view line : platform::gbk::Split(output, "\n")) {
            if (line.empty() || line.find_first_not_of("0123456789") != line.npos || !output.ends_with('\n')) continue;
            server.Detach();
            return ':' + std::string(line);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Fail("Xvfb did not start");
}

}  // namespace

Sandbox::Sandbox() : m_previous(fs::current_path()), m_folder(fs::temp_directory_path() / "tezro-XXXXXX") {
    if (!mkdtemp(m_folder.data())) Fail("cannot create a temporary folder");
    fs::current_path(m_folder);
    debug_out.CloseFiles();
    // A crash report would take an earlier test's assertion for its own.
    GUtClearLastAssertion();

    for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) setenv(name, m_folder.c_str(), true);
    setenv("TEZRO_INSTANCE", fs::path(m_folder).filename().c_str(), true);
    setenv("ALSOFT_DRIVERS", "null", true);
    // Each test that wants the display asks for it: one left from an earlier test would let the programs that this
    // one starts show real boxes and wait.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    platform::DisableMessageBoxes();
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_folder, ignored);
}

void RequireDisplay() {
    if (g_display.empty()) g_display = StartDisplay();
    setenv("DISPLAY", g_display.c_str(), true);
}

std::string SourcePath(std::string_view relative) {
    return platform::Utf8ToName(SOURCE_DIR "/").append(relative);
}

std::string BuildPath(std::string_view relative) {
    return platform::Utf8ToName(BUILD_DIR "/").append(relative);
}

}  // namespace test
