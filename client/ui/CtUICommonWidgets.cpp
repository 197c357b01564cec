#include "client/ui/CtUICommonWidgets.h"

#include "client/ui/MsgBox.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

CtUICommonWidgets::CtUICommonWidgets() = default;
CtUICommonWidgets::~CtUICommonWidgets() = default;

CtUICommonWidgets& CtUICommonWidgets::GetInstance() {
    static CtUICommonWidgets* const instance = new CtUICommonWidgets;
    return *instance;
}

int32_t CtUICommonWidgets::ShowMsgBox(MsgBoxRequest request) {
    const auto free = std::find_if(m_aBoxes.begin(), m_aBoxes.end(), [](const auto& box) { return !box->IsInUse(); });
    const bool isNew = free == m_aBoxes.end();
    _MsgBox* box = isNew ? new _MsgBox(static_cast<int32_t>(m_aBoxes.size())) : free->get();
    if (isNew) AddMsgBox(box);

    if (!box->Initialize()) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "X7_MsgBox Error", "Initialize Msgbox failed");
    }
    box->Show(std::move(request));
    return box->GetNumber();
}

void CtUICommonWidgets::Update() {
    for (const auto& box : m_aBoxes) box->Update();
}

void CtUICommonWidgets::Clear() {
    m_aBoxes.clear();
}

void CtUICommonWidgets::AddMsgBox(_MsgBox* box) {
    std::unique_ptr<_MsgBox> listed = Take(box);
    if (listed) {
        debug_out.Warning("CtUICommonWidgets::AddMsgBox() Warning",
                          "the msg box needed to add has been existed, we will use the new one to replace the old one");
    }
    m_aBoxes.push_back(listed ? std::move(listed) : std::unique_ptr<_MsgBox>(box));
}

std::unique_ptr<_MsgBox> CtUICommonWidgets::RemoveMsgBox(const _MsgBox* box) {
    std::unique_ptr<_MsgBox> listed = Take(box);
    if (!listed) {
        debug_out.Warning("CtUICommonWidgets::RemoveMsgBox() Warning!",
                          "the msgbox needed to remove does not in the list");
    }
    return listed;
}

std::unique_ptr<_MsgBox> CtUICommonWidgets::Take(const _MsgBox* box) {
    const auto place =
        std::find_if(m_aBoxes.begin(), m_aBoxes.end(), [&](const auto& own) { return own.get() == box; });
    if (place == m_aBoxes.end()) return nullptr;
    std::unique_ptr<_MsgBox> taken = std::move(*place);
    m_aBoxes.erase(place);
    return taken;
}

}  // namespace X7
