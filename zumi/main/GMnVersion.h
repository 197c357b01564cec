// The program's version, as the banner and the bug report print it.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtString.h"

struct GMnVersion {
    int32_t m_iMajor = 0;
    int32_t m_iMinor = 0;
    int32_t m_iPatch = 0;
    int32_t m_iBuild = 0;
    GUtString m_strComment;

    // "1.1.10.0"
    GUtString ToString() const;
};

// When the program was compiled: "Mar  5 2014" and "14:03:09".
const char* GMnGetBuildDate();
const char* GMnGetBuildTime();
