#include "serverframework/ESvStub.h"

#include <set>

#include "serverframework/ESvEnProcessStatus.h"
#include "serverframework/ESvEnServerStatus.h"
#include "serverframework/ESvSystemMsgs.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSafePtrMap.h"

namespace {

// Relatives usually name each other, so `above` holds the stubs whose relatives are being listed already.
void Dump(GDsStub& stub, int depth, GUtString& text, std::set<GDsStub*> above) {
    text.AppendFormat("\n%*s%d:%d", 2 * depth, "", stub.StubType(), stub.StubID());
    const ESvStub* part = ESvStub::FromStub(&stub);
    if (!part || !above.insert(&stub).second) return;
    for (const auto& [key, relative] : part->GetRelativeStubs()) {
        if (relative) Dump(*relative, depth + 1, text, above);
    }
}

}  // namespace

ESvStub::ESvStub(GDsStub* stub) : m_pTheStub(stub) {}

ESvStub::~ESvStub() = default;

void ESvStub::SendDisconnectReq(ESvDisconnectReason reason, float delaySeconds) {
    ESvMsgDisconnectReq request;
    request.m_eReason = reason;
    m_pTheStub->Send(request);
    m_pTheStub->Disconnect(GDsDisconnectReason::Unknown, delaySeconds);
    debug_out.DisplayMsg(kNoBox, "ESvStub::SendDisconnectReq ", "Disconnect Stub(%d:%d) for %s", GetStubType(),
                         GetStubID(), ESvReasonText(reason));
}

void ESvStub::SendQueryRemoteAddress() {
    m_pTheStub->Send(ESvMsgQueryRemoteAddress());
}

void ESvStub::SetProcessStatus(ESvEnSyncSystem* syncSystem, int processStubType, int processID) {
    m_pProcessStatus = std::make_unique<ESvEnProcessStatus>();
    m_pProcessStatus->SetSyncSystem(syncSystem);
    GUtCheck(processStubType <= 255, "iProcessStubType <= 255");
    GUtCheck(processID <= 65535, "iProcessID <= 65535");
    m_pProcessStatus->Register(ESvMakePeerID(processStubType, processID));
}

bool ESvStub::AddRelativeStub(GDsStub& stub) {
    if (FindRelativeStub(GScIdentityOf(stub))) GUtWarnOfDuplicateKey();
    m_relativeStubs[GScIdentityOf(stub)] = &stub;
    return true;
}

GDsStub* ESvStub::FindRelativeStub(GUtIntTypeIntID key) const {
    const auto entry = m_relativeStubs.find(key);
    return entry == m_relativeStubs.end() ? nullptr : entry->second.Get();
}

void ESvStub::DumpRelativeStubs(GDsStub& stub, int depth, GUtString& text) {
    Dump(stub, depth, text, {});
}

ESvServerManagerStub::ESvServerManagerStub() = default;

ESvServerManagerStub::~ESvServerManagerStub() = default;

void ESvServerManagerStub::SetServerStatus(ESvEnSyncSystem* syncSystem, int id) {
    m_pServerStatus = std::make_unique<ESvEnServerStatus>();
    m_pServerStatus->SetSyncSystem(syncSystem);
    m_pServerStatus->Register(id);
}
