// The system's own message box, for what must be said when the game's UI cannot. Texts are GBK.
#pragma once

#include <string_view>

namespace platform {

enum class BoxButtons { Ok, YesNoCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

// Waits for the answer. The text goes to standard error as well, followed by a line of its own when a display cannot
// show the box. Without a display, with boxes off, or when the box cannot be shown, the answer is Ok or No at once.
BoxAnswer ShowMessageBox(std::string_view title, std::string_view text, BoxButtons buttons = BoxButtons::Ok);

// For programs that nobody attends, such as tests and servers.
void DisableMessageBoxes();

bool HasDisplay();

}  // namespace platform
