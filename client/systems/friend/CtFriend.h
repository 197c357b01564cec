// One of the player's friends. The friend system replaces its records with every list, so keep one in a GUtWeak.
#pragma once

#include "client/systems/friend/FriendMessages.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

struct CtFriend : GUtWeakTarget {
    int32_t m_iPlayerID = 0;
    int32_t m_iKey = 0;
    GUtString m_strName;
    relation::FriendDetails m_details;
};

}  // namespace X7
