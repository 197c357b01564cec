// The owner of all widgets and skins: it makes, finds, loads, lays out and feeds them. UI adds the drawing.
#pragma once

#include "engine/basic/IUI.h"
#include "engine/ui/UIArea.h"
#include "engine/ui/UIRouter.h"

namespace X7 {

class IAudio;
class IFont;
class IGraphics;
struct UIResources;

class UIRoot : public IUI {
public:
    // Either may be null, which leaves the UI without text and pictures, or without sound.
    UIRoot(IGraphics* graphics, IAudio* audio);
    ~UIRoot() override;

    bool OnChar(char16_t character) override { return m_router.OnChar(character); }
    bool OnKey(Vector2i position, uint16_t key, bool down) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    bool OnWheel(Vector2i position, float steps) override { return m_router.OnWheel(position, steps); }
    void OnResize(Vector2i clientSize) override;

    // False when a handler has deleted the UI.
    bool Update() override;
    void Clear() override;
    // Merges by name. What is wrong is logged and skipped, and makes the result false.
    bool LoadUI(const TreeNode& node) override;
    // The same from a file, whose name then stands in the log lines. A file that cannot be read is merely false.
    bool LoadUIFile(std::string_view path);
    bool SaveUI(TreeNode& parent) const override;
    // The number itself, for want of a text table.
    String GetText(int id) const override;

    // As UIArea::FindChild and GetOrCreateChild, for the top-level areas.
    UIArea* FindArea(std::string_view name, bool searchDescendants = true) const;
    UIArea* GetOrCreateArea(std::string_view typeName, std::string_view name, bool searchDescendants = true);
    std::span<const std::unique_ptr<UIArea>> GetAreas() const { return m_desktop.GetChildren(); }
    // Where a click would go first.
    UIArea* FindAreaAt(Vector2i position);
    void UpdateLayout();

    // Created when missing; null for an empty name.
    UISkin* GetSkin(std::string_view name);
    // From that skin, or else from the default skin; null when neither has it.
    const UIFace* FindFace(const String& skin, const String& face) const;
    // Changes whenever FindFace might answer otherwise.
    unsigned GetSkinRevision() const { return m_uSkinRevision; }
    IFont* GetFont(std::string_view name) const;
    IFont* GetDefaultFont() const;
    IGraphics* GetGraphics() const;
    void PlaySound(const String& soundSet, const char* event) const;

    Vector2i GetScreenSize() const;
    Vector2i GetMousePosition() const { return m_router.GetMousePosition(); }
    bool IsKeyDown(int key) const { return m_router.IsKeyDown(key); }
    UIArea* GetKeyboardFocus() const { return m_router.GetKeyboardFocus(); }
    UIRouter& GetRouter() { return m_router; }

protected:
    // The parent of the top-level areas, as large as the screen.
    const UIArea& GetDesktop() const { return m_desktop; }

private:
    friend class UIArea;
    friend class UILayoutReader;

    bool _Load(const TreeNode& node, const String& source);
    void _OnResourcesChanged();

    GUtWeak<IGraphics> m_pGraphics;
    GUtWeak<IAudio> m_pAudio;
    std::unique_ptr<UIResources> m_pResources;
    unsigned m_uSkinRevision = 1;
    mutable GUtWeak<IFont> m_pDefaultFont;
    Vector2i m_vScreenSize;
    UIArea m_desktop;
    UIRouter m_router;
    std::vector<GUtWeak<UIArea>> m_aAnimating;
};

}  // namespace X7
