#include "engine/ui/UIFacePart.h"

#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

// For a face without a disabled look of its own.
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void UIFacePart::SetSkin(const UISkin* skin) {
    m_strSkin = skin ? skin->GetName() : String();
    m_uRevision = 0;
}

void UIFacePart::SetFace(String name) {
    m_strFace = std::move(name);
    m_uRevision = 0;
}

const UIFace* UIFacePart::Resolve() const {
    if (m_uRevision != m_root.GetSkinRevision()) {
        m_uRevision = m_root.GetSkinRevision();
        m_pFace = m_strFace.IsEmpty() ? nullptr : m_root.FindFace(m_strSkin, m_strFace);
    }
    return m_pFace;
}

Vector2i UIFacePart::GetNaturalSize() const {
    const UIFace* face = Resolve();
    return face ? face->m_vSize : Vector2i();
}

void UIFacePart::Draw(UIDrawQueue& queue, const UIRect& rect, UILook look) const {
    const UIFace* face = Resolve();
    if (!face) return;
    const UIDrawQueue::Scope dimmed(queue, look == UILook::Disabled && !face->HasLook(look) ? kDisabledAlpha : 1);
    _Draw(queue, *face, face->GetOrigin(look), rect);
}

void UIFacePart::DrawCentered(UIDrawQueue& queue, const UIRect& rect, UILook look) const {
    const Vector2i size = GetNaturalSize();
    const int left = rect.left + (rect.GetWidth() - size.x) / 2;
    const int top = rect.CenteredTop(size.y);
    Draw(queue, {left, top, left + size.x, top + size.y}, look);
}

void UIFacePart::DrawFrame(UIDrawQueue& queue, const UIRect& rect, size_t frame) const {
    const UIFace* face = Resolve();
    if (face) _Draw(queue, *face, frame < face->m_aFrames.size() ? face->m_aFrames[frame] : face->m_vOrigin, rect);
}

void UIFacePart::_Draw(UIDrawQueue& queue, const UIFace& face, Vector2i origin, const UIRect& rect) const {
    const UIRect source{origin.x, origin.y, origin.x + face.m_vSize.x, origin.y + face.m_vSize.y};
    if (ITexture* texture = face.m_pSkin->GetTexture(); texture && !source.IsEmpty()) {
        const int inset = -face.m_iOutset;
        queue.AddPicture(*texture, source, rect.Inset({inset, inset, inset, inset}), m_tint, face.m_border);
    }

    if (face.m_strWideText.IsEmpty()) return;
    if (IFont* font = face.m_pFont ? face.m_pFont.Get() : m_root.GetDefaultFont()) {
        const int left = rect.left + (rect.GetWidth() - font->GetWidth(face.m_strWideText)) / 2;
        queue.AddText(*font, face.m_strWideText, left, rect.CenteredTop(font->GetSize()), face.m_color);
    }
}

void UIFacePart::Keys(UIKeys& keys, const char* faceKey) {
    // The widget's own face writes the skin for all its parts.
    if (!keys.IsWriting()) keys("Skin", m_strSkin);
    keys(faceKey, m_strFace);
    m_uRevision = 0;
}

void UIFacePart::MainKeys(UIKeys& keys) {
    keys("Skin", m_strSkin);
    keys("Tint", m_tint);
    Keys(keys, "Face");
}

}  // namespace X7
