// The base of the login, lobby and region stages. A stage is a client of the platform's servers with its own game
// systems, and the owner of a script and of the scenes which that script loads.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/app/StageType.h"
#include "serverframework/ESvCtClient.h"

namespace X7 {

class CLuaFunction;
class CtScene;
class CtScript;

class CtStage : public ESvCtClient, public ESvCtEntityEvent {
public:
    ~CtStage() override;

    GUtString GetName() const override = 0;
    StageType GetKind() const { return m_eKind; }

    // A change of stages is: Leave() on the old one, then Initialize() and EnterFrom() on the new one.
    bool Initialize() override;
    virtual void Leave();
    virtual void Update(int dueCount, float elapsedSeconds);
    // The player wants to close the window. False leaves the decision to the client.
    virtual bool OnExit() { return false; }
    // The region that the player wants to enter after leaving this stage, or 0.
    virtual int32_t GetTargetRegion() const { return 0; }

    // Runs the file and its "Initialize". True when it has all of "Initialize", "Finalize", "Update" and "OnMessage".
    virtual bool LoadScript(std::string_view path);
    CtScript& GetScript() const { return *m_pScript; }

    // The scene of that file, or without a name the first active one.
    CtScene* GetScene(const char* file = nullptr) const;
    // Null when it cannot be loaded.
    CtScene* LoadScene(const char* file);

    template <class System>
    System* FindSystem() const {
        return dynamic_cast<System*>(GetSystem(System::kSystemID));
    }

protected:
    using Hook = std::unique_ptr<CLuaFunction>;

    explicit CtStage(StageType kind);

    // Makes, registers and owns a system. They are deleted last to first, ahead of the scenes and the script.
    template <class System, class... Arguments>
    System& AddSystem(Arguments&&... arguments) {
        auto system = std::make_unique<System>(std::forward<Arguments>(arguments)...);
        System& added = *system;
        m_ownedSystems.push_back(std::move(system));
        RegisterSystem(&added);
        return added;
    }

    // The first half of LoadScript(): runs the file, hands it to the UI and the input control, and finds the four
    // hooks.
    bool ExecuteScript(std::string_view path);
    // Null when the script has no such function.
    Hook FindHook(std::string_view name) const;

    Hook m_pOnInitialize;
    Hook m_pOnFinalize;
    Hook m_pOnUpdate;
    Hook m_pOnMessage;

private:
    StageType m_eKind;
    std::unique_ptr<CtScript> m_pScript;
    std::vector<std::unique_ptr<CtScene>> m_scenes;
    std::vector<std::unique_ptr<GDsSystem>> m_ownedSystems;
};

}  // namespace X7
