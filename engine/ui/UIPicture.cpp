#include "engine/ui/UIPicture.h"

#include "engine/render/IGraphics.h"
#include "engine/render/ITexture.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

void UIPicture::SetTexture(ITexture* texture) {
    m_pTexture = texture;
}

ITexture* UIPicture::GetTexture() const {
    return m_pTexture;
}

void UIPicture::OnDraw(UIDrawQueue& queue) const {
    UIArea::OnDraw(queue);
    if (ITexture* texture = m_pTexture) {
        const Vector2i size = texture->GetSize();
        queue.AddPicture(*texture, {0, 0, size.x, size.y}, GetRect(), GetPicture().GetTint());
    }
}

void UIPicture::Keys(UIKeys& keys) {
    UIArea::Keys(keys);
    IGraphics* graphics = GetRoot().GetGraphics();
    String name = m_pTexture ? m_pTexture->GetName() : String();
    if (keys("Texture", name) && graphics) m_pTexture = graphics->GetTexture(name);
}

}  // namespace X7
