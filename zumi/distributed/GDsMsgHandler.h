// The base of whatever handles messages: a table from message ID to function, and a parent that is offered the rest.
//
//     void Bank::RegisterMsgFunctions() { GDS_MSG_FUN(BalanceMsg, OnBalance); }
//     void Bank::OnBalance(const BalanceMsg& msg, GDsStub* stub) { ... }
//
// A function takes (message, stub), (message) or nothing.
#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/distributed/GDsMsg.h"

class GDsStub;

#define GDS_MSG_FUN(Msg, Function) \
    this->template Handle<Msg>(std::bind_front(&std::remove_pointer_t<decltype(this)>::Function, this), #Function)

class GDsMsgHandler : public GUtWeakTarget {
public:
    GDsMsgHandler() = default;
    GDsMsgHandler(const GDsMsgHandler&) = delete;
    GDsMsgHandler& operator=(const GDsMsgHandler&) = delete;
    ~GDsMsgHandler() override;

    // `stub` is the one that the message came through, or that a notice is about.
    virtual bool HandleMsg(GDsMsg& msg, GDsStub* stub);
    // Looks at this handler's table alone.
    virtual bool DispatchMsg(GDsMsg& msg, GDsStub* stub);
    // Runs once, ahead of the first message. An override calls its base's too.
    virtual void RegisterMsgFunctions() {}

    // The first function of an ID stays, and a second is reported. The table goes by ID alone, so a message of
    // another class may come up under it: only a function that takes a plain GDsMsg is given that one.
    template <class Msg, class Function>
    void Handle(Function function, const char* functionName = "") {
        using Taken = std::conditional_t<kTakes<Function, GDsMsg>, GDsMsg, Msg>;
        InsertMsgFunction(Msg::kID, GDsClassName<Msg>(), functionName, [function](GDsMsg& any, GDsStub* stub) mutable {
            Taken* msg = dynamic_cast<Taken*>(&any);
            if (msg) Call(function, *msg, stub);
            return msg != nullptr;
        });
    }
    // For an ID that has no class. The function answers whether it has handled the message.
    using MsgFunction = std::function<bool(GDsMsg&, GDsStub*)>;
    void InsertMsgFunction(int id, const char* msgName, const char* functionName, MsgFunction function);

    // Puts `handler` between this one and its parent. Null cuts the chain above the parent.
    void SetParentMsgHandler(GDsMsgHandler* handler);
    GDsMsgHandler* GetParentMsgHandler() const { return m_pParentMsgHandler; }

private:
    template <class Function, class Msg>
    static constexpr bool kTakes =
        std::is_invocable_v<Function&, Msg&, GDsStub*> || std::is_invocable_v<Function&, Msg&>;

    template <class Function, class Msg>
    static void Call(Function& function, [[maybe_unused]] Msg& msg, [[maybe_unused]] GDsStub* stub) {
        if constexpr (std::is_invocable_v<Function&, Msg&, GDsStub*>) {
            function(msg, stub);
        } else if constexpr (std::is_invocable_v<Function&, Msg&>) {
            function(msg);
        } else {
            function();
        }
    }

    bool IsInChainOf(const GDsMsgHandler* handler) const;
    void LeaveChain();

    GUtWeak<GDsMsgHandler> m_pChildMsgHandler;
    GUtWeak<GDsMsgHandler> m_pParentMsgHandler;
    bool m_bFunctionsRegistered = false;
    std::map<int, MsgFunction> m_functions;
};
