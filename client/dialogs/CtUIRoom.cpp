#include "client/dialogs/CtUIRoom.h"

#include "client/dialogs/CtUIBank.h"
#include "client/dialogs/CtUIFriend.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIMarket.h"
#include "client/dialogs/CtUIPrivateChatDialog.h"
#include "client/dialogs/CtUIReward.h"
#include "client/ui/CtUIHorScrollMsg.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUISystemPrompt.h"
#include "client/ui/CtUIToolTip.h"
#include "client/ui/CtUIUpperFadeMsg.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

constexpr const char* kErrorTitle = "CtUIRoom::Initialize() Error!";
constexpr const char* kPlainErrorTitle = "CtUIRoom::Initialize() Error";

bool InitializeOrTell(CtUIDialog& dialog, const char* title, const char* failure) {
    if (dialog.Initialize()) return true;
    debug_out.DisplayMsg(true, GUtLogType::Error, title, "%s", failure);
    return false;
}

}  // namespace

CtUIRoom::CtUIRoom(CtUISystem& ui)
    : CtUIDialog(ui),
      m_pSystemPrompt(std::make_unique<CtUISystemPrompt>(ui)),
      m_pFriend(std::make_unique<CtUIFriend>(ui)),
      m_pToolTip(std::make_unique<CtUIToolTip>(ui)),
      m_pPrivateChat(std::make_unique<CtUIPrivateChatDialog>(ui)),
      m_pFadeMsg(std::make_unique<CtUIUpperFadeMsg>(ui)),
      m_pScrollMsg(std::make_unique<CtUIHorScrollMsg>(ui)),
      m_pItemBag(std::make_unique<CtUIItemBag>(ui)),
      m_pMarket(std::make_unique<CtUIMarket>(ui)),
      m_pReward(std::make_unique<CtUIReward>(ui)),
      m_pMail(std::make_unique<CtUIMail>(ui)),
      m_pBank(std::make_unique<CtUIBank>(ui)) {}

CtUIRoom::~CtUIRoom() = default;

CtUIRoom* CtUIRoom::Current() {
    const CtUISystem* ui = CtUISystem::GetInstance();
    return ui ? ui->GetUIRoom() : nullptr;
}

bool CtUIRoom::Initialize() {
    if (!InitializeOrTell(*m_pToolTip, kErrorTitle, "init tool tip failed")) return false;
    if (!m_pFriend->Initialize() || !m_pSystemPrompt->Initialize() || !m_pItemBag->Initialize()) return false;
    if (!m_pMarket->Initialize()) return false;

    const CtUISystem& ui = GetUISystem();
    if (!ui.FindFrame(nullptr, "Tool Frame") || !ui.FindFrame(nullptr, "Chat Frame")) return false;

    if (!m_pReward->Initialize()) return false;
    if (!InitializeOrTell(*m_pMail, kPlainErrorTitle, "load mail layout failed")) return false;
    if (!InitializeOrTell(*m_pBank, kErrorTitle, "load bank layout failed")) return false;
    if (!InitializeOrTell(*m_pFadeMsg, kPlainErrorTitle, "upper fade msg initalize failed")) return false;
    return InitializeOrTell(*m_pPrivateChat, kErrorTitle, "init private chat dialog failed!");
}

void CtUIRoom::Update() {
    m_pScrollMsg->Update();
    m_pFadeMsg->Update();
    m_pToolTip->AnimateStep();
}

}  // namespace X7
