// The engine's UI: the root, drawn in a few batches. See docs/ui.md.
#pragma once

#include "engine/ui/UIRoot.h"

namespace X7 {

class UITooltip;

class UI : public UIRoot {
public:
    UI(IGraphics* graphics, IAudio* audio);
    ~UI() override;

    void Render() override;

private:
    std::unique_ptr<UIDrawQueue> m_pQueue;
    std::unique_ptr<UITooltip> m_pTooltip;
};

}  // namespace X7
