#include "zumi/sync/GScMessages.h"

#include <iterator>

const char* GScMsgSwitchSyncRoleFailRslt::GetErrorText(int errorCode) {
    // By GScBase::SwitchFailure.
    static constexpr const char* kTexts[] = {
        "Unspecified error !",
        "Start from owner waiting timeout !",
        "SyncRole Stub not found when switch SyncRole !",
        "Connect Stub not found when switch SyncRole !",
        "Can't find SyncObj when switch SyncRole !",
        "Sent to a Proxy but it's not !",
        "Sent to a Owner but it's not !",
    };
    return errorCode >= 0 && errorCode < std::ssize(kTexts) ? kTexts[errorCode] : "Unnamed error !";
}
