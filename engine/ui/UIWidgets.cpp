#include "engine/ui/UIWidgets.h"

namespace X7 {

namespace {

struct WidgetType {
    const char* name;
    std::unique_ptr<UIArea> (*create)(UIRoot&);
};

template <class Widget>
constexpr WidgetType kType = {Widget::kTypeName,
                              [](UIRoot& root) -> std::unique_ptr<UIArea> { return std::make_unique<Widget>(root); }};

constexpr WidgetType kTypes[] = {
    kType<UIArea>,     kType<UIAnimatedFrame>, kType<UIWindow>,    kType<UIButton>,         kType<UILabel>,
    kType<UIInput>,    kType<UITextArea>,      kType<UIList>,      kType<UIAnimatedSlider>, kType<UISubPicture>,
    kType<UICheckbox>, kType<UIPicture>,       kType<UIMovieClip>,
};

const WidgetType* FindType(std::string_view name) {
    for (const WidgetType& type : kTypes) {
        if (UIArea::IsSameName(name, type.name)) return &type;
    }
    return nullptr;
}

}  // namespace

bool IsWidgetType(std::string_view typeName) {
    return FindType(typeName) != nullptr;
}

std::unique_ptr<UIArea> CreateWidget(UIRoot& root, std::string_view typeName) {
    const WidgetType* type = FindType(typeName);
    return type ? type->create(root) : nullptr;
}

}  // namespace X7
