// The numbers of the client's stages, as scripts know them too.
#pragma once

#include <cstdint>

namespace X7 {

// Only login, lobby and region have a stage class. Game-ending and quit end the program.
enum StageType : int32_t {
    STAGE_UNSPECIFIED,
    STAGE_LOGIN,
    STAGE_LOGINING,
    STAGE_LOBBY,
    STAGE_REGION,
    STAGE_GAME,
    STAGE_GAME_ENDING,
    STAGE_QUIT,
    STAGE_NUM,
};

}  // namespace X7
