#include "client/scene/CtSfxSystem.h"

#include "client/scene/AfterSceneTick.h"
#include "client/scene/CtSfx.h"
#include "client/scene/GameObject.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Core.h"
#include "engine/scene/Scene.h"
#include "engine/script/CLuaScript.h"

namespace X7 {
namespace {

Object* NodeOf(const GameObject* object) {
    return object ? object->GetNativeObject() : nullptr;
}

}  // namespace

CtSfxSystem::CtSfxSystem() {
    gCore->GetScene()->RegisterFactory<CtSfx>();
}

CtSfxSystem::~CtSfxSystem() = default;

void CtSfxSystem::SetScript(CLuaScript* script) {
    const auto find = [script](const char* name) {
        return script ? script->GetState().GetTableFunction("sfx", name) : nullptr;
    };
    m_pListener = find("SfxListener");
    m_pInitParticle = find("InitParticle");
    m_pUpdateParticle = find("UpdateParticle");
    m_pSetRenderStates = find("SetRenderStates");
    CtSfx::SetHooks({m_pInitParticle.get(), m_pUpdateParticle.get(), m_pSetRenderStates.get()});
}

bool CtSfxSystem::LoadBank(const String& file, bool clear) {
    if (clear) m_bank.Clear();
    if (m_bank.AddChild(file).LoadFile(file)) return true;
    m_bank.RemoveLastChild();
    return false;
}

const TreeNode* CtSfxSystem::FindBankEntry(const String& name) const {
    for (const TreeNode& file : m_bank.Children()) {
        for (const TreeNode& entry : file.Children()) {
            const String* text = entry.GetValue().As<String>();
            if (text && *text == name) return &entry;
        }
    }
    return nullptr;
}

CtSfx* CtSfxSystem::FindSfx(const String& name, bool create) {
    if (const auto pool = m_pools.find(name.Str()); pool != m_pools.end()) {
        for (CtSfx* effect : pool->second) {
            if (effect && !effect->IsActive()) return effect;
        }
    }
    return create ? CreateSfx(name, m_pools[name.Str()]) : nullptr;
}

CtSfx* CtSfxSystem::CreateSfx(const String& name, Pool& pool) {
    const size_t number = std::find(pool.begin(), pool.end(), nullptr) - pool.begin();
    const String objectName = String::Formatted("sfx_%s_%d", name.c_str(), static_cast<int>(number));
    CtSfx* const effect = ObjectCast<CtSfx>(gCore->GetScene()->GetOrCreateChild(CtSfx::kClassID, objectName));
    if (!effect) return nullptr;
    if (const TreeNode* definition = FindBankEntry(name)) effect->LoadTree(*definition);
    pool.resize(std::max(pool.size(), number + 1));
    return pool[number] = effect;
}

// An idle effect still hangs wherever it was played last.
CtSfx* CtSfxSystem::TakeSfx(const String& name, Object* parent) {
    CtSfx* const effect = parent ? FindSfx(name, true) : nullptr;
    if (effect && effect->GetParent() != parent) effect->SetParent(parent);
    return effect;
}

void CtSfxSystem::Start(CtSfx& effect, const String& name, int32_t time) const {
    effect.SetTarget({});
    if (time != kAsDefined) return effect.SetActive(time);
    if (const TreeNode* definition = FindBankEntry(name)) effect.LoadTree(*definition);
    effect.SetFlag(Object::kActive, true);
}

CtSfx* CtSfxSystem::PlaySfx(const String& name, const Vector3f& position, int32_t time) {
    CtSfx* const effect = TakeSfx(name, gCore->GetScene());
    if (!effect) return nullptr;
    Start(*effect, name, time);
    effect->SetAbsolutePosition(position);
    return effect;
}

CtSfx* CtSfxSystem::PlaySfx(const String& name, GameObject* object, int32_t time) {
    CtSfx* const effect = TakeSfx(name, NodeOf(object));
    if (!effect) return nullptr;
    Start(*effect, name, time);
    effect->SetRelativePosition({});
    return effect;
}

CtSfx* CtSfxSystem::PlaySfx(const String& name, const Vector3f& position, const Vector3f& target, int32_t time) {
    CtSfx* const effect = TakeSfx(name, gCore->GetScene());
    if (!effect) return nullptr;
    effect->SetAbsolutePosition(position);
    effect->SetTarget(target);
    effect->SetActive(time);
    return effect;
}

CtSfx* CtSfxSystem::PlaySfx(const String& name, GameObject* source, GameObject* target, int32_t time) {
    CtSfx* const effect = NodeOf(target) ? TakeSfx(name, NodeOf(source)) : nullptr;
    if (!effect) return nullptr;
    effect->SetRelativePosition({});
    effect->SetTarget(target->GetPosition());
    effect->SetActive(time);
    return effect;
}

void CtSfxSystem::StopSfx(CtSfx* effect) {
    if (effect) effect->SetActive(0);
}

void CtSfxSystem::Clear() {
    for (const auto& [name, pool] : m_pools) {
        for (CtSfx* effect : pool) StopSfx(effect);
    }
}

void CtSfxSystem::ActionListener(CtSfx* effect) {
    if (effect) effect->m_onFinished.Bind(this, &CtSfxSystem::OnFinished);
}

void CtSfxSystem::OnFinished(Emitter& effect) {
    CallAfterSceneTick({this, [this, finished = GUtWeak<Emitter>(&effect)] {
                            if (finished) CallHook(m_pListener, finished.Get());
                        }});
}

}  // namespace X7
