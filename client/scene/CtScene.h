// One scene file that a stage has loaded: its "GameScene" node, its "GameCamera", and the numbered game objects that
// the script puts into it. Without a loaded scene every operation answers null, false or zero.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction;
class CLuaScript;
class DebugCamera;
class DirectionalLight;
class GameObject;
class Object;
class PointLight;

class CtScene : public GUtWeakTarget {
public:
    CtScene();
    ~CtScene() override;

    // Takes the listeners of the script's "scene" table.
    void SetScript(CLuaScript* script);

    bool Load(std::string_view file);
    // Clears the whole kernel, and so every other scene too.
    void Release();
    bool IsLoaded() const;
    const char* GetSceneFile() const;

    void Activate();
    void Inactivate();
    bool IsActivate() const;

    DebugCamera* GetCamera() const;
    // The lights named "PLight" and "DLight".
    PointLight* GetPointLight() const;
    DirectionalLight* GetDirectionalLight() const;
    Object* FindNativeObject(std::string_view name) const;

    // The one of that number if there is one. Null when the scene has a node of that name and another class.
    GameObject* AddObject(int32_t id, int32_t type);
    GameObject* FindObject(int32_t id) const;
    void RemoveObject(int32_t id);
    // Scripts call it and expect their objects to stay.
    void RemoveAllObject() {}
    // The one whose box holds the point that was last drawn at that pixel.
    GameObject* PickObject(int x, int y) const;

    // Where the ray through that pixel reaches the height `z`.
    Vector3f ConvertTo3D(Vector2i screen, float z) const;

    // Reports the end of each of the object's tracks to "ObjectListener".
    void ActionListener(GameObject* object);
    // Reports the arrivals of this scene's camera, whichever one is passed, to "CameraListener".
    void ActionListener(DebugCamera* camera);

private:
    void OnObjectEvent(GameObject* object, int32_t track);
    void OnCameraEvent(DebugCamera* camera);

    GUtWeak<Object> m_pScene;
    GUtWeak<DebugCamera> m_pCamera;
    std::map<int32_t, std::unique_ptr<GameObject>> m_objects;
    std::unique_ptr<CLuaFunction> m_pCameraListener;
    std::unique_ptr<CLuaFunction> m_pObjectListener;
};

}  // namespace X7
