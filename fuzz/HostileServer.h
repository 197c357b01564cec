// Plays an input as what the servers say to a whole client whose windows are open. The client lives on from one input
// to the next. An input is a list of steps with "\xFF~\xFE" between them, and a step is
//
//     a byte for its kind, a 16-bit number (low byte first), and the rest
//
// A message step has the message's key as its number and the body as its rest. The keys are those of the stage's own
// factory, so a new system is covered as soon as the stage has it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/app/CtClient.h"
#include "client/app/CtStage.h"
#include "tests/client/support/UnattendedClient.h"
#include "zumi/Utility/GUtMemoryStream.h"

class HostileServer {
public:
    explicit HostileServer(X7::StageType stage) : m_eStage(stage) {}

    void Play(std::string_view input) {
        m_iInputsAstray = m_client.IsIn(m_eStage) ? 0 : m_iInputsAstray + 1;
        if (!m_pStage || m_iInputs % kInputsPerSession == 0 || m_iInputsAstray > kMaxInputsAstray) StartSession();
        for (int steps = 0; steps < kMaxSteps && !input.empty() && m_pStage; ++steps) {
            const std::string_view step = input.substr(0, input.find(kSeparator));
            input.remove_prefix(std::min(input.size(), step.size() + kSeparator.size()));
            if (step.size() >= kHeadSize) PlayStep(step);
        }
        m_client.Frame(++m_iInputs % kInputsPerDrawing == 0);
    }

private:
    enum Kind { FromGamebase, FromCommunity, FromRegion, FromServerManager, Click, RightClick, Pause, kKindCount };

    static constexpr std::string_view kSeparator = "\xFF~\xFE";
    static constexpr size_t kHeadSize = 3;
    // Without this bit in the kind, zeros follow the body, so that most bodies can be read whole.
    static constexpr uint8_t kExactBody = 0x80;
    static constexpr size_t kPadding = 512;
    static constexpr int kMaxSteps = 64;
    // Message boxes and list rows pile up, and would bury the windows.
    static constexpr int kInputsPerSession = 500;
    // A client that has lost its player or a server gets its share of messages too.
    static constexpr int kMaxInputsAstray = 10;
    static constexpr int kInputsPerDrawing = 50;

    void StartSession() {
        m_client.GoTo(X7::STAGE_LOGIN);
        m_client.GoTo(m_eStage);
        m_client.OpenWindows();
        m_pStage = gClient->GetCurrentStage();
        if (!m_keys.empty()) return;
        for (int key = 0; key < 1 << GDsMsg::kKeyBits; ++key) {
            const bool hasSystem = m_pStage->GetSystem(key / (GDS_MAX_MSG_ID + 1)) != nullptr;
            if (hasSystem && m_pStage->GetMsgFactory()->HasEntry(key)) m_keys.push_back(key);
        }
    }

    void PlayStep(std::string_view step) {
        const auto byte = [step](size_t index) { return static_cast<uint8_t>(step[index]); };
        const int number = byte(1) | byte(2) << 8;
        std::string body(step.substr(kHeadSize));
        if (!(byte(0) & kExactBody)) body.append(kPadding, '\0');
        switch ((byte(0) & ~kExactBody) % kKindCount) {
            case FromGamebase: return Deliver(m_pStage->GetGamebaseStub(), number, body);
            case FromCommunity: return Deliver(m_pStage->GetCommunityStub(), number, body);
            case FromRegion: return Deliver(m_pStage->GetRegionStub(), number, body);
            case FromServerManager: return Deliver(m_pStage->GetServerManagerStub(), number, body);
            case Click: return m_client.ClickWidget(number);
            case RightClick: return m_client.ClickWidget(number, X7::Key::MouseRight);
            case Pause: return m_client.Frame();
        }
    }

    void Deliver(GDsStub* stub, int key, std::string_view body) {
        if (!stub) return;
        GDsSerializableFactory& factory = *m_pStage->GetMsgFactory();
        if (!factory.HasEntry(key)) key = m_keys[key % m_keys.size()];
        GUtMemoryStream stream(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
        if (std::unique_ptr<GDsMsg> msg = factory.Construct(key, &stream)) {
            msg->SetReceived();
            stub->PushRecvMsg(std::move(msg));
        }
    }

    test::UnattendedClient m_client;
    X7::StageType m_eStage;
    GUtWeak<X7::CtStage> m_pStage;
    // What an unknown key turns into. The stage's own messages must be named exactly: many of them end the session,
    // and a new one costs as much as hundreds of inputs.
    std::vector<int> m_keys;
    int m_iInputs = 0;
    int m_iInputsAstray = 0;
};
