// The base of every framework system, and the three bases that fix a game system's identity on the network.
#pragma once

#include "zumi/distributed/GDsSystem.h"

class ESvSystem : public GDsSystem {};

class ESvChChatSystem : public ESvSystem {
public:
    static constexpr int kSystemID = 105;

    GUtString GetName() const override { return "ChatSystem"; }
    int GetID() const override { return kSystemID; }
    bool RegisterMsgFactories() override { return true; }
};

class ESvFrFriendSystem : public ESvSystem {
public:
    static constexpr int kSystemID = 106;

    GUtString GetName() const override { return "FriendSystem"; }
    int GetID() const override { return kSystemID; }
    bool RegisterMsgFactories() override { return true; }
};

class ESvGMSystem : public ESvSystem {
public:
    static constexpr int kSystemID = 112;

    GUtString GetName() const override { return "GMSystem"; }
    int GetID() const override { return kSystemID; }
    bool RegisterMsgFactories() override { return true; }
};
