// A widget that only shows a face of a skin; see UIArea::SetSkin and SetFace.
#pragma once

#include "engine/ui/UIArea.h"

namespace X7 {

class UISubPicture : public UIArea {
public:
    X7_UI_CLASS("SubPicture", UIArea)

    using UIArea::UIArea;
};

}  // namespace X7
