// An emitter whose particles rise from its position in a fan, with callbacks in its hooks.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/IGraphics.h"
#include "engine/scene/Emitter.h"

namespace test {

struct Fountain : X7::Emitter {
    X7_OBJECT_CLASS("Fountain", Emitter)

    void InitParticle(Particle& particle) override {
        EXPECT_EQ(particle.mRadius, 0);
        particle.mParam = spawned++;
        particle.mSpawnPos = particle.mPos = GetAbsolutePosition();
        particle.mSpawnDir =
            direction + X7::Vector3f(direction.z * 0.2f * static_cast<float>(particle.mParam % 3 - 1), 0, 0);
        particle.mColor = color;
        particle.mRadius = radius;
        onInit(particle);
    }

    void UpdateParticle(Particle& particle) override {
        const float age = static_cast<float>(GetParticleLifetime() - particle.mRemaining) / 1000;
        particle.mPos = particle.mSpawnPos + particle.mSpawnDir * age;
        onUpdate(particle);
    }

    void SetRenderStates(X7::IGraphics&) override { onStates(); }

    X7::Vector3f direction{0, 0, 2};
    X7::Color4ub color{80, 220, 255};
    float radius = 0.2f;
    int spawned = 0;
    X7::Delegate<void(Particle&)> onInit;
    X7::Delegate<void(Particle&)> onUpdate;
    X7::Delegate<void()> onStates;
};

}  // namespace test
