// A unit of an application that owns the messages of one system type. One line receives a message:
//
//     bool Bank::RegisterMsgFactories() {
//         GDS_MSG_RECEIVE(BalanceMsg, OnBalance);
//         return true;
//     }
#pragma once

#include <vector>

#include "zumi/distributed/GDsAppChild.h"
#include "zumi/distributed/GDsMsgHandler.h"
#include "zumi/distributed/GDsSerializableFactory.h"

struct GDsMsgStubDisconnected;

// The factory entry and GDS_MSG_FUN together, in a system or an application.
#define GDS_MSG_RECEIVE(Msg, Function) \
    this->template Receive<Msg>(std::bind_front(&std::remove_pointer_t<decltype(this)>::Function, this), #Function)

class GDsSystem : public GDsMsgHandler, public GDsAppChild {
public:
    ~GDsSystem() override;

    virtual GUtString GetName() const = 0;
    // 1 to 127; also the type of its messages.
    virtual int GetID() const = 0;
    // For the layers above; the application does not ask it.
    virtual int GetCategory() const { return 0; }

    virtual void OnStubConnected(GDsMsg& /*msg*/, GDsStub* /*stub*/) {}
    virtual void OnStubDisconnected(GDsMsgStubDisconnected& /*msg*/, GDsStub* /*stub*/) {}
    // The system's initialisation. After false it is tried again.
    virtual bool RegisterMsgFactories() = 0;
    // A system that waits for something answers false, and is asked again on every pass.
    virtual bool OnStart(int /*dueCount*/, float /*elapsedSeconds*/) { return true; }

    // Both answer whether the system has started.
    bool Initialize();
    bool Start(int dueCount, float elapsedSeconds);
    bool IsInitialized() const { return m_bInitialized; }
    bool IsStarted() const { return m_bStarted; }

    // The application starts this system after that one.
    void AddDependency(int systemID) { m_dependencies.push_back(systemID); }
    const std::vector<int>& GetDependencies() const { return m_dependencies; }

    // These need the system to be registered in an application.
    GDsSerializableFactory* GetMsgFactory() const;
    bool InsertMsgFactoryEntry(GDsSerializableFactory::EntryPtr entry);
    bool RemoveMsgFactoryEntry(int key);
    template <class... Msgs>
    void InsertMsgFactoryEntry() {
        (InsertMsgFactoryEntry(std::make_unique<GUtSerialFactEntryT<Msgs>>()), ...);
    }
    template <class Msg, class Function>
    void Receive(Function function, const char* functionName = "") {
        InsertMsgFactoryEntry<Msg>();
        Handle<Msg>(std::move(function), functionName);
    }

private:
    friend class GDsApp;

    int m_iSystemID = 0;
    bool m_bStarted = false;
    bool m_bInitialized = false;
    std::vector<int> m_dependencies;
};
