#include "devserver/DevServer.h"
#include "devserver/services/BankService.h"
#include "devserver/services/ChatService.h"
#include "devserver/services/FriendService.h"
#include "devserver/services/GMService.h"
#include "devserver/services/ItemService.h"
#include "devserver/services/MailService.h"
#include "devserver/services/MarketService.h"
#include "devserver/services/MatchService.h"

namespace devserver {

void AddServices(DevServer& server) {
    // A service comes after those that its constructor uses.
    server.AddService<BankService>();
    server.AddService<FriendService>();
    server.AddService<ItemService>();
    server.AddService<MatchService>();
    server.AddService<MailService>();
    server.AddService<MarketService>();
    server.AddService<ChatService>();
    server.AddService<GMService>();
}

}  // namespace devserver
