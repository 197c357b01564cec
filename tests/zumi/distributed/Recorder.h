// An application that notes what reaches it.
#pragma once

#include <map>
#include <vector>

#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsRouterSystem.h"
#include "zumi/distributed/GDsStub.h"

namespace test {

struct NoteMsg : GDsMsgT<NoteMsg, 3, 5> {
    int32_t m_iNumber = 0;

    explicit NoteMsg(int32_t number = 0) : m_iNumber(number) {}
    bool Fields(GDsArchive& a) { return a.Int(m_iNumber, 32); }
};

class Recorder : public GDsApp {
public:
    explicit Recorder(GDsApp* parent = nullptr) : GDsApp(parent) {
        GDS_MSG_RECEIVE(NoteMsg, OnNote);
        RegisterSystem(&m_router);
        m_router.Initialize();
    }

    void OnConnected(GDsMsg& msg, GDsStub* stub) override {
        ++m_iConnects;
        m_stubs[stub->StubType()] = stub;
        GDsApp::OnConnected(msg, stub);
        if (m_onConnected) m_onConnected(*stub);
    }
    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override {
        m_reasons[stub->StubType()] = msg.m_eReason;
        m_notesAtDisconnect = m_notes;
        GDsApp::OnDisconnected(msg, stub);
    }
    void OnNetworkError(GDsMsgNetErrorMsg& msg, GDsStub*) override { m_errors.push_back(msg.m_iErrorCode); }

    GDsRouterSystem m_router;
    std::function<void(GDsStub&)> m_onConnected;
    int m_iConnects = 0;
    // By stub type, the latest of each.
    std::map<int, GUtWeak<GDsStub>> m_stubs;
    std::map<int, GDsDisconnectReason> m_reasons;
    std::vector<int> m_notes;
    std::vector<int> m_notesAtDisconnect;
    std::vector<int> m_errors;

private:
    void OnNote(const NoteMsg& msg) { m_notes.push_back(msg.m_iNumber); }
};

}  // namespace test
