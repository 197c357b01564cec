#include "client/dialogs/CtUIMarket.h"

#include <cstdio>

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIMarketDescPannel.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/market/CtMarketSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

using namespace market;

namespace {

constexpr int32_t kCombiningPosition = 3;
constexpr int kRechargeUrl = 1;
constexpr int kSellInfoLines = 4;

// In pixels.
constexpr float kTabGap = 4;
constexpr float kColumnGap = 2;
constexpr float kRowGap = 36;
constexpr float kTooltipOverlap = 2;

// The cell that a button is a child of, by that cell's name.
struct CellName {
    explicit CellName(const UIArea& button) : name(button.GetParent() ? button.GetParent()->GetName() : String()) {
        std::sscanf(name.c_str(), "Show_Cell_%3d_%3d", &row, &column);
    }
    int32_t GetIndex() const { return row * CtUIMarket::kColumns + column; }

    String name;
    int32_t row = CtUIMarket::kNone;
    int32_t column = CtUIMarket::kNone;
};

void ShowMark(UIPicture& picture, std::string_view iconName) {
    ITexture* texture = LoadItemIcon(picture.GetRoot(), iconName);
    if (!texture) return;
    picture.SetTexture(texture);
    picture.Show();
}

}  // namespace

struct CtUIMarket::TabKind {
    const char* model;
    const char* caption;
    int32_t count;
    void (CtUIMarket::*onClick)(int32_t position);
    // The texts of the assertions.
    const char* positionIsValid;
    const char* buttonExists;
};

const CtUIMarket::TabKind CtUIMarket::kMainTabs = {
    .model = "Main_Category",
    .caption = "Main",
    .count = MAX_MAIN_CATEGORY_SHOW_NUM,
    .onClick = &CtUIMarket::OnMainCategoryButton,
    .positionIsValid = "iLocationID>=0 && iLocationID<MAX_MAIN_CATEGORY_SHOW_NUM",
    .buttonExists = "pBtnLocalCategory",
};

const CtUIMarket::TabKind CtUIMarket::kSubTabs = {
    .model = "Sub_Category",
    .caption = "Sub",
    .count = MAX_SUB_CATEGORY_SHOW_NUM,
    .onClick = &CtUIMarket::OnSubCategoryButton,
    .positionIsValid = "iLocationID>=0 && iLocationID<MAX_SUB_CATEGORY_SHOW_NUM",
    .buttonExists = "pBtnLocalSubCategory",
};

int32_t CtUIMarket::Places::Get(int32_t place) const {
    const auto found = ids.find(place);
    return found == ids.end() ? kNone : found->second;
}

int32_t CtUIMarket::Places::PlaceOf(int32_t id) const {
    const auto found = std::ranges::find_if(ids, [id](const auto& entry) { return entry.second == id; });
    return found == ids.end() ? kNone : found->first;
}

void CtUIMarket::TabRow::Clear() {
    shelves = {};
    for (UIButton* button : buttons) SetShown(button, false);
}

void CtUIMarket::TabRow::Add(const TabKind& kind, const CtCategoryInfo& category) {
    const int32_t position = category.GetPosition();
    if (!GUtCheck(position >= 0 && position < kind.count, kind.positionIsValid)) return;
    UIButton* button = buttons[position];
    if (!GUtCheck(button, kind.buttonExists)) return;
    button->SetText(category.GetTitle());
    SetUsable(button, true);
    button->Show();
    shelves.ids[position] = category.GetID();
}

void CtUIMarket::TabRow::Highlight() const {
    for (int32_t position = 0; UIButton * button : buttons) {
        const bool isCurrent = position++ == current;
        SetPressed(button, isCurrent);
        if (button) button->SetReceivesEvents(!isCurrent);
    }
}

CtUIMarket::CtUIMarket(CtUISystem& ui) : CtUIDialog(ui) {}
CtUIMarket::~CtUIMarket() = default;

CtUIMarket* CtUIMarket::GetCurrent() {
    const CtMarketSystem* system = gClient ? gClient->FindSystem<CtMarketSystem>() : nullptr;
    return system ? system->GetMarketDialog() : nullptr;
}

bool CtUIMarket::Initialize() {
    m_pMarketSystem = gClient ? gClient->FindSystem<CtMarketSystem>() : nullptr;
    if (!m_pMarketSystem || !m_pMarketSystem->InitMarketData()) return false;
    m_pMarketSystem->SetMarketDialog(this);

    Binder bind(*this, {.layout = "market", .window = "Market_Window"});
    m_pDescPannel = std::make_unique<CtUIMarketDescPannel>(&GetUISystem());
    bind.Check(m_pDescPannel->Initialize());
    SetShown(bind.GetWidget(), false);
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);

    const auto button = [&bind](const char* name, auto handler) {
        return bind.Check(bind.Click(name, handler, ClickRule::AnyButRight));
    };
    button("Close_Button", &CtUIMarket::HideWindow);
    button("Btn_Recharge", &CtUIMarket::OnRechargeButton);
    button("MyBag_Button", &CtUIMarket::OnMyBagButton);
    LayoutCategories(bind, kMainTabs, m_mainTabs);
    LayoutCategories(bind, kSubTabs, m_subTabs);
    LayoutShowCells(bind);
    m_pPrePageButton = button("Pre_Page", &CtUIMarket::OnPrePageButton);
    m_pNextPageButton = button("Next_Page", &CtUIMarket::OnNextPageButton);
    m_pPageLabel = bind.Require<UILabel>("Local_Page_Msg");
    m_pGameMoney = bind.Require<UILabel>("Gold_Money");
    m_pMoney = bind.Require<UILabel>("Remain_Money");
    m_cellGoods = {};
    m_iPage = 1;
    m_iShelf = kNone;
    BindSettleUp(bind);
    BindCombine(bind);
    if (!bind.Complete()) return false;

    m_pMarketSystem->OnGoodsListInitOK();
    return true;
}

template <class Widget>
Widget* CtUIMarket::CopyModel(Binder& bind, const Widget* model, const String& name) {
    Widget* copy = AddChild<Widget>(bind.GetWidget(), name);
    if (!bind.Check(GetUISystem().CopyUILayout(copy, model))) return nullptr;
    copy->Hide();
    return copy;
}

void CtUIMarket::LayoutCategories(Binder& bind, const TabKind& kind, TabRow& row) {
    row = {};
    UIButton* model = bind.Require<UIButton>(kind.model);
    for (int32_t position = 0; position < kind.count; ++position) {
        UIButton* tab = CopyModel(bind, model, String::Formatted("%s_%d", kind.model, position));
        if (!tab) return;
        const float shift = static_cast<float>(position) * (model->GetRegion().GetAbsoluteWidth() + kTabGap);
        tab->GetRegion().Adjust(shift, 0, shift, 0);
        tab->SetText(String::Formatted("%s_%d", kind.caption, position));
        bind.Click(tab, std::bind_front(kind.onClick, this, position), ClickRule::AnyButRight);
        row.buttons.emplace_back(tab);
    }
    model->Hide();
}

void CtUIMarket::LayoutShowCells(Binder& bind) {
    UIFrame* model = bind.Require<UIFrame>("Show_Cell");
    for (int32_t index = 0; index < kCellCount; ++index) {
        const int32_t row = index / kColumns;
        const int32_t column = index % kColumns;
        UIFrame* frame = CopyModel(bind, model, String::Formatted("Show_Cell_%d_%d", row, column));
        if (!frame) return;
        const UIRegion& first = model->GetRegion();
        const float width = first.GetAbsoluteWidth();
        const float height = first.GetAbsoluteHeight();
        frame->GetRegion().SetRect(first.GetLeftAnchor().absolute + static_cast<float>(column) * (width + kColumnGap),
                                   first.GetTopAnchor().absolute + static_cast<float>(row) * (height + kRowGap), width,
                                   height);
        m_aCells[index] = frame;

        Binder cell = bind.Under(frame);
        cell.OnKey(frame, ConsumeAllKeys);
        cell.OnKey(cell.Require<UIButton>("Btn_Buy"), &CtUIMarket::OnBuyButton);
        UIButton* image = cell.Require<UIButton>("Btn_Goods_Img_Back");
        cell.OnKey(image, &CtUIMarket::OnBuyButton);
        cell.OnTooltip(image, &CtUIMarket::OnGoodsDescTooltip);
    }
    model->Hide();
}

// The lobby's window outlives its stage.
bool CtUIMarket::IsActive() const {
    return IsReady() && m_pMarketSystem;
}

const CtGoodsInfo* CtUIMarket::FindGoods(int32_t goodsID) const {
    return IsActive() ? m_pMarketSystem->GetGoodsInfo(goodsID) : nullptr;
}

void CtUIMarket::ShowWindow(bool show) {
    show ? ShowWindowByIndex(0) : HideWindow();
}

void CtUIMarket::ShowWindowByIndex(int32_t mainPosition) {
    UpdateMoney();
    OpenAt(mainPosition);
}

void CtUIMarket::ShowCombining() {
    OpenAt(kCombiningPosition);
}

void CtUIMarket::OpenAt(int32_t mainPosition) {
    if (!IsActive()) return;
    m_pMarketSystem->OnSelectCategory(mainPosition, 0, 1);
    SetWindowShown(true);
}

void CtUIMarket::UpdateMoney() {
    const CtMainPlayer* player = IsActive() ? m_pMarketSystem->GetMainPlayer() : nullptr;
    if (!player) return;
    SetWidgetText(m_pGameMoney, String::Formatted("%d", player->GetGameMoney()));
    SetWidgetText(m_pMoney, String::Formatted("%d", player->GetMoney()));
}

void CtUIMarket::OnRechargeButton() {
    gClient->ShellOpen(gClient->GetTableCenter()->GetUrlTable()->GetUrl(kRechargeUrl));
}

void CtUIMarket::OnMyBagButton() {
    ShowInFront(FindTop<UIWindow>(GetUISystem(), "Item_Bag_Window"));
}

void CtUIMarket::OnMsgBoxClicked(int32_t /*box*/, int32_t button) {
    debug_out.DisplayMsg(kNoBox, "", "***************c++ msgbox clicked:%d", button);
}

bool CtUIMarket::SelectCategory(int32_t mainPosition, int32_t subPosition, const Categories& categories) {
    if (!IsReady() || mainPosition < 0 || mainPosition >= kMainTabs.count) return false;
    if (subPosition < 0 || subPosition >= kSubTabs.count) return false;
    if (m_mainTabs.current == kNone) SetMainCategories(categories);
    SetSubCategories(GetMainCategoryShelf(mainPosition), categories);
    m_mainTabs.current = mainPosition;
    m_subTabs.current = subPosition;
    m_mainTabs.Highlight();
    m_subTabs.Highlight();
    return true;
}

bool CtUIMarket::InitCategories(const Categories& categories) {
    if (!IsReady()) return false;
    SetMainCategories(categories);
    SetSubCategories(GetMainCategoryShelf(0), categories);
    return true;
}

void CtUIMarket::SetMainCategories(const Categories& categories) {
    m_mainTabs.Clear();
    for (const auto& [id, category] : categories) {
        if (category.IsMain()) m_mainTabs.Add(kMainTabs, category);
    }
}

void CtUIMarket::SetSubCategories(int32_t mainShelf, const Categories& categories) {
    m_subTabs.Clear();
    if (mainShelf == kNone) return;
    for (const auto& [id, category] : categories) {
        if (category.GetParentID() == mainShelf) m_subTabs.Add(kSubTabs, category);
    }
}

void CtUIMarket::OnMainCategoryButton(int32_t position) {
    if (m_pMarketSystem) m_pMarketSystem->OnSelectCategory(position, kNone, 1);
}

void CtUIMarket::OnSubCategoryButton(int32_t position) {
    if (m_pMarketSystem) m_pMarketSystem->OnSelectCategory(m_mainTabs.current, position, 1);
}

bool CtUIMarket::SetGoodsPage(int32_t shelf, int32_t page, int32_t pageCount,
                              std::span<const CtGoodsInfo* const> goods) {
    if (!IsReady()) return false;
    for (UIFrame* cell : m_aCells) SetShown(cell, false);
    bool isCombining = false;
    for (int32_t index = 0; const CtGoodsInfo* one : goods) {
        if (!SetGoodsCell(index++, *one)) return false;
        isCombining |= one->GetMoneyType() == kPaidInItems;
    }
    const GUtString caption = TableText(isCombining ? TextID::MarketCombine : TextID::MarketBuy);
    for (const UIFrame* cell : m_aCells) SetWidgetText(FindChild<UIButton>(cell, "Btn_Buy"), caption);

    SetPageInfo(page, pageCount);
    m_iShelf = shelf;
    m_mainTabs.Highlight();
    m_subTabs.Highlight();
    return true;
}

bool CtUIMarket::SetGoodsCell(int32_t index, const CtGoodsInfo& goods) {
    if (index >= kCellCount) return false;
    Binder cell(*this, m_aCells[index].Get());
    auto* title = cell.Require<UILabel>("Goods_Title");
    auto* sellInfo = cell.Require<UITextArea>("SellInfo");
    auto* imageButton = cell.Require<UIButton>("Btn_Goods_Img_Back");
    auto* image = cell.Under(imageButton).Require<UIPicture>("Goods_Image");
    UIPicture* marks[] = {cell.Require<UIPicture>("Recommend_1"), cell.Require<UIPicture>("Recommend_2")};
    if (cell.HasFailed()) return false;

    title->SetText(goods.GetTitle());
    ShowDescription(*sellInfo, goods.GetSellInfo(), kSellInfoLines);
    image->SetTexture(LoadItemIcon(GetUISystem(), goods.GetIconName()));
    imageButton->SetTooltip(goods.GetImageTip());

    for (UIPicture* mark : marks) mark->Hide();
    const bool isNew = goods.GetListParam() & kNewMark;
    if (isNew) ShowMark(*marks[0], "market_icon_new");
    if (goods.GetListParam() & kHotMark) ShowMark(*marks[isNew ? 1 : 0], "market_icon_hot");

    m_aCells[index]->Show();
    m_cellGoods.ids[index] = goods.GetID();
    return true;
}

void CtUIMarket::SetPageInfo(int32_t page, int32_t pageCount) {
    m_iPage = pageCount == 0 ? 0 : page;
    m_iPageCount = pageCount;
    GUtCheck(m_iPage <= m_iPageCount && m_iPage >= 0, "iLocalPage<=iTotalPage && iLocalPage>=0");
    SetWidgetText(m_pPageLabel, TableText(TextID::MarketPage, m_iPage, m_iPageCount));
    SetShown(m_pPageLabel, true);
    SetUsable(m_pNextPageButton, m_iPage != m_iPageCount);
    SetUsable(m_pPrePageButton, m_iPage > 1);
}

void CtUIMarket::OnPrePageButton() {
    if (m_pMarketSystem) m_pMarketSystem->ShowGoodsPage(m_iShelf, std::max(m_iPage - 1, 1));
}

void CtUIMarket::OnNextPageButton() {
    if (m_pMarketSystem) m_pMarketSystem->ShowGoodsPage(m_iShelf, std::min(m_iPage + 1, m_iPageCount));
}

bool CtUIMarket::OnBuyButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    constexpr const char* kTitle = "CtUIMarket::OnBuyButton Error !";
    if (!IsClick(button, position, key, pressed, ClickRule::AnyButRight)) return true;

    const CellName cell(*button);
    if (cell.row < 0 || cell.column < 0) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kTitle, "get Row:%d Col:%d from %s failed", cell.row,
                             cell.column, cell.name.c_str());
        return false;
    }
    const int32_t goodsID = GetCellGoods(cell.GetIndex());
    if (goodsID == kNone) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kTitle, "get goodsid from cellid:%d failed", cell.GetIndex());
        return false;
    }
    const CtGoodsInfo* goods = FindGoods(goodsID);
    if (!GUtCheck(goods, "pGoodsInfo")) return false;
    return goods->GetMoneyType() == kPaidInItems ? OpenCombine(goods) : OpenSettleUp(goods);
}

void CtUIMarket::OnGoodsDescTooltip(UIArea* button, bool show) {
    constexpr const char* kTitle = "CtUIMarket::OnGoodsDescTooltip() Error!";
    if (!m_pDescPannel->GetWindow()) return debug_out.Error(kTitle, "the market desc pannel is not found!");
    if (!show) return m_pDescPannel->Hide();

    const CellName cell(*button);
    const int32_t index = cell.GetIndex();
    if (index < 0 || index >= kCellCount) {
        return debug_out.Error(kTitle, "get local cell id failed: iRow:%d, iCol:%d, iCellID:%d", cell.row, cell.column,
                               index);
    }
    const CtGoodsInfo* goods = FindGoods(GetCellGoods(index));
    if (!goods) return debug_out.Error(kTitle, "get goods info of id<%d> failed", GetCellGoods(index));
    m_pDescPannel->SetGoodsData(*goods, goods->GetTitle(), goods->GetImageTip());
    m_pDescPannel->ShowBeside(*button, kTooltipOverlap);
}

}  // namespace X7
