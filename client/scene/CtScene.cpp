#include "client/scene/CtScene.h"

#include "client/scene/AfterSceneTick.h"
#include "engine/basic/IWindow.h"
#include "engine/basic/Matrix.h"
#include "engine/basic/TreeNode.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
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

}  // namespace

CtScene::CtScene() = default;

CtScene::~CtScene() {
    if (m_pScene) m_pScene->Unlink();
    if (m_pCamera) m_pCamera->Unlink();
}

void CtScene::SetScript(CLuaScript* script) {
    m_pCameraListener = script ? script->GetState().GetTableFunction("scene", "CameraListener") : nullptr;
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

Object* CtScene::FindNativeObject(std::string_view name) const {
    return m_pScene ? m_pScene->FindChild(name) : nullptr;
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

void CtScene::ActionListener(DebugCamera* /*camera*/) {
    if (m_pCamera) m_pCamera->SetOnArrival({this, &CtScene::OnCameraEvent});
}

void CtScene::OnCameraEvent(DebugCamera* camera) {
    CallAfterSceneTick({this, [this, arrived = GUtWeak<DebugCamera>(camera)] {
                            if (arrived) CallHook(m_pCameraListener, arrived.Get());
                        }});
}

}  // namespace X7
