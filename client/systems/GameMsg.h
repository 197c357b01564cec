// The base of the game systems' messages. A message lists its fields once, and one that is not read whole is dropped:
//
//     struct SampleMsg : GameMsg<SampleMsg, kGroup, 3> {
//         int32_t m_iAmount = 0;
//
//         bool Fields(GDsArchive& a) { return a.Int(m_iAmount, 32); }
//     };
#pragma once

#include "zumi/distributed/GDsMsg.h"

namespace X7 {

template <class Derived, int Group, int Index, GDsEncoding Encoding = GDsEncoding::Raw, class Base = GDsMsg>
using GameMsg = GDsMsgT<Derived, Group, Index, Encoding, Base>;

}  // namespace X7
