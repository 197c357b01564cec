// A self-test that logs how long it takes to make and delete messages.
#pragma once

#include "zumi/distributed/GDsMsg.h"

namespace AutoTest {

struct MsgTestMsg : GDsMsgT<MsgTestMsg, 0, 0> {};

void MsgNewAndDelete();

}  // namespace AutoTest
