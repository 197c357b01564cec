#include "platform/Terminal.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace platform {
namespace {

void WriteControl(std::string_view code) {
    if (isatty(STDOUT_FILENO)) WriteTerminal(code);
}

}  // namespace

void WriteTerminal(std::string_view text) {
    const std::string utf8 = GbkToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void FlushTerminal() {
    std::fflush(stdout);
}

void SetTerminalColor(TerminalColor color) {
    static constexpr const char* kCodes[] = {"\033[0m", "\033[31m", "\033[33m"};
    WriteControl(kCodes[static_cast<int>(color)]);
}

void SetTerminalTitle(std::string_view title) {
    WriteControl("\033]0;" + std::string(title) + '\a');
}

void ClearTerminal() {
    WriteControl("\033[2J\033[H");
}

bool HasTerminalInput() {
    int waiting = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting > 0;
}

std::optional<char> ReadTerminalByte() {
    char byte;
    if (read(STDIN_FILENO, &byte, 1) != 1) return std::nullopt;
    return byte;
}

bool RedirectStandardError(std::string_view path) {
    const int file = open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool redirected = dup2(file, STDERR_FILENO) >= 0;
    close(file);
    return redirected;
}

}  // namespace platform
