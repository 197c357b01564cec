#include "client/scene/inspector/ObjectWindow.h"

#include "client/app/CtClient.h"
#include "client/scene/CtScene.h"
#include "client/scene/CtSfxSystem.h"
#include "client/scene/GameObject.h"
#include "client/ui/WidgetLookup.h"
#include "engine/render/IGraphics.h"
#include "engine/render/IMaterial.h"
#include "engine/render/ITexture.h"
#include "engine/scene/Core.h"
#include "engine/scene/Model.h"
#include "engine/ui/UIWidgets.h"

namespace X7 {
namespace {

constexpr char kTestEffect[] = "sfx_win_Straight";
constexpr Vector3f kTestEffectPlaces[] = {{0, 0, 0}, {50, 0, 0}, {-100, 0, 0}, {0, -50, 0}};
// The largest float that is an object number.
constexpr float kLargestID = 2147483520.0f;

void PlayTestEffects(GameObject& object) {
    CtSfxSystem* const effects = gClient->GetSfxSystem();
    if (!effects) return;
    effects->PlaySfx(kTestEffect, &object);
    for (const Vector3f& place : kTestEffectPlaces) effects->PlaySfx(kTestEffect, place);
}

String FormatColor(const Color4f& color) {
    return String::Formatted("%f %f %f %f", color.r, color.g, color.b, color.a);
}

}  // namespace

ObjectWindow::ObjectWindow(CtUISystem& ui) : InspectorWindow(ui, "Object_Setting_Window") {}

void ObjectWindow::BindWidgets() {
    OnGo("IDGo", "Object_ID", 1, [this](const Numbers& id) {
        const CtScene* scene = GetActiveScene();
        Select(scene && Abs(id[0]) <= kLargestID ? scene->FindObject(static_cast<int32_t>(id[0])) : nullptr);
    });
    OnGo("ModelGo", [this] {
        if (m_pSelected) m_pSelected->SetRes(ReadText("Object_Model"));
    });
    OnGo("TextureGo", [this] {
        if (m_pSelected) m_pSelected->SetTexture(ReadText("Object_Texture"));
    });
    OnObjectGo("DiffuseGo", "Object_Diffuse", 4,
               [](GameObject& object, const Numbers& n) { object.SetColor(n[0], n[1], n[2], n[3]); });
    OnObjectGo("SpecularGo", "Object_Specular", 4, [](GameObject& object, const Numbers& n) {
        object.GetSceneObject().SetSpecular({n[0], n[1], n[2], n[3]});
    });
    OnObjectGo("GlowGo", "Object_Glow", 1,
               [](GameObject& object, const Numbers& n) { object.GetSceneObject().SetGlow(n[0]); });
    BindMoves();
    OnCheck("Pick_Checkbox", [this](bool checked) { m_bPicking = checked; });
}

// A move glides only when its track has a key for where it starts.
void ObjectWindow::BindMoves() {
    BindSeconds("Object_Animation_Time", m_fSeconds);
    OnObjectGo("PosGo", "Object_Postion", 3, [this](GameObject& object, const Numbers& to) {
        const Vector3f from = object.GetPosition();
        object.MoveTo(from.x, from.y, from.z, 0);
        object.MoveTo(to[0], to[1], to[2], m_fSeconds);
        PlayTestEffects(object);
    });
    OnObjectGo("RotGo", "Object_Rotation", 3, [this](GameObject& object, const Numbers& to) {
        const Vector3f from = object.GetRotation();
        object.RotationTo(from.x, from.y, from.z, 0);
        object.RotationTo(to[0], to[1], to[2], m_fSeconds);
    });
    OnObjectGo("ScaleGo", "Object_Scale", 1, [this](GameObject& object, const Numbers& to) {
        object.ScaleTo(object.GetScale(), 0);
        object.ScaleTo(to[0], m_fSeconds);
    });
}

void ObjectWindow::OnObjectGo(const char* button, const char* box, size_t count,
                              std::function<void(GameObject&, const Numbers&)> apply) {
    OnGo(button, box, count, [this, apply = std::move(apply)](const Numbers& numbers) {
        if (m_pSelected) apply(*m_pSelected, numbers);
    });
}

void ObjectWindow::OnOpen() {
    m_bPicking = IsChecked("Pick_Checkbox");
    Select(nullptr);
}

void ObjectWindow::Pick(Vector2i position) {
    if (!m_bPicking) return;
    const CtScene* scene = GetActiveScene();
    Select(scene ? scene->PickObject(position.x, position.y) : nullptr);
    const Vector3f drawn = gCore->GetGraphics()->ConvertTo3D(position);
    const Vector3f computed = scene ? scene->ConvertTo3D(position, drawn.z) : Vector3f();
    WritePickLine(String::Formatted("2D:[%d,%d]->3D:[%5.2f, %5.2f, %5.2f] (%5.2f, %5.2f, %5.2f)", position.x,
                                    position.y, drawn.x, drawn.y, drawn.z, computed.x, computed.y, computed.z));
}

void ObjectWindow::Select(GameObject* object) {
    m_pSelected = object;
    WritePickLine({});
    if (!object) {
        WriteText("Object_ID", "no object selected ");
        return WriteText({"Object_Model", "Object_Texture", "Object_Diffuse", "Object_Specular", "Object_Glow",
                          "Object_Postion", "Object_Rotation", "Object_Scale"},
                         String());
    }
    const Model* model = object->GetSceneObject().GetModel();
    WriteText("Object_ID", String::Formatted("%d", object->GetID()));
    WriteText("Object_Model", model ? model->GetName() : "no modle found");
    ShowMaterial();
    WriteVector("Object_Postion", object->GetPosition(), "%f %f %f");
    WriteVector("Object_Rotation", object->GetRotation(), "%f %f %f");
    WriteNumber("Object_Scale", object->GetScale());
}

void ObjectWindow::ShowMaterial() {
    const CtSceneObject& object = m_pSelected->GetSceneObject();
    const ITexture* texture = object.GetMaterial() ? object.GetMaterial()->GetFirstTexture() : nullptr;
    WriteText("Object_Texture", texture ? texture->GetName() : "no texture found");
    if (!object.GetMaterial()) {
        return WriteText({"Object_Diffuse", "Object_Specular", "Object_Glow"}, "no material found");
    }
    WriteText("Object_Diffuse", FormatColor(object.GetColor()));
    WriteText("Object_Specular", FormatColor(object.GetSpecular()));
    WriteNumber("Object_Glow", object.GetGlow());
}

void ObjectWindow::WritePickLine(const String& text) {
    SetWidgetText(FindChild<UILabel>(GetWindow(), "Object_Postion_Label"), text);
}

}  // namespace X7
