#include "client/app/CtStage.h"

#include "client/app/CtClient.h"
#include "client/model/TimeManager.h"
#include "client/scene/CtControl.h"
#include "client/scene/CtScene.h"
#include "client/script/CtScript.h"
#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUISystem.h"

namespace X7 {
namespace {

void HandScriptToListeners(CtScript* script) {
    gClient->GetUISystem()->BindLuaListeners(script);
    gClient->GetControl()->SetScript(script);
}

}  // namespace

CtStage::CtStage(StageType kind)
    : ESvCtClient(CtClient::kFrameRate), m_eKind(kind), m_pScript(std::make_unique<CtScript>()) {}

CtStage::~CtStage() {
    // The entity system outlives this part of the stage.
    if (ESvCtEntitySystem* entities = GetEntitySystem()) entities->SetEventSink(nullptr);
    while (!m_ownedSystems.empty()) m_ownedSystems.pop_back();
}

bool CtStage::Initialize() {
    SetTimeManager(&TimeManager::Shared());
    return ESvCtClient::Initialize();
}

void CtStage::Leave() {
    CtUICommonWidgets::GetInstance().Clear();
    HandScriptToListeners(nullptr);
    for (const std::unique_ptr<CtScene>& scene : m_scenes) scene->Release();
    CallHook(m_pOnFinalize);
}

void CtStage::Update(int dueCount, float elapsedSeconds) {
    CallHook(m_pOnUpdate, dueCount, elapsedSeconds);
}

bool CtStage::LoadScript(std::string_view path) {
    if (!ExecuteScript(path)) return false;
    CallHook(m_pOnInitialize);
    return m_pOnInitialize && m_pOnFinalize && m_pOnUpdate && m_pOnMessage;
}

bool CtStage::ExecuteScript(std::string_view path) {
    if (m_pScript->Execute(path) != CLuaScript::kExecuted) return false;
    HandScriptToListeners(m_pScript.get());
    m_pOnInitialize = FindHook("Initialize");
    m_pOnFinalize = FindHook("Finalize");
    m_pOnUpdate = FindHook("Update");
    m_pOnMessage = FindHook("OnMessage");
    return true;
}

CtStage::Hook CtStage::FindHook(std::string_view name) const {
    return m_pScript->GetState().GetGlobalFunction(name);
}

CtScene* CtStage::GetScene(const char* file) const {
    for (const std::unique_ptr<CtScene>& scene : m_scenes) {
        const char* sceneFile = scene->GetSceneFile();
        if (file ? sceneFile && std::string_view(sceneFile) == file : scene->IsActivate()) return scene.get();
    }
    return nullptr;
}

CtScene* CtStage::LoadScene(const char* file) {
    if (!file) return nullptr;
    if (CtScene* loaded = GetScene(file)) return loaded;
    auto scene = std::make_unique<CtScene>();
    if (!scene->Load(file)) return nullptr;
    scene->SetScript(m_pScript.get());
    return m_scenes.emplace_back(std::move(scene)).get();
}

}  // namespace X7
