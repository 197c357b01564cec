#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"
#include "tests/zumi/distributed/Recorder.h"

namespace {

using test::NoteMsg;

// Shares its ID with NoteMsg.
struct LookAlikeMsg : GDsMsgT<LookAlikeMsg, 9, NoteMsg::kID> {};

class NoteSystem : public GDsSystem {
public:
    explicit NoteSystem(int id) : m_iID(id) {}

    GUtString GetName() const override { return "Notes"; }
    int GetID() const override { return m_iID; }
    bool RegisterMsgFactories() override {
        if (m_bSound && m_iID == NoteMsg::kType) GDS_MSG_RECEIVE(NoteMsg, OnNote);
        return m_bSound;
    }
    bool OnStart(int, float) override { return m_bReady; }

    bool m_bSound = true;
    bool m_bReady = true;
    int m_iLastNote = 0;

private:
    void OnNote(const NoteMsg& msg, GDsStub*) { m_iLastNote = msg.m_iNumber; }

    int m_iID;
};

}  // namespace

TEST(MsgHandler, PassesWhatItLacksUpItsChain) {
    std::string trail;
    GDsMsgHandler bottom, top;
    top.Handle<NoteMsg>([&] { trail += "top "; });
    bottom.SetParentMsgHandler(&top);
    NoteMsg note;
    test::LogCapture log;
    {
        GDsMsgHandler middle;
        middle.Handle<NoteMsg>([&] { trail += "middle "; });
        middle.Handle<NoteMsg>([&] { trail += "second "; }, "OnSecond");
        EXPECT_TRUE(log.Contains("Insert msg. function FAIL(Msg:ID_OF_NoteMsg, Fun:OnSecond)"));
        bottom.SetParentMsgHandler(&middle);
        EXPECT_EQ(middle.GetParentMsgHandler(), &top);
        EXPECT_TRUE(bottom.HandleMsg(note, nullptr));
    }
    EXPECT_TRUE(bottom.HandleMsg(note, nullptr));
    EXPECT_EQ(trail, "middle top ");

    bottom.SetParentMsgHandler(&bottom);
    EXPECT_TRUE(log.Contains("m_pParentMsgHandler != this"));
    LookAlikeMsg lookAlike;
    EXPECT_FALSE(bottom.HandleMsg(lookAlike, nullptr));
}

TEST(App, HandsAMessageToTheSystemOfItsType) {
    GDsApp app;
    auto system = std::make_unique<NoteSystem>(NoteMsg::kType);
    app.RegisterSystem(system.get());
    ASSERT_TRUE(app.Initialize());
    NoteMsg note(4);
    EXPECT_TRUE(app.HandleMsg(note, nullptr));
    EXPECT_EQ(system->m_iLastNote, 4);

    struct Wall : GDsMsgFilter {
        bool Filter(int, int, GDsStub*) override { return false; }
    } wall;
    const test::LogCapture log;
    app.RegisterMsgFilter(&wall);
    note.m_iNumber = 5;
    EXPECT_TRUE(app.HandleMsg(note, nullptr));
    EXPECT_EQ(system->m_iLastNote, 4);
    EXPECT_TRUE(log.Contains("Filtered a message(Name:NoteMsg, ID:1541)"));
    app.UnregisterMsgFilter();

    EXPECT_TRUE(app.GetMsgFactory()->HasEntry(NoteMsg::kKey));
    system.reset();
    EXPECT_FALSE(app.GetMsgFactory()->HasEntry(NoteMsg::kKey));
    EXPECT_FALSE(app.HandleMsg(note, nullptr));
    EXPECT_TRUE(log.Contains("{ Obj:NoteMsg(#0x605),[ <no-desc> ], cmdline: NULL} "));
}

TEST(App, StartsSystemsInDependencyOrder) {
    NoteSystem dependent(4), awaited(5);
    GDsApp app;
    dependent.AddDependency(5);
    const test::LogCapture log;
    app.RegisterSystem(&dependent);
    EXPECT_FALSE(app.Initialize());
    EXPECT_TRUE(log.Contains("Can't find the dependent system(ID:5) for system(Name:Notes, ID:4)!!"));

    awaited.m_bSound = awaited.m_bReady = false;
    app.RegisterSystem(&awaited);
    EXPECT_FALSE(app.Initialize());
    EXPECT_TRUE(log.Contains("Init system(Name:Notes, ID:5) fail !"));
    awaited.m_bSound = true;
    EXPECT_TRUE(app.Initialize());
    EXPECT_FALSE(awaited.IsStarted());

    awaited.m_bReady = true;
    for (const int started : {1, 2, 3}) {
        app.RunOnce(1, 0);
        EXPECT_EQ(awaited.IsStarted() + dependent.IsStarted() + app.IsAllSystemsGo(), started);
    }
}

TEST(App, AReplacedSystemLeavesItsSuccessorAlone) {
    GDsApp app;
    NoteSystem successor(NoteMsg::kType);
    {
        NoteSystem replaced(NoteMsg::kType);
        const test::LogCapture log;
        app.RegisterSystem(&replaced);
        app.RegisterSystem(&successor);
        EXPECT_TRUE(log.Contains("System ID duplicated !!"));
        app.Initialize();
    }
    EXPECT_EQ(app.GetSystem(NoteMsg::kType), &successor);
    EXPECT_TRUE(app.GetMsgFactory()->HasEntry(NoteMsg::kKey));
}

TEST(App, DrivesAndSearchesItsChildren) {
    platform::ManualClock clock;
    GDsApp root;
    test::Recorder child(&root);
    test::MemoryAcceptor<7> acceptor;
    child.RegisterStubManager(&acceptor);
    test::MemoryStub* stub = acceptor.AcceptPeer(12);
    EXPECT_EQ(root.FindStub(7, 12), stub);
    EXPECT_EQ(GDsApp::GetAllStubCount(), 1);

    stub->Feed(NoteMsg(1));
    root.Process(false);
    EXPECT_TRUE(child.m_notes.empty());
    clock.Advance(std::chrono::milliseconds(40));
    root.Process(false);
    EXPECT_EQ(child.m_notes, std::vector{1});
}
