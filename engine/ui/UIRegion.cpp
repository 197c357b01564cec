#include "engine/ui/UIRegion.h"

#include <cmath>

namespace X7 {

namespace {

// Far off any screen, yet small enough for sums of coordinates. Scripts can pass any number at all.
constexpr float kFarthestPixel = 1 << 24;

int Place(const UIAnchor& anchor, int start, int length) {
    const float position = start + anchor.relative * length + anchor.absolute;
    if (std::isnan(position)) return start;
    return static_cast<int>(std::floor(std::clamp(position, -kFarthestPixel, kFarthestPixel) + 0.5f));
}

}  // namespace

void UIRegion::SetAnchor(UIEdge edge, UIAnchor anchor) {
    m_aAnchors[static_cast<size_t>(edge)] = anchor;
    SetDirty();
}

void UIRegion::SetRect(float x, float y, float width, float height, bool absolute) {
    const auto at = [absolute](float value) { return absolute ? UIAnchor{0, value} : UIAnchor{value, 0}; };
    m_aAnchors = {at(x), at(y), at(x + width), at(y + height)};
    SetDirty();
}

void UIRegion::Adjust(float left, float top, float right, float bottom) {
    const std::array offsets = {left, top, right, bottom};
    for (size_t edge = 0; edge < offsets.size(); ++edge) m_aAnchors[edge].absolute += offsets[edge];
    SetDirty();
}

void UIRegion::CopyAnchors(const UIRegion& other) {
    m_aAnchors = other.m_aAnchors;
    SetDirty();
}

void UIRegion::Compute(const UIRect& parent) {
    m_rect = {Place(GetLeftAnchor(), parent.left, parent.GetWidth()),
              Place(GetTopAnchor(), parent.top, parent.GetHeight()),
              Place(GetRightAnchor(), parent.left, parent.GetWidth()),
              Place(GetBottomAnchor(), parent.top, parent.GetHeight())};
    m_bDirty = false;
}

}  // namespace X7
