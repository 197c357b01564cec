// The tooltip of a goods: its title, its description and a line for its extra value. The market window owns it.
//
// In "Goods_Tooltip_Wnd" the text areas have absolute anchors and no padding. Their distance from the left edge is the
// panel's margin, so the title bar should be as high as that.
#pragma once

#include "client/dialogs/CtUIDescPannel.h"

namespace X7 {

namespace market {
class GoodsInfo;
}

class CtUIMarketDescPannel : public CtUIDescPannel {
public:
    static constexpr int32_t kNoGoods = -1;

    using CtUIDescPannel::CtUIDescPannel;

    bool Initialize() override;
    // The goods that is already shown changes nothing.
    void SetGoodsData(const market::GoodsInfo& goods, std::string_view title, std::string_view text);
    int32_t GetCurrentGoodsID() const { return m_iCurrentGoodsID; }

private:
    GUtWeak<UITextArea> m_pTitle;
    GUtWeak<UITextArea> m_pDescription;
    GUtWeak<UITextArea> m_pAddition;
    int32_t m_iCurrentGoodsID = kNoGoods;
};

}  // namespace X7
