#include "zumi/sync/GScSyncStub.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/math/GMhRandom.h"
#include "zumi/sync/GScMapMessages.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

// Null too for the view of another base that has taken over the SyncTypeID.
template <class Views>
auto* ViewOf(Views& views, const GScSyncBase& base) {
    const auto found = views.find(base.SyncTypeID());
    return found != views.end() && found->second.GetSyncBase() == &base ? &found->second : nullptr;
}

GScConnectedSyncObj* ObjectViewOf(const GScObjectViews& views, const GScSyncBase& base) {
    GScConnectedSyncObj* view = views.Find(base.SyncTypeID());
    return view && view->GetSyncBase() == &base ? view : nullptr;
}

GScConnectedSyncBase* FreshView(std::map<int32_t, GScConnectedSyncMap>& views, GScSyncMap& map) {
    const auto [position, created] = views.try_emplace(map.SyncTypeID(), map);
    if (!created) position->second.Reset(map, /*reinitialise=*/true);
    return &position->second;
}

GScConnectedSyncBase* FreshView(GScObjectViews& views, GScSyncObj& object) {
    const auto [view, created] = views.TryEmplace(object.SyncTypeID(), object);
    if (!created) view->Reset(object, /*reinitialise=*/true);
    return view;
}

bool IsCongested(const GDsStub& stub) {
    return stub.ClsType() == GDsStub::GDS_STUB_CLS_TYPE_STD && stub.IsSendBufferFull() &&
           stub.GetPendingPackets() > GScSyncStub::kMaxPendingPackets;
}

void SendInserts(GDsStub& stub, GScConnectedSyncMap& view) {
    if (!view.GetPendingInserts().empty()) GScMapMsgInsertContainers().Serialize(stub, view);
}

void SendErases(GDsStub& stub, GScConnectedSyncMap& view) {
    if (!view.GetPendingErases().empty()) GScMapMsgEraseContainers().Serialize(stub, view);
}

void ContinueFirstTransfer(GDsStub& stub, GScConnectedSyncMap& view) {
    const GScSyncMap* map = view.GetSyncMap();
    if (!GUtCheck(map, "pSyncMap")) return;
    if (!map->IsOwner()) return view.SetConnected(true);
    SendInserts(stub, view);
    view.SetConnected(view.GetPendingInserts().empty() && GScSend(stub, GScMapMsgConnected(view.SyncTypeID())));
}

}  // namespace

// The timer starts at random, so that the stubs of one system do not all send in the same pass.
GScSyncStub::GScSyncStub(const GUtIntTypeIntID& identity, GScSyncSystem& system, float updateInterval)
    : m_identity(identity),
      m_system(system),
      m_fTimer(GMhRandFloat(0, updateInterval)),
      m_fUpdateInterval(updateInterval) {}

void GScSyncStub::SetStub(GDsStub* stub) {
    m_pStub = stub;
}

GScConnectedSyncBase* GScSyncStub::GetOrCreateView(GScSyncBase& base) {
    if (auto* object = dynamic_cast<GScSyncObj*>(&base)) return FreshView(m_objectViews, *object);
    if (auto* map = dynamic_cast<GScSyncMap*>(&base)) return FreshView(m_mapViews, *map);
    return nullptr;
}

void GScSyncStub::RemoveView(const GScSyncBase& base) {
    if (ObjectViewOf(m_objectViews, base)) m_objectViews.Erase(base.SyncTypeID());
    if (ViewOf(m_mapViews, base)) m_mapViews.erase(base.SyncTypeID());
}

const GScConnectedSyncBase* GScSyncStub::FindView(const GScSyncBase& base) const {
    if (const GScConnectedSyncObj* view = ObjectViewOf(m_objectViews, base)) return view;
    return ViewOf(m_mapViews, base);
}

GScConnectedSyncObj* GScSyncStub::FindView(const GScSyncObj& object) {
    return ObjectViewOf(m_objectViews, object);
}

GScConnectedSyncMap* GScSyncStub::FindView(const GScSyncMap& map) {
    return ViewOf(m_mapViews, map);
}

bool GScSyncStub::AdvanceTimer(float elapsed) {
    m_fTimer += elapsed;
    return m_fTimer >= m_fUpdateInterval;
}

void GScSyncStub::SendUpdates() {
    m_bSendFailed = false;
    GDsStub* stub = m_pStub ? m_pStub.Get() : m_system.FindStub(m_identity);
    if (!stub) return;
    SendBatches(*stub, m_firstTimeMsg);
    if (!m_bSendFailed) SendUpdateChangedMsg(*stub);
    SendMapUpdates(*stub);
}

template <class Msg>
void GScSyncStub::SendBatches(GDsStub& stub, Msg& msg) {
    msg.SetCursor(m_objectViews);
    msg.ClearUndoMarks(*this);
    msg.SetSendComplete(false);
    while (!msg.IsSendComplete() && !m_bSendFailed) {
        m_bSendFailed = msg.Serialize(*this) && !GScSend(stub, msg);
        msg.ResetData();
    }
    if (m_bSendFailed) msg.UndoSerializeTo(*this);
    msg.ReleaseCursor();
}

void GScSyncStub::SendUpdateChangedMsg(GDsStub& stub) {
    if (m_iSkipCount > kMaxSkippedPasses) {
        debug_out.Warning("GScSyncStub::SendUpdateChangedMsg() warning!",
                          "Send buffer full more than %d times when update changed !(stubID:%d)", m_iSkipCount,
                          m_identity.m_iID);
    } else if (IsCongested(stub)) {
        ++m_iSkipCount;
        return;
    }
    m_iSkipCount = 0;
    SendBatches(stub, m_changedMsg);
}

void GScSyncStub::SendMapUpdates(GDsStub& stub) {
    for (auto& [id, view] : m_mapViews) {
        if (view.IsConnected()) {
            SendInserts(stub, view);
            SendErases(stub, view);
        } else {
            ContinueFirstTransfer(stub, view);
        }
    }
}

void GScSyncStub::PrintID() const {
    debug_out << m_identity.m_iType << '.' << m_identity.m_iID;
}

void GScSyncStub::Dump() const {
    PrintID();
    debug_out << "--";
    m_objectViews.ForEach([](int32_t, const GScConnectedSyncObj& view) {
        view.Print();
        debug_out << ", ";
    });
    debug_out << '\n';
}
