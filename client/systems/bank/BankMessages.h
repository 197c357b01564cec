// The messages of the bank, and the rules that both of its ends apply. A password travels as its hash.
#pragma once

#include <algorithm>
#include <cmath>

#include "client/systems/GameMsg.h"

namespace X7::bank {

inline constexpr int kBankGroup = 9;

enum class SaveResult : uint8_t { Done, NoMoney, NoGameMoney, BadMoney, BadGameMoney, LevelTooLow, Full, InGame };
enum class WithdrawResult : uint8_t {
    Done,
    NoMoney,
    NoGameMoney,
    BadMoney,
    BadGameMoney,
    WrongPassword,
    LevelTooLow,
    PurseFull,
};
enum class TransferResult : uint8_t {
    Done,
    NoMoney,
    NoGameMoney,
    BadMoney,
    NoReceiver,
    ToSelf,
    WrongPassword,
    LevelTooLow,
    NoRight,
    Failed,
};
enum class ChangePasswordResult : uint8_t { Done, WrongPassword };

// The servers round the product to a float before the floor: 0.01 of 100 is 1, where a double would make it 0.
inline int64_t TransferFee(float rate, int32_t amount) {
    constexpr double kBeyondAnyBalance = 1e15;
    const double fee = std::floor(static_cast<float>(double{rate} * amount));
    return std::isnan(fee) ? 0 : static_cast<int64_t>(std::clamp(fee, -kBeyondAnyBalance, kBeyondAnyBalance));
}

struct Amounts {
    int32_t m_iMoney = 0;
    int32_t m_iGameMoney = 0;

    bool IsZero() const { return m_iMoney == 0 && m_iGameMoney == 0; }
    bool Fields(GDsArchive& a) { return a.Int(m_iMoney, 32) && a.Int(m_iGameMoney, 32); }
};

template <class Derived, int Index, class Result>
struct BankResultMsg : GameMsg<Derived, kBankGroup, Index> {
    Result m_eResult = Result::Done;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8); }
};

struct BANKMSG_CC_SAVE : GameMsg<BANKMSG_CC_SAVE, kBankGroup, 1> {
    Amounts m_amounts;

    bool Fields(GDsArchive& a) { return a.Record(m_amounts); }
};

struct BANKMSG_CC_SAVE_RESULT : BankResultMsg<BANKMSG_CC_SAVE_RESULT, 2, SaveResult> {};

struct BANKMSG_CC_WITHDRAW : GameMsg<BANKMSG_CC_WITHDRAW, kBankGroup, 3> {
    Amounts m_amounts;
    GUtString m_strPasswordHash;

    bool Fields(GDsArchive& a) { return a.Record(m_amounts) && a.String(m_strPasswordHash); }
};

struct BANKMSG_CC_WITHDRAW_RESULT : BankResultMsg<BANKMSG_CC_WITHDRAW_RESULT, 4, WithdrawResult> {};

struct BANKMSG_CC_TRANSFER : GameMsg<BANKMSG_CC_TRANSFER, kBankGroup, 5> {
    GUtString m_strReceiver;
    // Without the fees.
    Amounts m_amounts;
    GUtString m_strPasswordHash;

    bool Fields(GDsArchive& a) { return a.String(m_strReceiver) && a.Record(m_amounts) && a.String(m_strPasswordHash); }
};

// The receiver hears of a success too.
struct BANKMSG_CC_TRANSFER_RESULT : BankResultMsg<BANKMSG_CC_TRANSFER_RESULT, 6, TransferResult> {
    GUtString m_strSender;
    GUtString m_strReceiver;
    Amounts m_amounts;

    bool Fields(GDsArchive& a) {
        return BankResultMsg::Fields(a) && a.String(m_strSender) && a.String(m_strReceiver) && a.Record(m_amounts);
    }
};

struct BANKMSG_CC_CHANGEPSW : GameMsg<BANKMSG_CC_CHANGEPSW, kBankGroup, 7> {
    GUtString m_strOldHash;
    GUtString m_strNewHash;

    bool Fields(GDsArchive& a) { return a.String(m_strOldHash) && a.String(m_strNewHash); }
};

struct BANKMSG_CC_CHANGEPSW_RESULT : BankResultMsg<BANKMSG_CC_CHANGEPSW_RESULT, 8, ChangePasswordResult> {};

struct BANKMSG_CC_REQUEST_BANKINFO : GameMsg<BANKMSG_CC_REQUEST_BANKINFO, kBankGroup, 9> {
    bool Fields(GDsArchive&) { return true; }
};

struct BANKMSG_CC_BANKINFO_RESULT : GameMsg<BANKMSG_CC_BANKINFO_RESULT, kBankGroup, 10> {
    Amounts m_balance;

    bool Fields(GDsArchive& a) { return a.Record(m_balance); }
};

}  // namespace X7::bank
