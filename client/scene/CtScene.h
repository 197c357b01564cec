// One scene file that a stage has loaded: its "GameScene" node, its "GameCamera", and the numbered game objects that
// the script puts into it. Without a loaded scene every operation answers null, false or zero.
#pragma once

#include <memory>
#include <string_view>

#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction;
class CLuaScript;
class DebugCamera;
class Object;

// What scripts may pass to AddObject. OBJECT_GAME makes a facets node, and every other a model instance.
enum ObjectType : int32_t { OBJECT_CHAR, OBJECT_SCENE, OBJECT_GAME, OBJECT_GAME_NOMAL, OBJECT_NUM };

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
    Object* FindNativeObject(std::string_view name) const;

    // Where the ray through that pixel reaches the height `z`.
    Vector3f ConvertTo3D(Vector2i screen, float z) const;

    // Reports the arrivals of this scene's camera, whichever one is passed, to "CameraListener".
    void ActionListener(DebugCamera* camera);

private:
    void OnCameraEvent(DebugCamera* camera);

    GUtWeak<Object> m_pScene;
    GUtWeak<DebugCamera> m_pCamera;
    std::unique_ptr<CLuaFunction> m_pCameraListener;
};

}  // namespace X7
