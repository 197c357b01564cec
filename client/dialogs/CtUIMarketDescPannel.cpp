#include "client/dialogs/CtUIMarketDescPannel.h"

#include "client/model/GoodsInfo.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "engine/ui/UITextArea.h"

namespace X7 {

namespace {

constexpr float kAdditionGap = 5;

}  // namespace

bool CtUIMarketDescPannel::Initialize() {
    m_iCurrentGoodsID = kNoGoods;
    BindWindow("Goods_Tooltip_Wnd");
    m_pTitle = FindTextArea("Goods_Title");
    m_pDescription = FindTextArea("Goods_Desc");
    m_pAddition = FindTextArea("Goods_Addition_Info");
    return m_pTitle && m_pDescription && m_pAddition;
}

void CtUIMarketDescPannel::SetGoodsData(const market::GoodsInfo& goods, std::string_view title, std::string_view text) {
    if (!m_pTitle || !m_pDescription || !m_pAddition || goods.GetID() == m_iCurrentGoodsID) return;
    const float gap =
        m_pDescription->GetRegion().GetTopAnchor().absolute - m_pTitle->GetRegion().GetBottomAnchor().absolute;

    Vector2f content;
    m_pTitle->Clear();
    AddLine(*m_pTitle, title, content);
    Place(*m_pTitle, 0, content);
    const auto stack = [&content](UITextArea& area, float space, Vector2f extent) {
        Place(area, content.y + space, extent);
        content = {std::max(content.x, extent.x), content.y + space + extent.y};
    };

    Vector2f description;
    m_pDescription->Clear();
    AddDescription(*m_pDescription, text, description);
    stack(*m_pDescription, gap, description);

    m_pAddition->Clear();
    if (goods.GetAttribute() > 0) {
        Vector2f addition;
        AddLine(*m_pAddition, TableText(TextID::GoodsAddition, goods.GetAttribute()), addition);
        stack(*m_pAddition, kAdditionGap, addition);
    }
    Resize(content, GetMargin(*m_pTitle));
    m_iCurrentGoodsID = goods.GetID();
}

}  // namespace X7
