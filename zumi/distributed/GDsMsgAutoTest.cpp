#include "zumi/distributed/GDsMsgAutoTest.h"

#include "zumi/Utility/GUtStopWatch.h"
#include "zumi/distributed/GDsSerializableFactory.h"

void AutoTest::MsgNewAndDelete() {
    constexpr int kRounds = 10220;
    const GUtSerialFactEntryT<MsgTestMsg> entry;
    const GUtStopWatch watch("GDsMsgNewAndDelete", true);
    for (int round = 0; round < kRounds; ++round) entry.CreateFrom(nullptr);
}
