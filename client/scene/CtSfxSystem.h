// A region's effects. It reads their definitions from bank files, and keeps a pool for each name from which an idle
// effect is played again. The effects belong to the scene, and one that is attached to a game object goes with it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/basic/TreeNode.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction;
class CLuaScript;
class CtSfx;
class Emitter;
class GameObject;
class Object;

class CtSfxSystem : public GUtWeakTarget {
public:
    // As a time: the definition is applied afresh, and its "ActiveTime" holds.
    static constexpr int32_t kAsDefined = 0;

    // Teaches the kernel's scene the type "sfx".
    CtSfxSystem();
    ~CtSfxSystem() override;

    // Takes the functions of the script's "sfx" table, or with null drops them.
    void SetScript(CLuaScript* script);
    bool LoadBank(const String& file, bool clear);

    // The first idle effect of that name. One without a definition has an emitter's defaults.
    CtSfx* FindSfx(const String& name, bool create);
    // Times are in milliseconds. All are null for a game object that is missing or has no nodes.
    CtSfx* PlaySfx(const String& name, const Vector3f& position, int32_t time = kAsDefined);
    CtSfx* PlaySfx(const String& name, GameObject* object, int32_t time = kAsDefined);
    // With a target, a time of 0 plays nothing.
    CtSfx* PlaySfx(const String& name, const Vector3f& position, const Vector3f& target, int32_t time = 0);
    CtSfx* PlaySfx(const String& name, GameObject* source, GameObject* target, int32_t time = 0);
    void StopSfx(CtSfx* effect);
    // Stops every effect.
    void Clear();

    // Reports the effect's end to "SfxListener", which may hear of it in several frames running.
    void ActionListener(CtSfx* effect);

private:
    // An effect's index is the number in its name. A deleted one leaves its place to the next.
    using Pool = std::vector<GUtWeak<CtSfx>>;

    const TreeNode* FindBankEntry(const String& name) const;
    CtSfx* CreateSfx(const String& name, Pool& pool);
    CtSfx* TakeSfx(const String& name, Object* parent);
    void Start(CtSfx& effect, const String& name, int32_t time) const;
    void OnFinished(Emitter& effect);

    std::map<std::string, Pool> m_pools;
    TreeNode m_bank;
    std::unique_ptr<CLuaFunction> m_pListener;
    std::unique_ptr<CLuaFunction> m_pInitParticle;
    std::unique_ptr<CLuaFunction> m_pUpdateParticle;
    std::unique_ptr<CLuaFunction> m_pSetRenderStates;
};

}  // namespace X7
