// An image that draws can sample. Texture coordinate (0, 0) is its top left corner and (1, 1) its bottom right.
// The graphics manager owns it; any thread may load it.
#pragma once

#include <string_view>

#include "engine/basic/String.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class Image;

class ITexture : public GUtWeakTarget {
public:
    virtual ~ITexture() = default;

    virtual const String& GetName() const = 0;
    // (0, 0) while it is empty.
    virtual Vector2i GetSize() const = 0;

    // The extension may be left out. A failure is logged and keeps the old picture.
    virtual bool Load(std::string_view fileName) = 0;
    virtual void SetImage(Image image) = 0;
};

}  // namespace X7
