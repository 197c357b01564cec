// The typed look-ups of CtUISystem, one for each widget class that scripts know.
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "engine/ui/UIWidgets.h"

#define DEFINE_FINDER(Type)                                                                 \
    UI##Type* CtUISystem::Find##Type(const UIArea* parent, std::string_view name) const {   \
        return parent ? FindChild<UI##Type>(parent, name) : FindTop<UI##Type>(*this, name); \
    }
#define DEFINE_FINDER_AND_ADDER(Type)                                                     \
    DEFINE_FINDER(Type)                                                                   \
    UI##Type* CtUISystem::Add##Type(UIArea* parent, std::string_view name) {              \
        return parent ? AddChild<UI##Type>(parent, name) : AddTop<UI##Type>(*this, name); \
    }

namespace X7 {

DEFINE_FINDER_AND_ADDER(Area)
DEFINE_FINDER_AND_ADDER(Frame)
DEFINE_FINDER_AND_ADDER(Window)
DEFINE_FINDER_AND_ADDER(Button)
DEFINE_FINDER_AND_ADDER(Label)
DEFINE_FINDER_AND_ADDER(Input)
DEFINE_FINDER_AND_ADDER(TextArea)
DEFINE_FINDER_AND_ADDER(SubPicture)
DEFINE_FINDER_AND_ADDER(Checkbox)
DEFINE_FINDER_AND_ADDER(Picture)
DEFINE_FINDER_AND_ADDER(MovieClip)
DEFINE_FINDER(Slider)

}  // namespace X7
