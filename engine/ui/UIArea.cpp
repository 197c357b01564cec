#include "engine/ui/UIArea.h"

#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidgets.h"
#include "platform/Gbk.h"

namespace X7 {

UIArea::UIArea(UIRoot& root) : m_root(root), m_picture(root) {}

UIArea::~UIArea() = default;

bool UIArea::IsSameName(std::string_view first, std::string_view second) {
    return first.size() == second.size() && platform::gbk::EqualNoCase(first, second);
}

UIArea* UIArea::GetParent() const {
    return m_pParent == &m_root.m_desktop ? nullptr : m_pParent;
}

bool UIArea::IsWithin(const UIArea* ancestor) const {
    return this == ancestor || (m_pParent && m_pParent->IsWithin(ancestor));
}

UIArea* UIArea::FindChild(std::string_view name, bool searchDescendants) const {
    for (const auto& child : m_aChildren) {
        if (IsSameName(child->m_strName, name)) return child.get();
    }
    if (!searchDescendants) return nullptr;
    for (const auto& child : m_aChildren) {
        if (UIArea* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

UIArea* UIArea::GetOrCreateChild(std::string_view typeName, std::string_view name, bool searchDescendants) {
    if (UIArea* existing = FindChild(name, searchDescendants)) return existing;
    std::unique_ptr<UIArea> child = CreateWidget(m_root, typeName);
    if (!child) return nullptr;
    child->m_pParent = this;
    child->m_strName = name;
    child->_LayOut(GetClientRect(), true);
    return m_aChildren.emplace_back(std::move(child)).get();
}

std::vector<std::unique_ptr<UIArea>>::iterator UIArea::_FindInParent() const {
    auto& siblings = m_pParent->m_aChildren;
    return std::find_if(siblings.begin(), siblings.end(),
                        [this](const auto& sibling) { return sibling.get() == this; });
}

void UIArea::Destroy() {
    if (m_pParent) m_pParent->m_aChildren.erase(_FindInParent());
}

void UIArea::BringToFront() {
    if (m_pParent && m_bReceivesBound) m_pParent->BringToFront(this);
}

void UIArea::BringToFront(UIArea* child) {
    if (!child || child->m_pParent != this) return;
    const auto place = child->_FindInParent();
    std::rotate(place, place + 1, m_aChildren.end());
}

void UIArea::UpdateLayout() {
    m_root.UpdateLayout();
}

void UIArea::_LayOut(const UIRect& parent, bool force) {
    force |= m_region.IsDirty();
    if (force) {
        m_region.Compute(parent);
        OnLayout();
    }
    if (m_aChildren.empty()) return;
    const UIRect client = GetClientRect();
    for (const auto& child : m_aChildren) child->_LayOut(client, force);
}

void UIArea::SetAlpha(float alpha, float seconds) {
    alpha = ClampToUnit(alpha);
    if (!(seconds > 0) || alpha == GetAlpha()) {
        m_fade.Stop();
        m_region.SetAlpha(alpha);
    } else if (alpha != _GetTargetAlpha()) {
        m_fade.Start(GetAlpha(), alpha, seconds);
        StartAnimating();
    }
}

bool UIArea::IsShown() const {
    return _GetTargetAlpha() > 0 && (!m_pParent || m_pParent->IsShown());
}

void UIArea::StartAnimating() {
    if (!std::exchange(m_bAnimationQueued, true)) m_root.m_aAnimating.emplace_back(this);
}

void UIArea::Animate() {
    if (m_fade.IsRunning()) m_region.SetAlpha(ClampToUnit(m_fade.Step()));
}

void UIArea::SetFocus(bool focus) {
    UIRouter& router = m_root.GetRouter();
    if (focus) {
        BringToFront();
        router.HandOverCapture(this);
        router.SetKeyboardFocus(this);
    } else if (HasKeyboardFocus()) {
        router.SetKeyboardFocus(nullptr);
    }
}

void UIArea::SetKeyboardFocus() {
    m_root.GetRouter().SetKeyboardFocus(this);
}

bool UIArea::HasKeyboardFocus() const {
    return m_root.GetKeyboardFocus() == this;
}

bool UIArea::IsHovered() const {
    return m_root.GetRouter().GetHovered() == this;
}

void UIArea::PlaySound(const char* event) const {
    m_root.PlaySound(m_strSoundSet, event);
}

void UIArea::_Draw(UIDrawQueue& queue) const {
    if (GetAlpha() <= 0) return;
    const UIDrawQueue::Scope scope(queue, GetAlpha(), m_bClips ? &GetRect() : nullptr);
    OnDraw(queue);
    for (const auto& child : m_aChildren) child->_Draw(queue);
}

void UIArea::Keys(UIKeys& keys) {
    constexpr std::pair<const char*, UIEdge> kEdges[] = {
        {"Left", UIEdge::Left}, {"Top", UIEdge::Top}, {"Right", UIEdge::Right}, {"Bottom", UIEdge::Bottom}};
    for (const auto& [name, edge] : kEdges) {
        if (UIAnchor anchor = m_region.GetAnchor(edge); keys(name, anchor)) m_region.SetAnchor(edge, anchor);
    }
    if (float alpha = _GetTargetAlpha(); keys("Alpha", alpha, 0, 1)) SetAlpha(alpha);
    m_picture.MainKeys(keys);
    keys.Text("Tooltip", m_strTooltip);
    keys("Sound", m_strSoundSet);
    keys("Receives Events", m_bReceivesEvents);
    keys("Receives Bound", m_bReceivesBound);
    keys("Clip", m_bClips);
}

bool UIArea::Save(TreeNode& parent) const {
    TreeNode& node = parent.AddChild(GetTypeName(), m_strName);
    UIKeys keys = UIKeys::Writing(node);
    // A writing pass only reads the members.
    const_cast<UIArea*>(this)->Keys(keys);
    for (const auto& child : m_aChildren) child->Save(node);
    return true;
}

bool UIArea::Load(const TreeNode& node) {
    UILayoutReader reader(m_root, m_strName);
    reader.ReadWidget(*this, node);
    UpdateLayout();
    return reader.HasSucceeded();
}

}  // namespace X7
