#include "client/scene/inspector/LightWindow.h"

#include "client/scene/CtScene.h"
#include "engine/scene/Light.h"

namespace X7 {

LightWindow::LightWindow(CtUISystem& ui) : InspectorWindow(ui, "Light_Setting_Window") {}

void LightWindow::BindWidgets() {
    OnLightGo("AmbientGo", "Light_Ambient", 3,
              [](Light& light, const Numbers& n) { light.SetAmbient(Color3f(n.ToVector())); });
    OnLightGo("DiffuseGo", "Light_Diffuse", 3,
              [](Light& light, const Numbers& n) { light.SetDiffuse(Color3f(n.ToVector())); });
    OnLightGo("SpecularGo", "Light_Specular", 3,
              [](Light& light, const Numbers& n) { light.SetSpecular(Color3f(n.ToVector())); });
    OnLightGo("BrightnessGo", "Light_Brightness", 1, [](Light& light, const Numbers& n) { light.SetBrightness(n[0]); });
    OnLightGo("PostionGo", "Light_Postion", 3,
              [](Light& light, const Numbers& n) { light.SetRelativePosition(n.ToVector()); });
    OnLightGo("RotationGo", "Light_Rotation", 3,
              [](Light& light, const Numbers& n) { light.SetRelativeRotation(Quaternion::FromEuler(n.ToVector())); });
    OnLightGo("ScaleGo", "Light_Scale", 1, [](Light& light, const Numbers& n) { light.SetRelativeScale(n[0]); });
    OnGo("RangeGo", "Light_Range", 1, [this](const Numbers& n) {
        if (m_pPointLight) m_pPointLight->SetRange(n[0]);
    });
    OnGo("PowerGo", "Light_Power", 1, [this](const Numbers& n) {
        if (m_pPointLight) m_pPointLight->SetPower(n[0]);
    });
}

void LightWindow::OnLightGo(const char* button, const char* box, size_t count, void (*apply)(Light&, const Numbers&)) {
    OnGo(button, box, count, [this, apply](const Numbers& numbers) {
        if (m_pPointLight) apply(*m_pPointLight, numbers);
        if (m_pDirectionalLight) apply(*m_pDirectionalLight, numbers);
    });
}

void LightWindow::OnOpen() {
    const CtScene* scene = GetActiveScene();
    m_pPointLight = scene ? scene->GetPointLight() : nullptr;
    m_pDirectionalLight = scene ? scene->GetDirectionalLight() : nullptr;
    Refresh();
}

void LightWindow::Refresh() {
    const Light* light = m_pPointLight;
    if (!light) light = m_pDirectionalLight;
    if (!light) {
        return WriteText({"Light_Ambient", "Light_Diffuse", "Light_Specular", "Light_Range", "Light_Power",
                          "Light_Brightness", "Light_Postion", "Light_Rotation", "Light_Scale"},
                         "no light found");
    }
    WriteVector("Light_Ambient", light->GetAmbient().ToVector());
    WriteVector("Light_Diffuse", light->GetDiffuse().ToVector());
    WriteVector("Light_Specular", light->GetSpecular().ToVector());
    WriteNumber("Light_Brightness", light->GetBrightness());
    WriteVector("Light_Postion", light->GetRelativePosition());
    WriteVector("Light_Rotation", light->GetRelativeRotation().ToEuler());
    WriteNumber("Light_Scale", light->GetRelativeScale());
    if (!m_pPointLight) return WriteText({"Light_Range", "Light_Power"}, "point light using only");
    WriteNumber("Light_Range", m_pPointLight->GetRange());
    WriteNumber("Light_Power", m_pPointLight->GetPower());
}

}  // namespace X7
