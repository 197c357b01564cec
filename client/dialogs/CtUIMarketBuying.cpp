// The market's two small windows: settling up for a number of pieces, and combining one piece from ingredients.
#include <optional>

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIMarket.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/market/CtMarketSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetBinder.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

using namespace market;

namespace {

constexpr const char* kLackingTag = "[898989]";
constexpr const char* kTooFewTag = "[C1B152]";
constexpr const char* kEnoughTag = "[64D835]";

void Tell(int32_t textID) {
    ShowNoticeBox(TableText(textID), "  提示"_gbk);
}

int32_t TextOfRefusal(BuyResult result) {
    switch (result) {
        case BuyResult::BagFull: return TextID::MarketBagFull;
        case BuyResult::NotEnoughMoney: return TextID::MarketCannotPay;
        case BuyResult::NotEnoughIngredients: return TextID::MarketNoIngredients;
        case BuyResult::NotOnSale: return TextID::MarketNotOnSale;
        case BuyResult::LevelTooLow: return TextID::MarketLevelTooLow;
        case BuyResult::VIPOnly: return TextID::MarketVIPOnly;
        case BuyResult::SoldOut: return TextID::MarketSoldOut;
        case BuyResult::LimitReached: return TextID::MarketLimitReached;
        case BuyResult::InGame: return TextID::MarketInGame;
        default: return TextID::MarketBuyFailed;
    }
}

// Large prices are written in tens of thousands.
std::string PriceText(int32_t price) {
    constexpr int32_t kMyriad = 10000;
    const int32_t myriads = price / kMyriad;
    const int32_t rest = price % kMyriad;
    if (myriads < 1) return std::to_string(rest);
    return std::to_string(myriads) + "万"_gbk + (rest < 1 ? "" : std::to_string(rest));
}

int32_t MoneyFor(const GoodsInfo& goods, const Player& player) {
    return goods.GetMoneyType() == kPaidInMoney ? player.GetMoney() : player.GetGameMoney();
}

// Empty unless it is a whole number. However long it is, it reads as at most one beyond the largest buy number.
std::optional<int32_t> ReadBuyNum(const String& text) {
    std::string_view digits = text;
    const bool isNegative = digits.starts_with('-');
    digits.remove_prefix(isNegative);
    if (digits.empty() || !text.IsInteger()) return std::nullopt;
    int32_t number = 0;
    for (const char digit : digits) number = std::min(number * 10 + (digit - '0'), CtUIMarket::kMaxBuyNum + 1);
    return isNegative ? -number : number;
}

// Null, with a line in the log, when the catalogue lacks something that a window needs.
const item::ItemDetailInfo* FindProduct(const GoodsInfo& goods, const GoodsInfo::Records& price, const char* title) {
    const auto* product = goods.GetItems().empty() ? nullptr : item::FindItemInfo(goods.GetItems().front().first);
    if (product && !price.empty()) return product;
    debug_out.Error(title, "goods<%d> has no %s", goods.GetID(), product ? "price" : "known item");
    return nullptr;
}

}  // namespace

void CtUIMarket::ProductPane::Bind(const Binder& window) {
    name = window.Find<UILabel>("DestGoods_Info_Name");
    description = window.Find<UITextArea>("DestGoods_Info");
}

void CtUIMarket::ProductPane::Show(const item::ItemDetailInfo& product) const {
    SetWidgetText(name, product.m_strName);
    if (description) ShowDescription(*description, product.m_strDescription);
}

void CtUIMarket::BindSettleUp(Binder& bind) {
    m_settleUp.frame = bind.RequireTop<UIFrame>("Settle_Up_Frame");
    Binder window = bind.Under(m_settleUp.frame).Within<UIWindow>("Settle_Up_Window");
    m_settleUp.window = window.GetWidget();
    bind.OnKey(m_settleUp.frame, ConsumeAllKeys);
    bind.OnKey(m_settleUp.window, ConsumeAllKeys);
    if (m_settleUp.frame) m_settleUp.frame->SetReceivesEvents(true);
    ShowSettleUp(false);

    m_settleUp.image = window.Require<UIPicture>("Goods_Img");
    m_settleUp.title = window.Require<UILabel>("Goods_Title");
    m_settleUp.number = window.Check(window.Input("Buy_Num", &CtUIMarket::OnBuyNumChar));
    window.OnKey(m_settleUp.number, &CtUIMarket::OnBuyNumKey);
    m_settleUp.price = window.Require<UILabel>("Price_Explain");
    m_settleUp.pocketTitle = window.Require<UILabel>("Money_In_Pocket_Title");
    m_settleUp.remainTitle = window.Require<UILabel>("Remain_Money_Title");
    m_settleUp.pocket = window.Require<UILabel>("Money_In_Pocket");
    m_settleUp.total = window.Require<UILabel>("Total_Price");
    m_settleUp.remain = window.Require<UILabel>("Remain_Money");
    m_settleUp.product.Bind(window);

    for (const char* name : {"Close_Button", "Btn_Cancel"}) {
        window.Check(
            window.Click(name, std::bind_front(&CtUIMarket::ShowSettleUp, this, false), ClickRule::AnyButRight));
    }
    m_settleUp.confirm = window.Require<UIButton>("Btn_Confirm");
    window.OnKey(m_settleUp.confirm, [this](UIArea* button, Vector2i position, uint16_t key, bool pressed) {
        // The Tab that brings the focus here is released here too, and must not buy because the pointer rests on it.
        if (key != Key::Tab && IsClick(button, position, key, pressed, ClickRule::AnyButRight)) OnConfirmButton();
    });
    const auto stepOnPress = [this](int32_t step) {
        return [this, step](UIArea* button, Vector2i position, uint16_t key, bool pressed) {
            if (pressed && key != Key::MouseRight && button->GetRegion().Contains(position)) StepBuyNum(step);
        };
    };
    window.OnKey(window.Require<UIButton>("Btn_Reduce"), stepOnPress(-1));
    window.OnKey(window.Require<UIButton>("Btn_Add"), stepOnPress(1));
}

bool CtUIMarket::OpenSettleUp(const CtGoodsInfo* goods) {
    if (!IsActive() || !goods) return false;
    const CtMainPlayer* player = m_pMarketSystem->GetMainPlayer();
    const item::ItemDetailInfo* product = FindProduct(*goods, goods->GetPrice(), "CtUIMarket::OpenSettleUp Error");
    if (!product || !GUtCheck(player, "pPlayer")) return false;
    ITexture* icon = LoadItemIcon(GetUISystem(), goods->GetIconName());
    if (!GUtCheck(icon, "pTexture")) return false;

    const GUtString currency =
        TableText(goods->GetMoneyType() == kPaidInMoney ? TextID::MarketMoney : TextID::MarketGameMoney);
    const int32_t money = MoneyFor(*goods, *player);
    if (m_settleUp.image) m_settleUp.image->SetTexture(icon);
    SetWidgetText(m_settleUp.title, goods->GetTitle());
    SetWidgetText(m_settleUp.pocketTitle, TableText(TextID::MarketInPocket, currency));
    SetWidgetText(m_settleUp.remainTitle, TableText(TextID::MarketRemaining, currency));
    SetWidgetText(m_settleUp.price,
                  TableText(TextID::MarketPrice, PriceText(goods->GetPrice().front().second), currency));
    SetWidgetText(m_settleUp.pocket, std::to_string(money));
    SetWidgetText(m_settleUp.number, "1");
    ShowTotals(*goods, money, 1);
    m_settleUp.product.Show(*product);
    m_iSelectedGoods = goods->GetID();
    ShowSettleUp(true);
    return true;
}

void CtUIMarket::ShowSettleUp(bool show) {
    SetShown(m_settleUp.window, show);
    if (!show) {
        SetShown(m_settleUp.frame, false);
        m_iSelectedGoods = kNone;
        return;
    }
    if (!m_settleUp.frame || !m_settleUp.window || !m_settleUp.number) return;
    SetWidgetText(m_settleUp.confirm, TableText(TextID::MarketBuy));
    SetUsable(m_settleUp.confirm, true);

    m_settleUp.window->UpdateLayout();
    UIRegion& region = m_settleUp.window->GetRegion();
    const Vector2i screen = GetUISystem().GetScreenSize();
    const Vector2i corner{(screen.x - region.GetWidth()) / 2, (screen.y - region.GetHeight()) / 2};
    const float x = static_cast<float>(corner.x) - region.GetLeftAnchor().absolute;
    const float y = static_cast<float>(corner.y) - region.GetTopAnchor().absolute;
    region.Adjust(x, y, x, y);

    m_settleUp.frame->SetReceivesEvents(true);
    ShowInFront(m_settleUp.frame);
    // Left with the buy button, any key would count as another click on it and start the purchase over.
    m_settleUp.number->SetKeyboardFocus();
    m_settleUp.number->SelectText(1, 1);
}

void CtUIMarket::ShowTotals(const CtGoodsInfo& goods, int32_t money, int32_t count) {
    const int64_t total = int64_t{count} * goods.GetPrice().front().second;
    m_bAffordable = total <= money;
    SetWidgetText(m_settleUp.total, std::to_string(total));
    if (!m_settleUp.remain) return;
    m_settleUp.remain->SetColor(m_bAffordable ? Color3f(1, 1, 1) : Color3f(1, 0, 0));
    m_settleUp.remain->SetText(m_bAffordable ? String(std::to_string(money - total))
                                             : String(TableText(TextID::MarketTooLittle)));
}

bool CtUIMarket::ChangeBuyNum() {
    m_bAffordable = false;
    if (!IsActive()) return false;
    const CtMainPlayer* player = m_pMarketSystem->GetMainPlayer();
    const CtGoodsInfo* goods = FindGoods(m_iSelectedGoods);
    if (!GUtCheck(player, "pPlayer") || !GUtCheck(goods && !goods->GetPrice().empty(), "pGoodsInfo")) return false;

    const int32_t money = MoneyFor(*goods, *player);
    const String text = GetWidgetText(m_settleUp.number);
    if (text.IsEmpty()) {
        SetWidgetText(m_settleUp.total, "0");
        SetWidgetText(m_settleUp.remain, std::to_string(money));
        return true;
    }
    const std::optional<int32_t> typed = ReadBuyNum(text);
    if (!typed) {
        const std::string complaint = "非法字符，只能输入数字"_gbk;
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "CtUIMarket::ChangeBuyNum Error", "%s", complaint.c_str());
        return false;
    }
    const int32_t count = std::clamp(*typed, 0, kMaxBuyNum);
    if (count != *typed) SetWidgetText(m_settleUp.number, std::to_string(count));
    ShowTotals(*goods, money, count);
    return true;
}

// The input asks before it takes a character, and calls again afterwards.
bool CtUIMarket::OnBuyNumChar(UIArea* input, char16_t character) {
    if (!AcceptDigitsOnly(input, character)) return false;
    ChangeBuyNum();
    return true;
}

// Deleting, cutting and pasting are all keys.
void CtUIMarket::OnBuyNumKey(UIArea*, Vector2i, uint16_t key, bool pressed) {
    if (pressed && !IsMouseCode(key)) ChangeBuyNum();
}

void CtUIMarket::StepBuyNum(int32_t step) {
    const int32_t count = ReadBuyNum(GetWidgetText(m_settleUp.number)).value_or(kNone);
    SetWidgetText(m_settleUp.number, std::to_string(count < 0 ? 1 : count + step));
    ChangeBuyNum();
}

void CtUIMarket::OnConfirmButton() {
    const std::optional<int32_t> count = ReadBuyNum(GetWidgetText(m_settleUp.number));
    if (!count) return Tell(TextID::MarketEnterNumber);
    // The player's money may have changed since the last edit.
    if (!ChangeBuyNum()) return;
    if (!m_bAffordable) return Tell(TextID::MarketNotEnoughMoney);
    if (*count < 1 || *count > kMaxBuyNum) return Tell(TextID::MarketNumberOutOfRange);

    BuyGoods(m_iSelectedGoods, *count);
    SetUsable(m_settleUp.confirm, false);
    SetWidgetText(m_settleUp.confirm, TableText(TextID::MarketBuying));
}

void CtUIMarket::BuyGoods(int32_t goodsID, int32_t amount) {
    if (goodsID < 0 || !std::in_range<uint8_t>(amount)) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "CtUIMarket::BuyGoods Error!", "goods<%d> amount:%d", goodsID,
                             amount);
    } else if (m_pMarketSystem) {
        m_pMarketSystem->Buy(goodsID, static_cast<uint8_t>(amount));
    }
}

void CtUIMarket::OnRecvBuyResult(BuyResult result, int32_t goodsID, int32_t count) {
    if (result != BuyResult::Bought && result != BuyResult::Combined) return Tell(TextOfRefusal(result));
    const CtGoodsInfo* goods = FindGoods(goodsID);
    if (!goods) return;
    const bool isBought = result == BuyResult::Bought;
    X7_UpperFadeMsg(TableText(isBought ? TextID::MarketBought : TextID::MarketCombined, count, goods->GetTitle()));
    if (!isBought) return;
    UpdateMoney();
    ShowSettleUp(false);
}

void CtUIMarket::BindCombine(Binder& bind) {
    m_combine.frame = bind.RequireTop<UIFrame>("Combin_Frame");
    Binder window = bind.Under(m_combine.frame).Within<UIWindow>("Market_Combin");
    bind.OnKey(m_combine.frame, ConsumeAllKeys);
    bind.OnKey(window.GetWidget(), ConsumeAllKeys);
    const auto close = std::bind_front(&CtUIMarket::ShowCombineFrame, this, false);
    window.Check(window.Click("Close_Button", close, ClickRule::LeftOrEnter));
    m_combine.combine = window.Check(window.Click("Btn_Combin", &CtUIMarket::OnCombineButton, ClickRule::LeftOrEnter));

    for (int number = 1; IngredientRow & row : m_combine.ingredients) {
        row.image = window.Require<UIPicture>(String::Formatted("Goods_Img%d", number));
        row.name = window.Require<UILabel>(String::Formatted("Goods_Name%d", number));
        row.number = window.Require<UILabel>(String::Formatted("Goods_Num%d", number));
        ++number;
    }
    m_combine.image = window.Require<UIPicture>("DestGoods_Img");
    m_combine.name = window.Require<UILabel>("DestGoods_Name");
    m_combine.product.Bind(window);
}

void CtUIMarket::IngredientRow::Show(bool show) const {
    SetShown(image, show);
    SetShown(name, show);
    SetShown(number, show);
}

bool CtUIMarket::OpenCombine(const CtGoodsInfo* goods) {
    constexpr const char* kTitle = "CtUIMarket::OpenCombine Error";
    if (!IsActive() || !goods) return false;
    const CtMainPlayer* player = m_pMarketSystem->GetMainPlayer();
    if (!GUtCheck(player, "pPlayer")) return false;
    const GoodsInfo::Records& ingredients = player->IsVIP() ? goods->GetSalePrice() : goods->GetPrice();
    const item::ItemDetailInfo* product = FindProduct(*goods, ingredients, kTitle);
    if (!product) return false;

    for (const IngredientRow& row : m_combine.ingredients) row.Show(false);
    bool isEnough = true;
    for (size_t index = 0; index < ingredients.size(); ++index) {
        if (index < kMaxIngredients && ShowIngredient(m_combine.ingredients[index], ingredients[index], isEnough))
            continue;
        debug_out.Error(kTitle, "ingredient %zu of goods<%d> cannot be shown", index + 1, goods->GetID());
        return false;
    }
    if (m_combine.image) m_combine.image->SetTexture(LoadItemIcon(GetUISystem(), goods->GetIconName()));
    SetWidgetText(m_combine.name, product->m_strName);
    m_combine.product.Show(*product);
    SetUsable(m_combine.combine, isEnough);
    m_iSelectedGoods = goods->GetID();
    ShowCombineFrame(true);
    return true;
}

bool CtUIMarket::ShowIngredient(const IngredientRow& row, IntPair ingredient, bool& isEnough) {
    const auto [tid, needed] = ingredient;
    const item::ItemDetailInfo* info = item::FindItemInfo(tid);
    if (!info) return false;
    const auto* items = gClient->FindSystem<item::CtItemSystem>();
    // Only the first stack counts.
    const item::ItemData* stack = items ? items->FindItemByTID(tid) : nullptr;
    const int32_t owned = stack ? stack->m_iCount : 0;
    const bool suffices = owned != 0 && owned >= needed;
    isEnough &= suffices;

    const char* tag = suffices ? kEnoughTag : owned == 0 ? kLackingTag : kTooFewTag;
    if (row.image) row.image->SetTexture(LoadItemIcon(GetUISystem(), info->m_strIcon));
    SetWidgetText(row.name, info->m_strName);
    SetWidgetText(row.number, String::Formatted("%s%d/%d", tag, owned, needed));
    row.Show(true);
    return true;
}

void CtUIMarket::ShowCombineFrame(bool show) {
    show ? ShowInFront(m_combine.frame) : SetShown(m_combine.frame, false);
}

void CtUIMarket::OnCombineButton() {
    BuyGoods(m_iSelectedGoods, 1);
    SetUsable(m_combine.combine, false);
    ShowCombineFrame(false);
}

}  // namespace X7
