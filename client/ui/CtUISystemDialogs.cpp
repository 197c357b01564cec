// The dialogs that CtUISystem owns: which class fills each slot, and whether a second request replaces it.
#include "client/dialogs/CtUIBank.h"
#include "client/dialogs/CtUIChat.h"
#include "client/dialogs/CtUIFriend.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUILogin.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIMarket.h"
#include "client/dialogs/CtUIRegister.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/ui/CtUISystem.h"

namespace X7 {

template <class Dialog>
bool CtUISystem::Create(DialogSlot slot) {
    if (!m_aDialogs[slot]) m_aDialogs[slot] = std::make_unique<Dialog>(*this);
    m_aDialogs[slot]->Initialize();
    return true;
}

template <class Dialog>
bool CtUISystem::Replace(DialogSlot slot) {
    return Destroy(slot) && Create<Dialog>(slot);
}

template <class Dialog>
Dialog* CtUISystem::Get(DialogSlot slot) const {
    return static_cast<Dialog*>(m_aDialogs[slot].get());
}

bool CtUISystem::Destroy(DialogSlot slot) {
    m_aDialogs[slot].reset();
    return true;
}

bool CtUISystem::CreateUILogin() {
    return Create<CtUILogin>(kLogin);
}

CtUILogin* CtUISystem::GetUILogin() const {
    return Get<CtUILogin>(kLogin);
}

bool CtUISystem::CreateUIBank() {
    return Create<CtUIBank>(kBank);
}

CtUIBank* CtUISystem::GetUIBank() const {
    return Get<CtUIBank>(kBank);
}

bool CtUISystem::CreateUIItemBag() {
    return Replace<CtUIItemBag>(kItemBag);
}

CtUIItemBag* CtUISystem::GetUIItemBag() const {
    return Get<CtUIItemBag>(kItemBag);
}

bool CtUISystem::CreateUIMail() {
    return Replace<CtUIMail>(kMail);
}

CtUIMail* CtUISystem::GetUIMail() const {
    return Get<CtUIMail>(kMail);
}

bool CtUISystem::CreateUIFriend() {
    return Replace<CtUIFriend>(kFriend);
}

CtUIFriend* CtUISystem::GetUIFriend() const {
    return Get<CtUIFriend>(kFriend);
}

bool CtUISystem::CreateUIMarket() {
    return Replace<CtUIMarket>(kMarket);
}

CtUIMarket* CtUISystem::GetUIMarket() const {
    return Get<CtUIMarket>(kMarket);
}

bool CtUISystem::CreateUIRegister() {
    return Replace<CtUIRegister>(kRegister);
}

CtUIRegister* CtUISystem::GetUIRegister() const {
    return Get<CtUIRegister>(kRegister);
}

bool CtUISystem::CreateUIChat() {
    return Replace<CtUIChat>(kChat);
}

CtUIChat* CtUISystem::GetUIChat() const {
    return Get<CtUIChat>(kChat);
}

bool CtUISystem::CreateUIRoom() {
    return CreateUIChat() && (GetUIRoom() || Create<CtUIRoom>(kRoom));
}

CtUIRoom* CtUISystem::GetUIRoom() const {
    return Get<CtUIRoom>(kRoom);
}

}  // namespace X7
