// The main object of a framework program.
#pragma once

#include "zumi/main/GMnWinMain.h"

// The framework comes in three flavours, of which only the first fits a client. One library serves the whole program,
// so the compiler can check that.
enum class ESvFlavour { Normal, GamebaseSA, CellServerSA };
inline constexpr ESvFlavour kESvFlavour = ESvFlavour::Normal;
static_assert(kESvFlavour == ESvFlavour::Normal, "Version Error");

class ESvWinMain : public GMnWinMain {
public:
    using GMnWinMain::GMnWinMain;
};
