#include "engine/scene/Prop.h"

#include "engine/render/IGraphics.h"
#include "engine/scene/Mesh.h"

namespace X7 {

void Prop::UpdateBounds() {
    const SceneLock lock;
    m_uTechniqueMask = 0;
    m_bounds.Clear();
    for (const auto& limb : GetLimbs()) {
        if (!limb->IsComplete()) continue;
        m_uTechniqueMask |= limb->GetMaterial()->GetTechniqueMask();
        m_bounds.AddBox(limb->GetMesh()->GetBounds());
    }
}

int Prop::Draw(IGraphics& graphics, const ITechnique& technique) {
    const SceneLock lock;
    int drawn = 0;
    for (const auto& limb : GetLimbs()) {
        if (!limb->IsVisibleIn(technique) || !graphics.ApplyMaterial(limb->GetMaterial())) continue;
        // A model that shares the mesh may have left it in its own pose.
        limb->GetMesh()->DiscardSkin();
        drawn += limb->GetMesh()->Draw(&graphics);
    }
    return drawn;
}

}  // namespace X7
