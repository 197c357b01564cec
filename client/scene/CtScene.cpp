#include "client/scene/CtScene.h"

#include "client/scene/AfterSceneTick.h"
#include "client/scene/GameObject.h"
#include "engine/basic/IWindow.h"
#include "engine/basic/Matrix.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
#include "engine/scene/Light.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Scene.h"
#include "engine/script/CLuaScript.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 180.0f;

// From the screen, with depths of 0 to 1, to the scene.
Matrix44 InverseViewProjection(const Camera& camera, float aspect) {
    const Vector3f range = camera.GetAbsoluteRange();
    const Quaternion rotation = camera.GetAbsoluteRotation();
    const float fieldOfView = std::clamp(range.z, kMinFieldOfView, kMaxFieldOfView);
    Matrix44 matrix = Matrix43::LookAt(camera.GetAbsolutePosition(), rotation.GetForward(), rotation.GetUp()) *
                      Matrix44::Perspective(fieldOfView, aspect, range.x, range.y);
    matrix.Invert();
    return matrix;
}

// Whether a game object would find the name of one of its two nodes taken by an object of another class.
bool IsNameTaken(const Object& scene, const std::string& name, int32_t type) {
    const Object* node = scene.FindChild(name, false);
    if (!node) return false;
    const Object* instance = node->FindChild(name, false);
    return !node->IsOfClass(Animatable::kClassID) ||
           (instance && !instance->IsOfClass(type == OBJECT_GAME ? Facets::kClassID : ModelInstance::kClassID));
}

}  // namespace

CtScene::CtScene() = default;

CtScene::~CtScene() {
    m_objects.clear();
    if (m_pScene) m_pScene->Unlink();
    if (m_pCamera) m_pCamera->Unlink();
}

void CtScene::SetScript(CLuaScript* script) {
    m_pCameraListener = script ? script->GetState().GetTableFunction("scene", "CameraListener") : nullptr;
    m_pObjectListener = script ? script->GetState().GetTableFunction("scene", "ObjectListener") : nullptr;
}

bool CtScene::Load(std::string_view file) {
    if (m_pScene && m_pScene->GetName().EqualsNoCase(file)) return true;
    m_pScene = nullptr;
    TreeNode configuration;
    if (!gCore || !configuration.LoadFile(file) || !gCore->Load(configuration)) return false;

    const String name(file);
    const Scene& root = *gCore->GetScene();
    m_pScene = root.FindChild("GameScene");
    if (!m_pScene) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtScene::Load Error !", "Load scene<%s> Error", name.c_str());
        return false;
    }
    // Both give up their names, which the next scene file will use again.
    m_pScene->SetName(name);
    m_pCamera = root.FindObject<DebugCamera>("GameCamera");
    if (m_pCamera) m_pCamera->SetName(name + "c");
    return true;
}

void CtScene::Release() {
    if (gCore) gCore->Clear();
}

bool CtScene::IsLoaded() const {
    return m_pScene != nullptr;
}

const char* CtScene::GetSceneFile() const {
    return m_pScene ? m_pScene->GetName().c_str() : nullptr;
}

void CtScene::Activate() {
    if (m_pScene) m_pScene->SetActive(true);
}

void CtScene::Inactivate() {
    if (m_pScene) m_pScene->SetActive(false);
}

bool CtScene::IsActivate() const {
    return m_pScene && m_pScene->IsActive();
}

DebugCamera* CtScene::GetCamera() const {
    return m_pCamera;
}

PointLight* CtScene::GetPointLight() const {
    return ObjectCast<PointLight>(FindNativeObject("PLight"));
}

DirectionalLight* CtScene::GetDirectionalLight() const {
    return ObjectCast<DirectionalLight>(FindNativeObject("DLight"));
}

Object* CtScene::FindNativeObject(std::string_view name) const {
    return m_pScene ? m_pScene->FindChild(name) : nullptr;
}

GameObject* CtScene::AddObject(int32_t id, int32_t type) {
    if (!m_pScene) return nullptr;
    if (GameObject* existing = FindObject(id); existing && existing->HasNodes()) return existing;
    RemoveObject(id);
    if (IsNameTaken(*m_pScene, std::to_string(id), type)) return nullptr;
    return (m_objects[id] = std::make_unique<GameObject>(*m_pScene, id, type)).get();
}

GameObject* CtScene::FindObject(int32_t id) const {
    const auto entry = m_objects.find(id);
    return entry == m_objects.end() ? nullptr : entry->second.get();
}

void CtScene::RemoveObject(int32_t id) {
    m_objects.erase(id);
}

GameObject* CtScene::PickObject(int x, int y) const {
    IGraphics* const graphics = m_pScene ? m_pScene->GetGraphics() : nullptr;
    const Object* hit = graphics ? m_pScene->PickObject(graphics->ConvertTo3D({x, y})) : nullptr;
    int32_t id = 0;
    return hit && hit->GetName().IsInteger() && hit->GetName().ToInt(id) ? FindObject(id) : nullptr;
}

Vector3f CtScene::ConvertTo3D(Vector2i screen, float z) const {
    const IWindow* window = m_pCamera ? gCore->GetWindow() : nullptr;
    const Vector2f size(window ? window->GetSize() : Vector2i());
    if (size.x <= 0 || size.y <= 0) return {};

    const Matrix44 toScene = InverseViewProjection(*m_pCamera, size.x / size.y);
    const Vector2f point(screen.x / size.x, (size.y - screen.y) / size.y);
    const Vector3f nearPoint = toScene.Unproject(point, 0.0f);
    const Vector3f ray = toScene.Unproject(point, 1.0f) - nearPoint;
    // A level ray reaches no other height.
    if (IsZero(ray.Normalized().z) || IsZero(ray.z)) return nearPoint;
    return nearPoint + ray * Abs((nearPoint.z - z) / ray.z);
}

void CtScene::ActionListener(GameObject* object) {
    if (!object || !object->GetNativeObject()) return;
    object->GetNativeObject()->m_onTrackFinished.Bind(
        this, [this, moved = GUtWeak<GameObject>(object)](Animatable&, Animatable::Track track) {
            OnObjectEvent(moved, static_cast<int32_t>(track));
        });
}

void CtScene::OnObjectEvent(GameObject* object, int32_t track) {
    CallAfterSceneTick({this, [this, moved = GUtWeak<GameObject>(object), track] {
                            if (moved) CallHook(m_pObjectListener, moved.Get(), track);
                        }});
}

void CtScene::ActionListener(DebugCamera* /*camera*/) {
    if (m_pCamera) m_pCamera->SetOnArrival({this, &CtScene::OnCameraEvent});
}

void CtScene::OnCameraEvent(DebugCamera* camera) {
    CallAfterSceneTick({this, [this, arrived = GUtWeak<DebugCamera>(camera)] {
                            if (arrived) CallHook(m_pCameraListener, arrived.Get());
                        }});
}

}  // namespace X7
