#include "client/ui/CtUISystem.h"

#include "client/dialogs/CtUIRoom.h"
#include "client/model/TableText.h"
#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUIDialog.h"
#include "client/ui/CtUIProgress.h"
#include "client/ui/UIListeners.h"
#include "engine/basic/IWindow.h"
#include "engine/basic/TreeNode.h"
#include "engine/scene/Core.h"
#include "engine/ui/UIInput.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

CtUISystem* g_pInstance = nullptr;

// Has the input method show its candidates beside the line that is being typed in.
void PlaceInputMethod(UIArea* focus) {
    IWindow* window = gCore ? gCore->GetWindow() : nullptr;
    if (!window || !dynamic_cast<UIInput*>(focus)) return;
    const UIRect& line = focus->GetRegion().GetRect();
    window->SetTextInputArea({line.left, line.top}, {line.GetWidth(), line.GetHeight()});
}

}  // namespace

CtUISystem::CtUISystem(IGraphics* graphics, IAudio* audio)
    : UI(graphics, audio),
      m_pListeners(std::make_unique<UIListeners>()),
      m_pProgress(std::make_unique<CtUIProgress>(*this)) {
    g_pInstance = this;
}

CtUISystem::~CtUISystem() {
    // One by one, so that a dialog's destructor never finds another one half deleted.
    for (auto& dialog : m_aDialogs) dialog.reset();
    CtUICommonWidgets::GetInstance().Clear();
    if (g_pInstance == this) g_pInstance = nullptr;
}

CtUISystem* CtUISystem::GetInstance() {
    return g_pInstance;
}

bool CtUISystem::Update() {
    CtUICommonWidgets::GetInstance().Update();
    if (CtUIRoom* room = GetUIRoom()) room->Update();
    PlaceInputMethod(GetKeyboardFocus());
    return UI::Update();
}

String CtUISystem::GetText(int id) const {
    return TableText(id);
}

bool CtUISystem::CopyUILayout(UIArea* target, const UIArea* source) {
    TreeNode scratch;
    return target && source && source->Save(scratch) && target->Load(scratch.GetChild(0));
}

bool CtUISystem::OpenProgress(int textID, const char* layout, bool passEvents) {
    return m_pProgress->Show(textID, layout, passEvents);
}

void CtUISystem::CloseProgress(bool reset) {
    m_pProgress->Close(reset);
}

void CtUISystem::SetProgressText(int textID) {
    m_pProgress->SetText(textID);
}

bool CtUISystem::BindLuaListeners(CLuaScript* script) {
    if (!script) CloseProgress(true);
    return m_pListeners->Bind(script);
}

void CtUISystem::ActionListener(UIArea* widget, const char* action) {
    if (!widget || !action || m_pListeners->Route(*widget, action)) return;
    debug_out.Error("CtUISystem::ActionListener", "Unknown action: %s", action);
}

}  // namespace X7
