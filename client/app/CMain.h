// The client's main object: it applies the settings, starts the services that a client needs, and makes the client.
#pragma once

#include "serverframework/ESvWinMain.h"

class CMain : public ESvWinMain {
public:
    static constexpr const char* kSettingsScript = "globals.es";

    CMain();

    // Sets the main log's files and console echo as the options say.
    static void ApplyLogOptions();
    // After the settings have been loaded. On success gClient is ready to run, and ends with this object.
    bool StartClient(int argc, const char* const* argv, GMnStartup startup = {});
};
