// A light as the graphics device reads it. The alphas of the colours are not opacities: they carry brightness, range
// and power to the shaders.
#pragma once

#include "engine/basic/Color.h"
#include "engine/basic/Vector.h"

namespace X7 {

class ILight {
public:
    enum class Type { Directional, Point };

    struct Spot {
        float exponent = 0;
        float cutoff = 0;  // degrees
    };

    // A light that culling found.
    struct Entry {
        const ILight* light = nullptr;
        float distance = 0;
    };

    virtual ~ILight() = default;

    virtual Type GetType() const = 0;
    virtual Color4f GetAmbient() const = 0;
    virtual Color4f GetDiffuse() const = 0;
    virtual Color4f GetSpecular() const = 0;
    virtual Vector3f GetPosition() const = 0;
    virtual Vector3f GetDirection() const = 0;
    // Null for a directional light.
    virtual const Vector3f* GetAttenuation() const = 0;
    // Null for a light that shines all around.
    virtual const Spot* GetSpot() const = 0;
};

}  // namespace X7
