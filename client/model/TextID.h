// The names of the rows of the table "text", by the part of the client that shows them. See TableText.h.
#pragma once

#include <cstdint>

namespace X7::TextID {

// Connecting and logging in.
enum : int32_t {
    LoggedInElsewhere = 2047,
    DisconnectedTitle = 2048,
    LogInAgain = 2049,
    Disconnected = 2053,
    LoggingIn = 2060,
    Connecting = 3031,
    Connected = 3034,
};

// Message boxes.
enum : int32_t {
    ButtonOk = 10601,
    ButtonCancel = 10602,
    ButtonYes = 10603,
    ButtonNo = 10604,
    ButtonAbort = 10605,
    ButtonGiveup = 10606,
    ButtonRetry = 10607,
    ButtonIgnore = 10608,
};

// Chat.
enum : int32_t {
    ChannelGeneral = 2010,
    ChannelRegion = 2011,
    ChannelDesk = 2012,
    ChannelSpeaker = 2013,
    ChatSystemSender = 11001,
    SpeakerPrefix = 11002,
    AnnouncementSender = 11003,
    AnnouncementPrefix = 11004,
    SpeakerNoItem = 11005,
    ChatTooFast = 11006,
    SpeakerFailed = 11007,
    SpeakerNoMoney = 11008,
    PrivateTitleMine = 11101,
    PrivateTitleOthers = 11102,
    PrivateHeaderMine = 11103,
    PrivateBodyToday = 11104,
    PrivateBodyEarlier = 11106,
    PrivateUnknownPlayer = 11107,
    PrivateOffline = 11108,
    PrivateBlacklisted = 11109,
    PrivateToSelf = 11110,
    PrivateTooFast = 11111,
    PrivateFailed = 11112,
    PrivateOpenSelf = 11113,
    PrivateHeaderPeer = 11114,
    PrivateRefused = 11116,
    ChatMuted = 20089,
};

// Friends.
enum : int32_t {
    // These stand before or after a name.
    FriendNamePrefix = 2064,
    FriendAddFailed = 2065,
    FriendAdded = 2066,
    FriendDeclined = 2067,
    FriendAlready = 2068,
    FriendAddedYou = 3030,
    FriendIsSelf = 3028,
};

// Mail.
enum : int32_t {
    MailEnterReceiver = 10801,
    MailEnterTitle = 10802,
    MailTitleTooLong = 10803,
    MailIsEmpty = 10804,
    MailContentTooLong = 10805,
    MailNeedsGMRight = 10806,
    MailItemNeedsGMRight = 10807,
    MailMoneyNeedsGMRight = 10808,
    MailNoGameMoney = 10809,
    MailUnknownReceiver = 10811,
    MailboxFull = 10812,
    MailSent = 10816,
    MailSendFailed = 10819,
    MailSystemPrefix = 10820,
    MailReadFailed = 10823,
    MailCollectFailed = 10828,
    MailToSelf = 10830,
    MailCollected = 10831,
    MailFee = 10832,
    MailLengthLimit = 10833,
    MailNeedsLevel = 10835,
    MailNeedsVIP = 10836,
    MailItemNeedsLevel = 10837,
    MailItemNeedsVIP = 10838,
    MailMoneyNeedsLevel = 10839,
    MailMoneyNeedsVIP = 10840,
    MailMoneyRange = 10842,
    MailExpiry = 10843,
    MailItemNotMailable = 10844,
    MailSend = 20034,
    MailCollect = 20037,
    MailSending = 20038,
    MailCollecting = 20039,
    MailItemMissing = 20090,
};

// The bank.
enum : int32_t {
    // Each of these four is followed by the texts of the next result codes.
    BankSaved = 10905,
    BankWithdrawn = 10918,
    BankTransferNoMoney = 10938,
    BankPasswordChanged = 10952,

    BankSaveFailed = 10912,
    BankEnterPassword = 10914,
    BankWithdrawFailed = 10926,
    BankEnterReceiver = 10927,
    BankRepeatReceiver = 10928,
    BankEnterTransferAmount = 10929,
    BankReceiversDiffer = 10931,
    BankTransferred = 10936,
    BankTransferFailed = 10946,
    BankEnterNewPassword = 10948,
    BankRepeatNewPassword = 10949,
    BankPasswordsDiffer = 10950,
    BankPasswordUnchanged = 10951,
    BankPasswordChangeFailed = 10954,
    BankTransferFee = 10955,
    BankEnterAmount = 10974,
    BankMoreThanCarried = 10978,
    BankSaveInGame = 20092,
};

// Items and the bag.
enum : int32_t {
    GoodsAddition = 10301,
    ItemDropQuestion = 10402,
    ItemUseFailed = 10403,
    ItemWrongApplication = 10405,
    ItemWrongGender = 10406,
    ItemWrongJob = 10407,
    ItemLevelTooLow = 10408,
    ItemConditionNotMet = 10411,
    AwardClaimed = 10414,
    AwardClaimFailed = 10415,
};

// The market.
enum : int32_t {
    MarketMoney = 2,
    MarketGameMoney = 3,
    MarketPage = 10103,
    MarketPrice = 10106,
    MarketTooLittle = 10107,
    MarketCannotPay = 10108,
    MarketBuyFailed = 10109,
    MarketBagFull = 10110,
    MarketNotOnSale = 10111,
    MarketLevelTooLow = 10112,
    MarketVIPOnly = 10113,
    MarketSoldOut = 10114,
    MarketLimitReached = 10115,
    MarketBought = 10116,
    MarketCombined = 10124,
    MarketNoIngredients = 10125,
    MarketInPocket = 10204,
    MarketRemaining = 10206,
    MarketBuy = 10207,
    MarketEnterNumber = 10209,
    MarketNumberOutOfRange = 10210,
    MarketNotEnoughMoney = 10211,
    MarketBuying = 10212,
    MarketCombine = 10213,
    MarketInGame = 20091,
};

// Regions and matches.
enum : int32_t {
    RegionConnectionLost = 2059,
    EnteringRegion = 2061,
    // Plus the number of the refusal.
    EnterRefusalBase = 3100,
};

}  // namespace X7::TextID
