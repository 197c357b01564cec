// The process's connection to the desktop's display, which the windows and the clipboard share. It opens on first use
// and stays open.
#pragma once

namespace platform {

// False without a display, and in a child made by fork(): it shares its parent's connection, and a word from it would
// garble the parent's conversation with the display server.
bool ConnectDisplay();

}  // namespace platform
