#include "devserver/DevServer.h"
#include "devserver/services/BankService.h"
#include "devserver/services/FriendService.h"

namespace devserver {

void AddServices(DevServer& server) {
    // A service comes after those that its constructor uses.
    server.AddService<BankService>();
    server.AddService<FriendService>();
}

}  // namespace devserver
