// The desktop's mouse settings.
#pragma once

#include <cstdint>

namespace platform {

// Linux desktops share no setting for it.
inline uint32_t GetDoubleClickTimeMs() {
    return 500;
}

}  // namespace platform
