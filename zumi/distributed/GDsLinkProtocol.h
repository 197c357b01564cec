// What a transport link runs over.
#pragma once

enum GDsLinkProtocol : int {
    GDSLINKPROTOCOL_TCP = 1,
    // Refused: no link runs over UDP alone.
    GDSLINKPROTOCOL_UDP = 2,
    // TCP, with a UDP path beside it for what needs no guarantee.
    GDSLINKPROTOCOL_TWIN = 3,
};
