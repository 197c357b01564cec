// The terminal that the program was started from. Texts are GBK. Colours and control codes go to a real terminal only,
// never into a redirected stream.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class TerminalColor { Default, Red, Yellow };

void WriteTerminal(std::string_view text);
void FlushTerminal();
void SetTerminalColor(TerminalColor color);
void SetTerminalTitle(std::string_view title);
void ClearTerminal();

bool HasTerminalInput();
// Waits for one byte of standard input; empty at its end.
std::optional<char> ReadTerminalByte();

bool RedirectStandardError(std::string_view path);

}  // namespace platform
