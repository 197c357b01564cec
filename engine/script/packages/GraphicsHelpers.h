// The methods of graphics.pkg whose script form differs from the native one.
#pragma once

#include "engine/render/IFont.h"
#include "engine/render/IGraphics.h"

namespace X7 {

// A number that names no mode changes nothing.
inline void SetBlending(IGraphics* graphics, unsigned mode) {
    if (mode <= static_cast<unsigned>(Blending::Modulate)) graphics->SetBlending(static_cast<Blending>(mode));
}

inline void SetCulling(IGraphics* graphics, unsigned mode) {
    if (mode <= static_cast<unsigned>(Culling::Front)) graphics->SetCulling(static_cast<Culling>(mode));
}

inline int GetWidth(IFont* font, const char* text) {
    return font->GetWidth(AnsiToWide(text));
}

}  // namespace X7
