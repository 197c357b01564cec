#include "zumi/main/GMnVersion.h"

#include "platform/Text.h"

GUtString GMnVersion::ToString() const {
    return platform::Printf("%d.%d.%d.%d", m_iMajor, m_iMinor, m_iPatch, m_iBuild);
}

const char* GMnGetBuildDate() {
    return __DATE__;
}

const char* GMnGetBuildTime() {
    return __TIME__;
}
