#include "client/scene/inspector/InspectorWindow.h"

#include <cmath>
#include <cstdio>

#include "client/app/CtClient.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

InspectorWindow::InspectorWindow(CtUISystem& ui, const char* name) : CtUIDialog(ui, kFade), m_pName(name) {}

bool InspectorWindow::Initialize() {
    if (!WidgetBinder(*this, DialogLayout{.window = m_pName}).Complete()) return false;
    BindWidgets();
    if (m_bShown) Open();
    return true;
}

void InspectorWindow::Toggle() {
    m_bShown = !m_bShown;
    if (m_bShown) return Open();
    HideWindow();
    OnClose();
}

void InspectorWindow::Open() {
    OnOpen();
    SetWindowShown(true);
}

CtScene* InspectorWindow::GetActiveScene() {
    return gClient ? gClient->GetScene() : nullptr;
}

void InspectorWindow::OnGo(const char* button, std::function<void()> apply) {
    WidgetBinder bind(*this, GetWindow());
    bind.OnKey(bind.Find<UIButton>(button),
               [apply = std::move(apply)](UIArea* widget, Vector2i position, uint16_t key, bool pressed) {
                   if (IsClick(widget, position, key, pressed, ClickRule::LeftPress)) apply();
                   // A pressed button keeps the keyboard focus, and must not swallow the hot keys.
                   return IsMouseCode(key);
               });
}

void InspectorWindow::OnGo(const char* button, const char* box, size_t count,
                           std::function<void(const Numbers&)> apply) {
    OnGo(button, [this, box, count, apply = std::move(apply)] {
        Numbers numbers;
        if (ReadNumbers(box, count, numbers)) apply(numbers);
    });
}

void InspectorWindow::BindSeconds(const char* box, float& seconds) {
    if (Numbers numbers; ReadNumbers(box, 1, numbers)) seconds = numbers[0];
    OnGo("AnimTimeGo", box, 1, [&seconds](const Numbers& numbers) { seconds = numbers[0]; });
}

void InspectorWindow::OnCheck(const char* checkbox, std::function<void(bool)> apply) {
    UICheckbox* const widget = FindChild<UICheckbox>(GetWindow(), checkbox);
    if (!widget) return;
    widget->GetEvents().m_onStateChange.Bind(this, [widget, apply = std::move(apply)](UIArea*) {
        apply(widget->IsChecked());
        return true;
    });
}

bool InspectorWindow::IsChecked(const char* checkbox) const {
    const UICheckbox* widget = FindChild<UICheckbox>(GetWindow(), checkbox);
    return widget && widget->IsChecked();
}

String InspectorWindow::ReadText(const char* box) const {
    return GetWidgetText(FindChild<UIInput>(GetWindow(), box));
}

bool InspectorWindow::ReadNumbers(const char* box, size_t count, Numbers& numbers) const {
    float* const values = numbers.values;
    const int read = std::sscanf(ReadText(box).c_str(), "%f %f %f %f", values, values + 1, values + 2, values + 3);
    return read >= static_cast<int>(count) &&
           std::all_of(values, values + count, [](float value) { return std::isfinite(value); });
}

void InspectorWindow::WriteText(const char* box, const String& text) {
    SetWidgetText(FindChild<UIInput>(GetWindow(), box), text);
}

void InspectorWindow::WriteText(std::initializer_list<const char*> boxes, const String& text) {
    for (const char* box : boxes) WriteText(box, text);
}

void InspectorWindow::WriteNumber(const char* box, float value) {
    WriteText(box, String::Formatted("%f", value));
}

void InspectorWindow::WriteVector(const char* box, const Vector3f& value, const char* format) {
    WriteText(box, String::Formatted(format, value.x, value.y, value.z));
}

}  // namespace X7
