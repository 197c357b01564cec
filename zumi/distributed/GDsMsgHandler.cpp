#include "zumi/distributed/GDsMsgHandler.h"

#include "zumi/Utility/GUtLog.h"

GDsMsgHandler::~GDsMsgHandler() {
    LeaveChain();
}

bool GDsMsgHandler::HandleMsg(GDsMsg& msg, GDsStub* stub) {
    if (!m_bFunctionsRegistered) {
        m_bFunctionsRegistered = true;
        RegisterMsgFunctions();
    }
    if (DispatchMsg(msg, stub)) return true;
    GDsMsgHandler* parent = m_pParentMsgHandler;
    return parent && parent->HandleMsg(msg, stub);
}

bool GDsMsgHandler::DispatchMsg(GDsMsg& msg, GDsStub* stub) {
    const auto found = m_functions.find(msg.GetID());
    return found != m_functions.end() && found->second(msg, stub);
}

void GDsMsgHandler::InsertMsgFunction(int id, const char* msgName, const char* functionName, MsgFunction function) {
    if (m_functions.try_emplace(id, std::move(function)).second) return;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDS_MSG_FUN() error !!",
                         "Insert msg. function FAIL(Msg:ID_OF_%s, Fun:%s)", msgName, functionName);
}

void GDsMsgHandler::SetParentMsgHandler(GDsMsgHandler* handler) {
    GDsMsgHandler* const parent = m_pParentMsgHandler;
    if (!handler) {
        if (parent) parent->m_pParentMsgHandler = nullptr;
        return;
    }
    if (handler == parent) return;
    // One that is in the chain already would close a loop, round which unhandled messages would go for ever.
    if (!GUtCheck(!handler->IsInChainOf(this), "m_pParentMsgHandler != this")) return;

    handler->m_pParentMsgHandler = parent;
    if (parent) parent->m_pChildMsgHandler = handler;
    m_pParentMsgHandler = handler;
    handler->m_pChildMsgHandler = this;
}

bool GDsMsgHandler::IsInChainOf(const GDsMsgHandler* handler) const {
    while (handler && handler != this) handler = handler->m_pParentMsgHandler;
    return handler != nullptr;
}

void GDsMsgHandler::LeaveChain() {
    GDsMsgHandler* const parent = m_pParentMsgHandler;
    GDsMsgHandler* const child = m_pChildMsgHandler;
    if (parent) parent->m_pChildMsgHandler = child;
    if (child && child->m_pParentMsgHandler == this) child->m_pParentMsgHandler = parent;
}
