// The pool of message boxes. Show one through Notices.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace X7 {

class _MsgBox;
struct MsgBoxRequest;

class CtUICommonWidgets {
public:
    // The layout of the boxes and of the room's notices. It is not under the UI directory of the settings.
    static constexpr const char* kLayout = "ui/lobby_common_widgets";

    static CtUICommonWidgets& GetInstance();

    // In the first free box, or else a new one. Returns its number.
    int32_t ShowMsgBox(MsgBoxRequest request);
    void Update();
    // Closes and destroys every box, without an answer.
    void Clear();

    // Takes the box over.
    void AddMsgBox(_MsgBox* box);
    // Hands it back; null when it was not listed.
    std::unique_ptr<_MsgBox> RemoveMsgBox(const _MsgBox* box);

private:
    CtUICommonWidgets();
    ~CtUICommonWidgets();

    std::unique_ptr<_MsgBox> Take(const _MsgBox* box);

    std::vector<std::unique_ptr<_MsgBox>> m_aBoxes;
};

}  // namespace X7
