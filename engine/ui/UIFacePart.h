// The part of a widget that shows a face of a skin.
#pragma once

#include "engine/ui/UISkin.h"

namespace X7 {

class UIDrawQueue;
class UIRoot;

class UIFacePart {
public:
    explicit UIFacePart(UIRoot& root, String face = {}) : m_root(root), m_strFace(std::move(face)) {}

    // Null means the root's default skin, which also supplies any face that the skin lacks.
    void SetSkin(const UISkin* skin);
    const String& GetSkinName() const { return m_strSkin; }
    // An empty name draws nothing.
    void SetFace(String name);
    const String& GetFace() const { return m_strFace; }
    void SetTint(Color4ub tint) { m_tint = tint; }
    Color4ub GetTint() const { return m_tint; }

    // Null when no skin has the face.
    const UIFace* Resolve() const;
    Vector2i GetNaturalSize() const;

    void Draw(UIDrawQueue& queue, const UIRect& rect, UILook look = UILook::Normal) const;
    // At its natural size.
    void DrawCentered(UIDrawQueue& queue, const UIRect& rect, UILook look = UILook::Normal) const;
    // Counted from 0.
    void DrawFrame(UIDrawQueue& queue, const UIRect& rect, size_t frame) const;

    // The face's name goes under `faceKey`. All parts of a widget share its "Skin".
    void Keys(UIKeys& keys, const char* faceKey);
    // For the widget's own face.
    void MainKeys(UIKeys& keys);

private:
    void _Draw(UIDrawQueue& queue, const UIFace& face, Vector2i origin, const UIRect& rect) const;

    UIRoot& m_root;
    String m_strSkin;
    String m_strFace;
    Color4ub m_tint{255, 255, 255};
    // The look-up holds while the root's skins are at this revision; 0 is none.
    mutable unsigned m_uRevision = 0;
    mutable const UIFace* m_pFace = nullptr;
};

}  // namespace X7
