-- Moves the particles of the effects in effects.cs.

local GOLDEN_ANGLE = 2.39996

-- By an effect's Func: how far out and how far up a particle is at an age of 0 to 1.
local PATHS = {
    function(age) return 0.8 + 0.9 * math.sqrt(age), 0.2 + 2.4 * age * (1 - age) end,
    function(age) return 0.6, 0.3 + 3.5 * age end,
}

local spawned = 0

sfx = {}

function sfx.InitParticle(effect, particle)
    effect, particle = tolua.cast(effect, "CtSfx"), tolua.cast(particle, "CtSfx::Particle")
    spawned = spawned + 1
    particle.mSpawnPos = effect:GetAbsolutePosition()
    particle.mSpawnDir:Set(math.cos(spawned * GOLDEN_ANGLE), math.sin(spawned * GOLDEN_ANGLE), 0)
end

function sfx.UpdateParticle(effect, particle)
    effect, particle = tolua.cast(effect, "CtSfx"), tolua.cast(particle, "CtSfx::Particle")
    local age = 1 - particle.mRemaining / effect:GetParticleLifetime()
    local out, up = PATHS[effect:GetFuncId()](age)
    local from, direction = particle.mSpawnPos, particle.mSpawnDir
    particle.mPos:Set(from.x + direction.x * out, from.y + direction.y * out, from.z + up)
    particle.mRadius = 0.4 - 0.2 * age
    particle.mColor:Set(255, 214, 120, 255 * (1 - age * age))
end

function sfx.SetRenderStates(effect, graphics)
    tolua.cast(graphics, "IGraphics"):SetBlending(BLENDING_ADD)
end
