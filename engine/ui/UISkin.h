// A skin is one texture and the named faces cut from it.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/basic/Color.h"
#include "engine/basic/String.h"
#include "engine/ui/UIRegion.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IFont;
class IGraphics;
class ITexture;
class TreeNode;
class UIKeys;
class UILayoutReader;
class UISkin;

enum class UILook { Normal, Hover, Pressed, PressedHover, Disabled };

// A picture that stretches in nine slices, a text, or both. Positions are pixels of the skin's texture.
struct UIFace {
    const UISkin* m_pSkin = nullptr;
    Vector2i m_vOrigin;
    Vector2i m_vSize;
    // The rim that keeps its size.
    UIInsets m_border;
    // How far the picture reaches beyond the widget, as a shadow does.
    int m_iOutset = 0;
    // The origins of the other looks, from Hover on, and of a movie clip's frames.
    std::array<std::optional<Vector2i>, 4> m_aLooks;
    std::vector<Vector2i> m_aFrames;
    String m_strText;
    WString m_strWideText;
    String m_strFont;
    GUtWeak<IFont> m_pFont;
    Color4ub m_color{255, 255, 255};

    bool HasLook(UILook look) const { return look == UILook::Normal || m_aLooks[static_cast<size_t>(look) - 1]; }
    // That of the nearest look that the face has.
    Vector2i GetOrigin(UILook look) const;
    void Keys(UIKeys& keys);
};

class UISkin : public GUtWeakTarget {
public:
    static constexpr const char* kNodeName = "Skin";

    UISkin(IGraphics* graphics, String name);
    ~UISkin() override;

    const String& GetName() const { return m_strName; }
    ITexture* GetTexture() const;
    // Null when there is none. A face keeps its address while the skin lives.
    const UIFace* FindFace(const String& name) const;

    // Adds the node's faces, replacing those of the same name.
    void Load(const TreeNode& node, UILayoutReader& reader);
    void Save(TreeNode& parent) const;
    bool IsSerializable() const { return m_bSerializable; }

private:
    GUtWeak<IGraphics> m_pGraphics;
    String m_strName;
    String m_strTexture;
    GUtWeak<ITexture> m_pTexture;
    std::unordered_map<String, UIFace> m_faces;
    bool m_bSerializable = false;
};

}  // namespace X7
