#include "zumi/distributed/GDsSystemMsgs.h"

bool GDsMsgRouteMsg::SerializeFrom(GUtStream& stream) {
    GetReadStream()->SetBufferSize((GetReadSize() + 7) / 8);
    return GDsMStreamMsg::SerializeFrom(stream);
}

GDsSystemMsgFactory::GDsSystemMsgFactory() {
    SetRegistryRange(GDS_SYSTEM_MSG_TYPE, GDS_SYSTEM_MSG_TYPE, ID_OF_GDsMsgStubConnected, GDS_MAX_MSG_ID);
    Register<GDsMsgStubConnected, GDsMsgStubDisconnected, GDsMsgPingMsg, GDsMsgNetErrorMsg, GDsMsgRouteMsg,
             GDsMsgStubConnectChecking, GDsMsgStubConnectSetting, GDsMsgVirStubConnect, GDsMsgVirStubAcceptConnect,
             GDsMsgStubDisconnect>();
}
