#include "platform/Display.h"

#include <SDL.h>
#include <unistd.h>

#include "platform/MessageBox.h"

namespace platform {
namespace {

pid_t g_owner = 0;

}  // namespace

bool ConnectDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (g_owner == getpid()) return true;
        SDL_SetError("the display belongs to the parent process");
        return false;
    }
    if (!HasDisplay()) {
        SDL_SetError("there is no display");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    g_owner = getpid();
    return true;
}

}  // namespace platform
