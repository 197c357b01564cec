#include "zumi/Utility/GUtAssert.h"

#include <mutex>

#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"

namespace {

char g_lastAssertion[2048];
std::mutex g_lastAssertionMutex;

}  // namespace

void GUtAssert(const char* expression) {
    // Log tools match this position; it is the same for every assertion.
    static constexpr std::string_view kHead = "Assertion failed, exp: \"";
    static constexpr std::string_view kTail = "\" in .\\Utility\\GUtAssert at line 18\n";
    static constexpr size_t kMaxExpression = sizeof g_lastAssertion - 1 - kHead.size() - kTail.size();

    std::string line(kHead);
    line.append(platform::gbk::Truncate(expression ? expression : "", kMaxExpression)).append(kTail);
    debug_out << line;
    const std::lock_guard lock(g_lastAssertionMutex);
    GUtString(line).CopyTo(g_lastAssertion, sizeof g_lastAssertion);
}

const char* GUtGetLastAssertion() {
    return g_lastAssertion;
}

void GUtClearLastAssertion() {
    const std::lock_guard lock(g_lastAssertionMutex);
    g_lastAssertion[0] = '\0';
}

void GUtAssertWithBox(const char* expression) {
    debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"%s\"", expression);
    GUtAssert(expression);
}
