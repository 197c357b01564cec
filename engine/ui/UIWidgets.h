// All the widget classes, and the factory that makes them by type name.
#pragma once

#include "engine/ui/UIButton.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIList.h"
#include "engine/ui/UIMovieClip.h"
#include "engine/ui/UIPicture.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISubPicture.h"
#include "engine/ui/UITextArea.h"
#include "engine/ui/UIWindow.h"

namespace X7 {

bool IsWidgetType(std::string_view typeName);
// Null for an unknown type.
std::unique_ptr<UIArea> CreateWidget(UIRoot& root, std::string_view typeName);

}  // namespace X7
