// Keeps a test, fuzz target or benchmark away from the developer's files and desktop.
#pragma once

#include <string>
#include <string_view>

namespace test {

// Makes a fresh temporary folder the current directory and the user's data folder, and removes it afterwards. It also
// hides the display, silences the sound device, turns message boxes off and forgets the latest assertion. Every test
// runs inside one.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::string m_previous;
    std::string m_folder;
};

// Gives this process, and the programs that it starts, an X display of their own for the rest of the test. Only the
// first call starts one.
void RequireDisplay();

// Paths below the repository, and below the build folder: "bin/" holds the programs, "data/" the converted data set.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

}  // namespace test
