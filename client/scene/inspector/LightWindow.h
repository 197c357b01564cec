// The inspector's window on the active scene's two named lights. It shows the point light if there is one, and changes
// both.
#pragma once

#include "client/scene/inspector/InspectorWindow.h"

namespace X7 {

class DirectionalLight;
class Light;
class PointLight;

class LightWindow : public InspectorWindow {
public:
    explicit LightWindow(CtUISystem& ui);

private:
    void BindWidgets() override;
    void OnOpen() override;
    void Refresh();
    void OnLightGo(const char* button, const char* box, size_t count, void (*apply)(Light&, const Numbers&));

    GUtWeak<PointLight> m_pPointLight;
    GUtWeak<DirectionalLight> m_pDirectionalLight;
};

}  // namespace X7
