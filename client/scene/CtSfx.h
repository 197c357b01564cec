// An effect: an emitter whose particles are made, moved and styled by the "sfx" table of the region's script.
#pragma once

#include "engine/scene/Emitter.h"

namespace X7 {

class CLuaFunction;

class CtSfx : public Emitter {
    X7_OBJECT_CLASS("sfx", Emitter)

    // Shared by all effects, since a scene file may hold some too. The effect system owns the functions.
    struct Hooks {
        GUtWeak<CLuaFunction> initParticle;
        GUtWeak<CLuaFunction> updateParticle;
        GUtWeak<CLuaFunction> setRenderStates;
    };
    static void SetHooks(const Hooks& hooks);

    // A failure keeps the old texture.
    bool SetTexture(const String& name);

protected:
    void InitParticle(Particle& particle) override;
    void UpdateParticle(Particle& particle) override;
    void SetRenderStates(IGraphics& graphics) override;
};

}  // namespace X7
