// The bag window: 8 by 8 slots with drag and drop, a pane for the selected item, and the award window behind that
// pane's button. Until it is initialised, and again once its stage or its widgets are gone, it does nothing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/model/ItemData.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

namespace item {
class CtBag;
class CtItemSystem;
}  // namespace item

class CtUIItemDescPannel;
class CtUISystem;

class CtUIItemBag : public GUtWeakTarget {
public:
    explicit CtUIItemBag(CtUISystem& ui);
    ~CtUIItemBag() override;

    // The UI system's in the lobby, and the room's elsewhere. May be null.
    static CtUIItemBag* GetCurrent();

    bool Initialize();
    void SetVisable(bool show);
    void SwapBagShow();
    void UpdateMoney();
    // May be null.
    CtUIItemDescPannel* GetItemDescPannel() const;

    // For the mail dialog.
    void ShowForMail(bool show);
    void MoveBagTo(float x, float y);
    void DisableSlot(uint32_t slot);
    void EnableSlot(uint32_t slot);
    void EnableSlots(const std::vector<int32_t>& slots);
};

}  // namespace X7
