#include "zumi/distributed/GDsSystem.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"

namespace {

bool RequireApp(const GDsSystem& system, const char* complaint) {
    if (system.GetParentApp()) return true;
    debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"%s\"", complaint);
    GUtAssert("GetParentApp()");
    return false;
}

}  // namespace

GDsSystem::~GDsSystem() {
    if (GDsApp* app = GetParentApp()) app->UnregisterSystem(this);
}

bool GDsSystem::Initialize() {
    if (m_bInitialized) return true;
    RequireApp(*this, "System should  be registered to a GDsApp before call Initialize !");
    if (!RegisterMsgFactories()) {
        debug_out.DisplayMsg(kShowBox, "GDsSystem::Initialize error !", "Initialize fail ! (system Name:%s, ID:%d)",
                             GetName().c_str(), GetID());
        return false;
    }
    m_bInitialized = true;
    return Start(0, 0);
}

bool GDsSystem::Start(int dueCount, float elapsedSeconds) {
    if (!m_bInitialized) Initialize();
    if (m_bInitialized && !m_bStarted) m_bStarted = OnStart(dueCount, elapsedSeconds);
    return m_bStarted;
}

GDsSerializableFactory* GDsSystem::GetMsgFactory() const {
    GDsApp* app = GetParentApp();
    return app ? app->GetMsgFactory() : nullptr;
}

bool GDsSystem::InsertMsgFactoryEntry(GDsSerializableFactory::EntryPtr entry) {
    if (!GUtCheck(entry, "pEntry")) return false;
    GUtCheck(entry->GetType() <= GDS_MAX_SYSTEM_ID, "pEntry->GetType() <= GDS_MAX_SYSTEM_ID");
    GUtCheck(entry->GetID() <= GDS_MAX_MSG_ID, "pEntry->GetID() <= GDS_MAX_MSG_ID");
    return RequireApp(*this, "Insert Msg factory should after system has registered to a GDsApp !") &&
           GetMsgFactory()->RegisterFactoryEntry(std::move(entry));
}

bool GDsSystem::RemoveMsgFactoryEntry(int key) {
    return RequireApp(*this, "GDsSystem::RemoveMsgFactoryEntry() error ! Parent App not found !") &&
           GetMsgFactory()->RemoveFactoryEntry(key);
}
