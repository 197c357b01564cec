#include "engine/ui/UIRoot.h"

#include "engine/audio/IAudio.h"
#include "engine/render/IFont.h"
#include "engine/render/IGraphics.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIResources.h"

namespace X7 {

UIRoot::UIRoot(IGraphics* graphics, IAudio* audio)
    : m_pGraphics(graphics),
      m_pAudio(audio),
      m_pResources(std::make_unique<UIResources>()),
      m_desktop(*this),
      m_router(m_desktop) {}

UIRoot::~UIRoot() = default;

bool UIRoot::OnKey(Vector2i position, uint16_t key, bool down) {
    UpdateLayout();
    return m_router.OnKey(position, key, down);
}

bool UIRoot::OnMouseMove(Vector2i position, Vector2i movement) {
    UpdateLayout();
    return m_router.OnMouseMove(position, movement);
}

void UIRoot::OnResize(Vector2i clientSize) {
    m_vScreenSize = clientSize;
}

// The first layouts are loaded before the kernel has reported a size.
Vector2i UIRoot::GetScreenSize() const {
    return m_vScreenSize.IsZero() && m_pGraphics ? m_pGraphics->GetViewport() : m_vScreenSize;
}

void UIRoot::UpdateLayout() {
    const Vector2i size = GetScreenSize();
    const UIRect screen{0, 0, size.x, size.y};
    m_desktop._LayOut(screen, screen != m_desktop.GetRect());
}

bool UIRoot::Update() {
    const GUtWeak<UIRoot> self = this;
    // By index, because a slot that is fired here may start further animations, for the next frame.
    for (size_t index = 0, count = m_aAnimating.size(); index < count; ++index) {
        if (UIArea* area = m_aAnimating[index]) area->Animate();
        if (!self) return false;
    }
    std::erase_if(m_aAnimating,
                  [](UIArea* area) { return !area || !(area->m_bAnimationQueued = area->IsAnimating()); });

    UpdateLayout();
    m_router.Update(m_pResources->m_fTooltipDelay);
    return self != nullptr;
}

void UIRoot::Clear() {
    m_router.Reset();
    m_desktop.m_aChildren.clear();
    *m_pResources = UIResources();
    _OnResourcesChanged();
}

void UIRoot::_OnResourcesChanged() {
    ++m_uSkinRevision;
    m_pDefaultFont = nullptr;
}

bool UIRoot::LoadUI(const TreeNode& node) {
    return _Load(node, node.GetName());
}

bool UIRoot::LoadUIFile(std::string_view path) {
    TreeNode node;
    return node.LoadFile(path) && _Load(node, path);
}

bool UIRoot::_Load(const TreeNode& node, const String& source) {
    UILayoutReader reader(*this, source);
    reader.ReadUI(node);
    UpdateLayout();
    return reader.HasSucceeded();
}

bool UIRoot::SaveUI(TreeNode& parent) const {
    TreeNode& node = parent.AddChild("UI");
    m_pResources->Save(node);
    TreeNode& layout = node.AddChild("Layout");
    for (const auto& area : GetAreas()) {
        if (area->m_bSerializable) area->Save(layout);
    }
    return true;
}

String UIRoot::GetText(int id) const {
    return std::to_string(id);
}

UIArea* UIRoot::FindArea(std::string_view name, bool searchDescendants) const {
    return m_desktop.FindChild(name, searchDescendants);
}

UIArea* UIRoot::GetOrCreateArea(std::string_view typeName, std::string_view name, bool searchDescendants) {
    UpdateLayout();
    return m_desktop.GetOrCreateChild(typeName, name, searchDescendants);
}

UIArea* UIRoot::FindAreaAt(Vector2i position) {
    UpdateLayout();
    return m_router.FindTopmost(position);
}

UISkin* UIRoot::GetSkin(std::string_view name) {
    if (name.empty()) return nullptr;
    std::unique_ptr<UISkin>& skin = m_pResources->m_skins[name];
    if (!skin) skin = std::make_unique<UISkin>(m_pGraphics, name);
    return skin.get();
}

const UIFace* UIRoot::FindFace(const String& skin, const String& face) const {
    const auto findIn = [&](const String& name) {
        const auto found = m_pResources->m_skins.find(name);
        return found == m_pResources->m_skins.end() ? nullptr : found->second->FindFace(face);
    };
    const UIFace* own = findIn(skin);
    return own ? own : findIn(m_pResources->m_strDefaultSkin);
}

IFont* UIRoot::GetFont(std::string_view name) const {
    return m_pGraphics ? m_pGraphics->GetFont(name) : nullptr;
}

IFont* UIRoot::GetDefaultFont() const {
    if (!m_pDefaultFont) m_pDefaultFont = GetFont(m_pResources->m_strDefaultFont);
    return m_pDefaultFont;
}

IGraphics* UIRoot::GetGraphics() const {
    return m_pGraphics;
}

void UIRoot::PlaySound(const String& soundSet, const char* event) const {
    const auto found = m_pResources->m_soundSets.find(soundSet);
    if (!m_pAudio || found == m_pResources->m_soundSets.end()) return;
    for (const TreeNode& entry : found->second.node.Children()) {
        if (entry.GetName() != event) continue;
        if (ISound* sound = m_pAudio->GetSound(entry.GetValue().ToString())) sound->Play(SoundLayer::UI);
    }
}

}  // namespace X7
