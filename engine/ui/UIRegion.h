// Where a widget lies: four anchors within its parent, and the screen rectangle that was last computed from them.
#pragma once

#include <algorithm>
#include <array>

#include "engine/basic/Vector.h"

namespace X7 {

struct UIInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// In screen pixels.
struct UIRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int GetWidth() const { return right - left; }
    int GetHeight() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Edges included.
    bool Contains(Vector2i p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Overlaps(const UIRect& r) const {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }

    UIRect Inset(const UIInsets& by) const {
        return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
    }
    UIRect Intersection(const UIRect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
    }
    UIRect Union(const UIRect& r) const {
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }
    // The top of something that high, in the middle of this.
    int CenteredTop(int height) const { return top + (GetHeight() - height) / 2; }
    bool operator==(const UIRect&) const = default;
};

// One edge: a fraction of the parent's width or height, plus pixels.
struct UIAnchor {
    float relative = 0;
    float absolute = 0;

    bool operator==(const UIAnchor&) const = default;
};

enum class UIEdge { Left, Top, Right, Bottom };

class UIRegion {
public:
    // The computed rectangle. It follows the anchors at the next update, or at UIArea::UpdateLayout.
    const UIRect& GetRect() const { return m_rect; }
    int GetLeft() const { return m_rect.left; }
    int GetTop() const { return m_rect.top; }
    int GetRight() const { return m_rect.right; }
    int GetBottom() const { return m_rect.bottom; }
    int GetWidth() const { return m_rect.GetWidth(); }
    int GetHeight() const { return m_rect.GetHeight(); }
    bool Contains(Vector2i point) const { return m_rect.Contains(point); }

    const UIAnchor& GetAnchor(UIEdge edge) const { return m_aAnchors[static_cast<size_t>(edge)]; }
    const UIAnchor& GetLeftAnchor() const { return GetAnchor(UIEdge::Left); }
    const UIAnchor& GetTopAnchor() const { return GetAnchor(UIEdge::Top); }
    const UIAnchor& GetRightAnchor() const { return GetAnchor(UIEdge::Right); }
    const UIAnchor& GetBottomAnchor() const { return GetAnchor(UIEdge::Bottom); }
    // The size that the absolute parts alone give.
    float GetAbsoluteWidth() const { return GetRightAnchor().absolute - GetLeftAnchor().absolute; }
    float GetAbsoluteHeight() const { return GetBottomAnchor().absolute - GetTopAnchor().absolute; }

    // Every setter marks the region dirty.
    void SetAnchor(UIEdge edge, UIAnchor anchor);
    void SetLeft(float relative, float absolute) { SetAnchor(UIEdge::Left, {relative, absolute}); }
    void SetTop(float relative, float absolute) { SetAnchor(UIEdge::Top, {relative, absolute}); }
    void SetRight(float relative, float absolute) { SetAnchor(UIEdge::Right, {relative, absolute}); }
    void SetBottom(float relative, float absolute) { SetAnchor(UIEdge::Bottom, {relative, absolute}); }
    // In pixels, or else in fractions of the parent.
    void SetRect(float x, float y, float width, float height, bool absolute = true);
    // Adds to the absolute parts.
    void Adjust(float left, float top, float right, float bottom);
    void CopyAnchors(const UIRegion& other);

    bool IsDirty() const { return m_bDirty; }
    void SetDirty() { m_bDirty = true; }
    void Compute(const UIRect& parent);

    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }

private:
    std::array<UIAnchor, 4> m_aAnchors = {{{0, 0}, {0, 0}, {1, 0}, {1, 0}}};
    UIRect m_rect;
    float m_fAlpha = 1;
    bool m_bDirty = true;
};

}  // namespace X7
