// The player's bank account. It checks a request against the bank table and the last known balance before it sends it,
// and turns the answers into message boxes. The carried money is the player's own, and changes only through the server.
#pragma once

#include "client/systems/SubSystem.h"
#include "client/systems/bank/BankMessages.h"

namespace X7 {

class CtUIBank;

class BankSystem : public SubSystem {
public:
    static constexpr int kSystemID = bank::kBankGroup;

    GUtString GetName() const override { return "BankSystem"; }
    int GetID() const override { return kSystemID; }
};

namespace bank {

class CtBankSystem : public BankSystem {
public:
    bool RegisterMsgFactories() override;

    // True when the request was sent. Its OK button then stays disabled until the answer.
    bool Save(int32_t money, int32_t gameMoney);
    bool Withdraw(int32_t money, int32_t gameMoney, std::string_view password);
    bool Transfer(const GUtString& receiver, int32_t money, int32_t gameMoney, std::string_view password);
    bool ChangePassword(std::string_view oldPassword, std::string_view newPassword);
    bool RequestBankInfo();

    static GUtString HashPassword(std::string_view password);
    CtUIBank* GetBankDialog() const;

private:
    using ButtonSwitch = void (CtUIBank::*)(bool);

    bool _Request(GDsMsg& msg, ButtonSwitch button);
    void _Enable(ButtonSwitch button, bool enable) const;

    void OnRecvRgSaveResult(const BANKMSG_CC_SAVE_RESULT& msg);
    void OnRecvRgWithdrawResult(const BANKMSG_CC_WITHDRAW_RESULT& msg);
    void OnRecvRgTransferResult(const BANKMSG_CC_TRANSFER_RESULT& msg);
    void OnRecvRgChangePswResult(const BANKMSG_CC_CHANGEPSW_RESULT& msg);
    void OnRecvRgBankInfoResult(const BANKMSG_CC_BANKINFO_RESULT& msg);

    Amounts m_balance;
};

}  // namespace bank
}  // namespace X7
