// The base of every widget: a named, anchored rectangle with children, a face, an alpha and event slots. Its parent
// owns it, and any event may delete it, so whoever keeps one keeps a GUtWeak.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIFacePart.h"
#include "engine/ui/UIRegion.h"
#include "engine/ui/UITween.h"

// Gives a widget class the type name by which layouts and look-ups know it.
#define X7_UI_CLASS(typeName, Base)                                                \
    static constexpr const char* kTypeName = typeName;                             \
    const char* GetTypeName() const override {                                     \
        return kTypeName;                                                          \
    }                                                                              \
    bool IsOfClass(std::string_view name) const override {                         \
        return ::X7::UIArea::IsSameName(name, kTypeName) || Base::IsOfClass(name); \
    }

namespace X7 {

class TreeNode;

class UIArea : public GUtWeakTarget {
public:
    static constexpr const char* kTypeName = "Area";

    explicit UIArea(UIRoot& root);
    UIArea(const UIArea&) = delete;
    UIArea& operator=(const UIArea&) = delete;
    ~UIArea() override;

    virtual const char* GetTypeName() const { return kTypeName; }
    virtual bool IsOfClass(std::string_view name) const { return IsSameName(name, kTypeName); }
    static bool IsSameName(std::string_view first, std::string_view second);

    UIRoot& GetRoot() const { return m_root; }
    const String& GetName() const { return m_strName; }
    // Null for a top-level area.
    UIArea* GetParent() const;
    // From the back to the front.
    std::span<const std::unique_ptr<UIArea>> GetChildren() const { return m_aChildren; }
    bool IsWithin(const UIArea* ancestor) const;

    // Names compare without case. Direct children come first, then each child's descendants.
    UIArea* FindChild(std::string_view name, bool searchDescendants = true) const;
    // The child of that name, whatever its type, or else a new one. Null for an unknown type.
    UIArea* GetOrCreateChild(std::string_view typeName, std::string_view name, bool searchDescendants = true);
    // Deletes this area and its descendants at once.
    void Destroy();
    // Does nothing while "Receives Bound" is off.
    void BringToFront();
    void BringToFront(UIArea* child);

    UIRegion& GetRegion() { return m_region; }
    const UIRegion& GetRegion() const { return m_region; }
    // Brings every computed rectangle up to date now, rather than at the next update.
    void UpdateLayout();

    float GetAlpha() const { return m_region.GetAlpha(); }
    // A fade that is already bound for this alpha carries on as it is.
    void SetAlpha(float alpha, float seconds = 0);
    virtual void Show(float seconds = 0) { SetAlpha(1, seconds); }
    virtual void Hide(float seconds = 0) { SetAlpha(0, seconds); }
    // Neither it nor an ancestor is hidden or fading away. Only such an area takes input.
    bool IsShown() const;
    virtual bool IsAnimating() const { return m_fade.IsRunning(); }

    UIFacePart& GetPicture() { return m_picture; }
    const UIFacePart& GetPicture() const { return m_picture; }
    void SetSkin(const UISkin* skin) { m_picture.SetSkin(skin); }
    void SetFace(String name) { m_picture.SetFace(std::move(name)); }
    const String& GetFace() const { return m_picture.GetFace(); }

    UIEventHandler& GetEvents() { return m_events; }
    // Concerns this area alone: its children keep their own setting.
    void SetReceivesEvents(bool on) { m_bReceivesEvents = on; }
    bool ReceivesEvents() const { return m_bReceivesEvents; }
    void SetReceivesBound(bool on) { m_bReceivesBound = on; }
    bool ReceivesBound() const { return m_bReceivesBound; }
    void SetTooltip(String text) { m_strTooltip = std::move(text); }
    const String& GetTooltip() const { return m_strTooltip; }

    // Takes the keyboard focus, the front, and a mouse button that is being held. False gives the focus up.
    void SetFocus(bool focus = true);
    void SetKeyboardFocus();
    bool HasKeyboardFocus() const;

    // Appends this widget and its children to `parent`.
    bool Save(TreeNode& parent) const;
    // Reads a widget's node. The name and the slots stay; children are found or created by name.
    bool Load(const TreeNode& node);

protected:
    // Each fires its slot, unless a class knows better.
    virtual bool OnKey(Vector2i position, uint16_t key, bool pressed) {
        return m_events.m_onKey(this, position, key, pressed);
    }
    virtual bool OnChar(char16_t character) { return m_events.m_onChar(this, character); }
    virtual bool OnMouseMove(Vector2i position, Vector2i movement) {
        return m_events.m_onMouseMove(this, position, movement);
    }
    virtual bool OnScroll(Vector2i position, float notches) { return m_events.m_onScroll(this, position, notches); }
    virtual void OnMouseOver(bool entered) { m_events.m_onMouseOver(this, entered); }
    virtual void OnFocus(bool gained) { m_events.m_onFocus(this, gained); }

    // None of the following fires a slot.
    // A mouse button went down on this area or on a descendant.
    virtual void OnPressWithin() {}
    // The release of the button that went down on this area will not come.
    virtual void OnCaptureLost() {}
    virtual void OnLayout() {}
    virtual void OnLoaded() {}
    virtual void OnDraw(UIDrawQueue& queue) const { m_picture.Draw(queue, GetRect()); }
    // The area with the keyboard focus may have a pop-up, which lies above everything.
    virtual UIRect GetPopupRect() const { return {}; }
    virtual void OnDrawPopup(UIDrawQueue&) const {}
    // What the children's anchors refer to.
    virtual UIRect GetClientRect() const { return GetRect(); }
    // Lists the class's layout keys, for loading and saving alike.
    virtual void Keys(UIKeys& keys);

    // Runs at every update after StartAnimating, until IsAnimating is false. It may fire a slot, as its last act.
    virtual void Animate();
    void StartAnimating();

    const UIRect& GetRect() const { return m_region.GetRect(); }
    bool IsHovered() const;
    void SetSoundSet(String name) { m_strSoundSet = std::move(name); }
    void PlaySound(const char* event) const;

private:
    friend class UI;
    friend class UILayoutReader;
    friend class UIRoot;
    friend class UIRouter;

    float _GetTargetAlpha() const { return m_fade.IsRunning() ? m_fade.GetTarget() : GetAlpha(); }
    std::vector<std::unique_ptr<UIArea>>::iterator _FindInParent() const;
    void _LayOut(const UIRect& parent, bool force);
    void _Draw(UIDrawQueue& queue) const;

    UIRoot& m_root;
    UIArea* m_pParent = nullptr;
    String m_strName;
    std::vector<std::unique_ptr<UIArea>> m_aChildren;
    UIRegion m_region;
    UITween m_fade;
    UIFacePart m_picture;
    UIEventHandler m_events;
    String m_strTooltip;
    String m_strSoundSet;
    bool m_bReceivesEvents = false;
    bool m_bReceivesBound = true;
    bool m_bClips = false;
    bool m_bSerializable = true;
    bool m_bAnimationQueued = false;
};

// The area as that class, or null: UICast<UIButton>(frame->FindChild("Ok Button")).
template <class Widget>
Widget* UICast(UIArea* area) {
    return dynamic_cast<Widget*>(area);
}

}  // namespace X7
