#include "serverframework/ESvTypes.h"

#include <iterator>

const char* ESvReasonText(ESvDisconnectReason reason) {
    static constexpr const char* kTexts[] = {"Disconnect..",         "ServerManager Not Found",
                                             "No Servive",           "Service Full",
                                             "Server Busy",          "Login Code Error",
                                             "Account not Found",    "Has Connect at Remote",
                                             "Duplicate Connection", "Entity Error",
                                             "Out of Billing",       "Service is Closed",
                                             "Out of Quota",         "Invalid Connection"};
    const auto index = static_cast<size_t>(reason);
    return index < std::size(kTexts) ? kTexts[index] : "Undefined";
}
