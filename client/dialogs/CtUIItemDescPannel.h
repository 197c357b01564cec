// The tooltip of an item: its name and description. The bag window owns it, and other dialogs borrow it.
#pragma once

#include "client/dialogs/CtUIDescPannel.h"
#include "client/model/ItemData.h"

namespace X7 {

class CtUIItemDescPannel : public CtUIDescPannel {
public:
    static constexpr int32_t kNoItem = -1;

    using CtUIDescPannel::CtUIDescPannel;

    bool Initialize() override;
    // Only the template counts. An unknown one is logged and leaves the panel as it was.
    void SetItemData(const item::ItemData& item);
    void SetTemplate(int32_t tid);
    int32_t GetCurrentTID() const { return m_iCurrentTID; }

private:
    GUtWeak<UITextArea> m_pText;
    int32_t m_iCurrentTID = kNoItem;
};

}  // namespace X7
