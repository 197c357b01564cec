#include "zumi/Utility/GUtAssert.h"

#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"

void GUtAssert(const char* expression) {
    // Log tools match this position; it is the same for every assertion.
    static constexpr std::string_view kHead = "Assertion failed, exp: \"";
    static constexpr std::string_view kTail = "\" in .\\Utility\\GUtAssert at line 18\n";
    static constexpr size_t kMaxExpression = 2047 - kHead.size() - kTail.size();

    std::string line(kHead);
    line.append(platform::gbk::Truncate(expression ? expression : "", kMaxExpression)).append(kTail);
    debug_out << line;
}

void GUtAssertWithBox(const char* expression) {
    debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"%s\"", expression);
    GUtAssert(expression);
}
