// The market window, with two rows of category tabs over a page of goods, and the two windows in which a goods is
// bought: one to settle up in money, and one to combine ingredients. Until it is initialised, and again once its stage
// or its widgets are gone, it does nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "client/ui/CtUIDialog.h"

namespace X7 {

namespace item {
struct ItemDetailInfo;
}

namespace market {
class CtCategoryInfo;
class CtGoodsInfo;
class CtMarketSystem;
enum class BuyResult : uint8_t;
}  // namespace market

class CtUIMarketDescPannel;
class UIInput;
class UILabel;
class UIPicture;
class UITextArea;
struct IntPair;
template <class Owner>
class WidgetBinder;

class CtUIMarket : public CtUIDialog {
public:
    using Categories = std::map<int32_t, market::CtCategoryInfo>;

    static constexpr int32_t MAX_MAIN_CATEGORY_SHOW_NUM = 6;
    static constexpr int32_t MAX_SUB_CATEGORY_SHOW_NUM = 8;
    static constexpr int32_t kColumns = 3;
    static constexpr int32_t kCellCount = 2 * kColumns;
    static constexpr int32_t kMaxBuyNum = 99;
    static constexpr size_t kMaxIngredients = 4;
    // For a position, a category or a goods.
    static constexpr int32_t kNone = -1;

    explicit CtUIMarket(CtUISystem& ui);
    ~CtUIMarket() override;

    // The UI system's in the lobby, and the room's elsewhere. May be null.
    static CtUIMarket* GetCurrent();

    bool Initialize() override;
    // Each opens on the first page of a main category.
    void ShowWindow(bool show);
    void ShowWindowByIndex(int32_t mainPosition);
    void ShowMarket() { ShowWindow(true); }
    void ShowCombining();
    void UpdateMoney();

    // For the market system.
    bool SelectCategory(int32_t mainPosition, int32_t subPosition, const Categories& categories);
    bool SetGoodsPage(int32_t shelf, int32_t page, int32_t pageCount,
                      std::span<const market::CtGoodsInfo* const> goods);
    void OnRecvBuyResult(market::BuyResult result, int32_t goodsID, int32_t count);
    // Fills the main tabs and the sub tabs of the first, and selects nothing.
    bool InitCategories(const Categories& categories);

    // Which category a tab shows and which goods a cell, and the reverse.
    int32_t GetMainCategoryShelf(int32_t position) const { return m_mainTabs.shelves.Get(position); }
    int32_t GetSubCategoryShelf(int32_t position) const { return m_subTabs.shelves.Get(position); }
    int32_t GetCellGoods(int32_t cell) const { return m_cellGoods.Get(cell); }
    int32_t GetMainCategoryPosition(int32_t shelf) const { return m_mainTabs.shelves.PlaceOf(shelf); }
    int32_t GetSubCategoryPosition(int32_t shelf) const { return m_subTabs.shelves.PlaceOf(shelf); }
    int32_t GetGoodsCell(int32_t goodsID) const { return m_cellGoods.PlaceOf(goodsID); }

    // Both are false, and say why in the log, for a goods that the window cannot show.
    bool OpenSettleUp(const market::CtGoodsInfo* goods);
    bool OpenCombine(const market::CtGoodsInfo* goods);
    void ShowSettleUp(bool show);
    void ShowCombineFrame(bool show);
    // Holds the buy number within its range, and brings the totals up to date with it.
    bool ChangeBuyNum();
    void BuyGoods(int32_t goodsID, int32_t amount);

    // An answer for a message box, which only goes to the log.
    void OnMsgBoxClicked(int32_t box, int32_t button);

private:
    using Binder = WidgetBinder<CtUIMarket>;

    // The IDs in a row of places.
    struct Places {
        std::map<int32_t, int32_t> ids;

        int32_t Get(int32_t place) const;
        int32_t PlaceOf(int32_t id) const;
    };

    struct TabKind;
    struct TabRow {
        std::vector<GUtWeak<UIButton>> buttons;
        Places shelves;
        int32_t current = kNone;

        void Clear();
        void Add(const TabKind& kind, const market::CtCategoryInfo& category);
        void Highlight() const;
    };

    // The item that a goods gives.
    struct ProductPane {
        GUtWeak<UILabel> name;
        GUtWeak<UITextArea> description;

        void Bind(const Binder& window);
        void Show(const item::ItemDetailInfo& product) const;
    };

    struct SettleUpWindow {
        GUtWeak<UIFrame> frame;
        GUtWeak<UIArea> window;
        GUtWeak<UIPicture> image;
        GUtWeak<UILabel> title;
        GUtWeak<UILabel> price;
        GUtWeak<UIInput> number;
        GUtWeak<UILabel> pocketTitle;
        GUtWeak<UILabel> pocket;
        GUtWeak<UILabel> total;
        GUtWeak<UILabel> remainTitle;
        GUtWeak<UILabel> remain;
        GUtWeak<UIButton> confirm;
        ProductPane product;
    };

    struct IngredientRow {
        GUtWeak<UIPicture> image;
        GUtWeak<UILabel> name;
        GUtWeak<UILabel> number;

        void Show(bool show) const;
    };

    struct CombineWindow {
        GUtWeak<UIFrame> frame;
        GUtWeak<UIButton> combine;
        std::array<IngredientRow, kMaxIngredients> ingredients;
        GUtWeak<UIPicture> image;
        GUtWeak<UILabel> name;
        ProductPane product;
    };

    bool IsActive() const;
    const market::CtGoodsInfo* FindGoods(int32_t goodsID) const;
    void OpenAt(int32_t mainPosition);
    // The child of that name, made if need be, as a copy of the model.
    template <class Widget>
    Widget* CopyModel(Binder& bind, const Widget* model, const String& name);
    void OnRechargeButton();
    void OnMyBagButton();

    static const TabKind kMainTabs;
    static const TabKind kSubTabs;
    void LayoutCategories(Binder& bind, const TabKind& kind, TabRow& row);
    void SetMainCategories(const Categories& categories);
    void SetSubCategories(int32_t mainShelf, const Categories& categories);
    void OnMainCategoryButton(int32_t position);
    void OnSubCategoryButton(int32_t position);

    void LayoutShowCells(Binder& bind);
    bool SetGoodsCell(int32_t index, const market::CtGoodsInfo& goods);
    void SetPageInfo(int32_t page, int32_t pageCount);
    void OnPrePageButton();
    void OnNextPageButton();
    bool OnBuyButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);
    void OnGoodsDescTooltip(UIArea* button, bool show);

    // Settling up and combining: CtUIMarketBuying.cpp.
    void BindSettleUp(Binder& bind);
    void BindCombine(Binder& bind);
    void ShowTotals(const market::CtGoodsInfo& goods, int32_t money, int32_t count);
    bool OnBuyNumChar(UIArea* input, char16_t character);
    void OnBuyNumKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void StepBuyNum(int32_t step);
    void OnConfirmButton();
    bool ShowIngredient(const IngredientRow& row, IntPair ingredient, bool& isEnough);
    void OnCombineButton();

    GUtWeak<market::CtMarketSystem> m_pMarketSystem;
    int32_t m_iShelf = kNone;
    // From 1, and 0 on an empty shelf.
    int32_t m_iPage = kNone;
    int32_t m_iPageCount = 0;
    // The one that is being settled up or combined.
    int32_t m_iSelectedGoods = kNone;
    // The selected goods, in the number that is typed, costs no more than the player has.
    bool m_bAffordable = false;
    TabRow m_mainTabs;
    TabRow m_subTabs;
    Places m_cellGoods;

    std::array<GUtWeak<UIFrame>, kCellCount> m_aCells;
    GUtWeak<UILabel> m_pPageLabel;
    GUtWeak<UIButton> m_pPrePageButton;
    GUtWeak<UIButton> m_pNextPageButton;
    GUtWeak<UILabel> m_pGameMoney;
    GUtWeak<UILabel> m_pMoney;
    SettleUpWindow m_settleUp;
    CombineWindow m_combine;
    std::unique_ptr<CtUIMarketDescPannel> m_pDescPannel;
};

}  // namespace X7
