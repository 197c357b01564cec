#include "zumi/distributed/GMnAppKind.h"

#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtSystem.h"

GMnAppFlavour GMnAppKind() {
    return GMN_APP_FROM_DISTRIBUTED_APP;
}

bool GMnCheckAppKind(GMnAppFlavour own) {
    if (own == GMnAppKind()) return true;
    GUtString text;
    text.Format("GMnApp now is inheritance from %s,  Please Check define(LINK_ZUMI_NETWORK) in Project Property.",
                GMnAppKind() == GMN_APP_FROM_RUN ? "GUtRun" : "GDsApp");
    GMnAssertBox(text.c_str(), "Version Error");
    return false;
}

void GMnAssertBox(const char* text, const char* caption) {
    GUtMessageBox(text, caption);
    GUtAssert("0");
}
