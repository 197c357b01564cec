// A widget that shows a whole texture, stretched to its rectangle.
#pragma once

#include "engine/ui/UIArea.h"

namespace X7 {

class UIPicture : public UIArea {
public:
    X7_UI_CLASS("Picture", UIArea)

    using UIArea::UIArea;

    // Null shows nothing.
    void SetTexture(ITexture* texture);
    ITexture* GetTexture() const;

protected:
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

private:
    GUtWeak<ITexture> m_pTexture;
};

}  // namespace X7
