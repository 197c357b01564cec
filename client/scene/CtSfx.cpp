#include "client/scene/CtSfx.h"

#include "engine/render/IGraphics.h"
#include "engine/script/CLuaFunction.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

CtSfx::Hooks gHooks;

}  // namespace

void CtSfx::SetHooks(const Hooks& hooks) {
    gHooks = hooks;
}

bool CtSfx::SetTexture(const String& name) {
    ITexture* const texture = GetGraphics() ? GetGraphics()->GetTexture(name) : nullptr;
    if (!texture) {
        debug_out.Error("CtSfx::SetTexture error", "Create Textrue %s error", name.c_str());
        return false;
    }
    Emitter::SetTexture(texture);
    return true;
}

void CtSfx::InitParticle(Particle& particle) {
    if (const CLuaFunction* hook = gHooks.initParticle) (*hook)(this, CLuaValue::PartOf(*this, &particle));
}

void CtSfx::UpdateParticle(Particle& particle) {
    if (const CLuaFunction* hook = gHooks.updateParticle) (*hook)(this, CLuaValue::PartOf(*this, &particle));
}

void CtSfx::SetRenderStates(IGraphics& graphics) {
    if (const CLuaFunction* hook = gHooks.setRenderStates) (*hook)(this, &graphics);
}

}  // namespace X7
