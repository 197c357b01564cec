// The client application. It owns the engine, the tables and the current stage, changes stages and draws the frames,
// and is what scripts and the rest of the client start from, as gClient. An operation that belongs to one stage does
// nothing in the others, and answers null, 0 or false.
#pragma once

#include <memory>

#include "client/app/StageType.h"
#include "engine/basic/Vector.h"
#include "platform/Pointer.h"
#include "zumi/main/GMnWinApp.h"

class CtUserDB;

namespace platform {
class InstanceLock;
}

namespace X7 {

class Audio;
class Core;
class CtControl;
class CtLobbyStage;
class CtLoginStage;
class CtMainPlayer;
class CtPlayer;
class CtRegionStage;
class CtScene;
class CtSfxSystem;
class CtStage;
class CtTableCenter;
class CtUISystem;
class CtWroldShowTableEntry;
class GLGraphics;
class GLWindow;
class IAudio;
class IGraphics;
class IWindow;
class LaunchMonitor;
class PlayerSystem;

class CtClient : public GMnWinApp {
public:
    static constexpr float kFrameRate = 60;
    static constexpr int32_t kDefaultMessageKind = 2;

    // It is gClient for as long as it exists.
    CtClient();
    ~CtClient() override;

    GUtString GetName() const override { return "X7 Client"; }
    bool Initialize() override;
    void OnTimer(int id, int dueCount, float elapsedSeconds) override;

    void ExitProcess() { SetQuit(); }
    // The player wants to close the window. The stage decides; without one, `quit` does.
    void RequestExit(bool quit);
    // Tells the player why the client cannot go on, and ends it with a failure.
    void Abort(const GUtString& reason);
    bool HasAborted() const { return m_bAborted; }

    IWindow* GetWindow() const;
    IGraphics* GetGraphics() const;
    IAudio* GetAudio() const;
    CtUISystem* GetUISystem() const { return m_pUISystem.get(); }
    CtControl* GetControl() const { return m_pControl.get(); }
    CtTableCenter* GetTableCenter() const { return m_pTableCenter.get(); }

    bool IsKeyDown(uint32_t key, bool fromUI) const;
    Vector2i GetMousePos(bool fromUI) const;
    // In milliseconds.
    int32_t GetDoubleClickTime() const { return static_cast<int32_t>(platform::GetDoubleClickTimeMs()); }
    uint32_t GetCurTime() const;
    // In seconds since 1970.
    int32_t GetWorldTime() const;

    // The stage machine: CtClientStages.cpp.

    // The change takes place at the start of the next frame, and the last request wins.
    void SetNextStage(int32_t stage);
    int32_t GetCurrentStageType() const { return m_iStage; }
    int32_t GetNextStageType() const { return m_iNextStage; }
    int32_t GetPrevStageType() const { return m_iPrevStage; }
    CtStage* GetCurrentStage() const { return m_pStage.get(); }
    CtLoginStage* GetLoginStage() const;
    CtLobbyStage* GetLobbyStage() const;
    CtRegionStage* GetRegionStage() const;
    // The current stage's system of that class, or null. Keep it in a GUtWeak.
    template <class System>
    System* FindSystem() const {
        return dynamic_cast<System*>(_FindSystem(System::kSystemID));
    }

    CtScene* LoadScene(const char* file);
    // Without a name, the first active scene.
    CtScene* GetScene(const char* file = nullptr) const;
    bool PreLoader(const char* /*name*/) const { return false; }
    void ShowHorScrollMsg(const char* text) const;

    // In the lobby or a region.
    CtMainPlayer* GetMainPlayer() const;
    // In a region.
    int32_t GetRegionID() const;
    CtSfxSystem* GetSfxSystem() const;
    bool ChangeRegion(int32_t regionID);
    CtPlayer* GetPlayer(int32_t playerID) const;
    CtPlayer* GetFirstPlayer() const;
    CtPlayer* GetNextPlayer() const;
    int32_t GetItemAmountByTID(int32_t tid) const;
    void OnCopyNickName(int32_t playerID) const;
    void AddFriend(int32_t playerID) const;
    void EnterMatch(int32_t matchID) const;
    void SendMessage(std::string_view text, int32_t id) const;
    void KickPlayerRequest(int32_t playerID) const;
    void PlayerNoentryRequest(int32_t playerID) const;
    void PlayerNospeakRequest(int32_t playerID) const;
    void PlayerPigRequest(int32_t playerID) const;
    void PlayerGodblessRequest(int32_t playerID) const;
    void ActionRequest(int32_t playerID, int32_t action) const;
    // Opens a new mail to another player of the region.
    void SendMail(int32_t playerID) const;
    void SendPrivateMsg(int32_t playerID) const;

    // In the lobby.
    void EnterRegion(int32_t regionID);
    int32_t FindRegionState(int32_t regionID) const;
    void OnDownloadUpdate(int32_t gameID, int32_t progress);
    // True the first time that it is asked.
    bool TakeFirstLobbyEntry();

    // Where the lobby script's lists stand. They outlast the stage.
    int32_t GetGameSelectIndex() const { return m_iGameSelectIndex; }
    void SetGameSelectIndex(int32_t index) { m_iGameSelectIndex = index; }
    int32_t GetRegionSelectIndex() const { return m_iRegionSelectIndex; }
    void SetRegionSelectIndex(int32_t index) { m_iRegionSelectIndex = index; }
    int32_t GetGameStartRenderIndex() const { return m_iGameStartRenderIndex; }
    void SetGameStartRenderIndex(int32_t index) { m_iGameStartRenderIndex = index; }
    int32_t GetRegionStartRenderIndex() const { return m_iRegionStartRenderIndex; }
    void SetRegionStartRenderIndex(int32_t index) { m_iRegionStartRenderIndex = index; }

    // Game updates: CtClientUpdates.cpp.

    // Enters the entry's region, after an update if its game needs one.
    void UpdateToNewVersion(const CtWroldShowTableEntry& entry);
    bool NeedUpdateGame(const CtWroldShowTableEntry& entry) const;
    // -1 when the tables lead to none.
    int32_t GetGameID(const CtWroldShowTableEntry& entry) const;
    bool IsUpdateing(const CtWroldShowTableEntry& entry) const;
    bool IsRegionUpdateing(int32_t regionID) const;
    bool IsGameUpdateing(int32_t gameID) const;
    bool IsBusying() const;
    // In percent; -1 for a game that is not updating.
    int32_t GetDownLoadProcess(int32_t gameID) const;

    // The account, its cookies and "config.ini": CtClientAccount.cpp.

    void SetAccount(const GUtString& account, const GUtString& password);
    // Opens the account's own database. It is null before the first login.
    void OpenUserDB();
    CtUserDB* GetUserDB() const { return m_pUserDB.get(); }
    GUtString Account() const { return m_strAccount; }
    const char* GetAccounts() const { return m_strAccount.c_str(); }
    // As typed. Never hand it to a script or a log.
    const GUtString& Password() const { return m_strPassword; }
    int32_t GetLineID() const { return m_iLineID; }
    void SetLineID(int32_t line) { m_iLineID = line; }
    int32_t GetLoginCode() const { return m_iLoginCode; }
    void SetLoginCode(int32_t code) { m_iLoginCode = code; }
    int32_t GetLoginValue() const { return m_iLoginValue; }
    void SetLoginValue(int32_t value) { m_iLoginValue = value; }

    GUtString GetCookie() const;
    GUtString GetLoginCodeCookie() const;
    GUtString GetPromotionCodeCookie() const;
    void SetInternetCookie() const;
    int32_t GetSpnumber() const;
    GUtString GetCurrentDirectory() const;
    // Opens a file or a web address on the desktop.
    void ShellOpen(const GUtString& target) const;

private:
    void _CreateEngine();
    void _CreateLaunchMonitor();
    void _PollUpdates();
    void _RunFrame(int dueCount, float elapsedSeconds);
    void _StageTranslation();
    GDsSystem* _FindSystem(int systemID) const;
    PlayerSystem* _GetRegionPlayers() const;
    static int32_t _ReadConfigInt(const char* key);

    std::unique_ptr<platform::InstanceLock> m_pInstanceLock;
    std::unique_ptr<CtUserDB> m_pUserDB;
    std::unique_ptr<LaunchMonitor> m_pLaunchMonitor;
    std::unique_ptr<CtTableCenter> m_pTableCenter;
    std::unique_ptr<CtControl> m_pControl;
    std::unique_ptr<GLWindow> m_pWindow;
    std::unique_ptr<Audio> m_pAudio;
    std::unique_ptr<GLGraphics> m_pGraphics;
    std::unique_ptr<CtUISystem> m_pUISystem;
    std::unique_ptr<Core> m_pCore;

    std::unique_ptr<CtStage> m_pStage;
    int32_t m_iStage = STAGE_UNSPECIFIED;
    int32_t m_iNextStage = STAGE_UNSPECIFIED;
    int32_t m_iPrevStage = STAGE_UNSPECIFIED;
    int m_iStageTimer = kNoTimer;
    int m_iUpdateTimer = kNoTimer;

    GUtString m_strAccount;
    GUtString m_strPassword;
    int32_t m_iLineID = 0;
    int32_t m_iLoginCode = 0;
    int32_t m_iLoginValue = 0;
    int32_t m_iPromotion = 0;
    int32_t m_iGameSelectIndex = 1;
    int32_t m_iRegionSelectIndex = 1;
    int32_t m_iGameStartRenderIndex = 1;
    int32_t m_iRegionStartRenderIndex = 1;
    bool m_bLobbyEntered = false;
    bool m_bAborted = false;
};

}  // namespace X7

// Null while there is no client.
extern X7::CtClient* gClient;
