#include "client/ui/CtUIDialog.h"

#include "engine/ui/UIFrame.h"

namespace X7 {

bool CtUIDialog::IsWindowOpen() const {
    return IsOpen(GetWindow());
}

void CtUIDialog::SetWindowShown(bool shown) {
    shown ? ShowInFront(GetWindow(), m_fFade) : SetShown(GetWindow(), false, m_fFade);
}

}  // namespace X7
