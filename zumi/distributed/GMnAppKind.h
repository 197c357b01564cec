// The flavour of the application base. A program that includes this checks at start-up that the library agrees.
#pragma once

enum GMnAppFlavour { GMN_APP_FROM_RUN = 0, GMN_APP_FROM_DISTRIBUTED_APP = 1 };

// The flavour that the library was built with.
GMnAppFlavour GMnAppKind();
// Shows a box when that is not the caller's.
bool GMnCheckAppKind(GMnAppFlavour own = GMN_APP_FROM_DISTRIBUTED_APP);
void GMnAssertBox(const char* text, const char* caption);

inline const bool gAppKindMatches = GMnCheckAppKind();
