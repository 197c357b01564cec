// Carries out the game masters' chat commands, and acknowledges petitions.
#pragma once

#include "devserver/DevServer.h"

namespace devserver {

class GMService : public Service {
public:
    explicit GMService(DevServer& server);

private:
    struct Outcome {
        bool done;
        GUtString text;
    };

    Outcome Execute(const Account& caller, int32_t command, const GUtString& arguments);
    Outcome Kick(const GUtString& playerName);

    DevServer& m_server;
};

}  // namespace devserver
