// One cull pass: what the camera sees, and the lists into which objects put themselves for drawing.
#pragma once

#include "engine/basic/Frustum.h"
#include "engine/render/ILight.h"
#include "engine/scene/Object.h"

namespace X7 {

// The light is valid while its object lives.
struct SceneLight : ILight::Entry {
    GUtWeak<Object> object;
};

class CullContext {
public:
    CullContext(const Frustum& frustum, const Vector3f& eye, const Vector3f& viewDirection,
                Array<Object::Renderable>& queue, Array<SceneLight>& lights)
        : m_frustum(frustum), m_vEye(eye), m_vViewDirection(viewDirection), m_aQueue(queue), m_aLights(lights) {}

    const Frustum& GetFrustum() const { return m_frustum; }
    const Vector3f& GetEyePosition() const { return m_vEye; }
    const Vector3f& GetViewDirection() const { return m_vViewDirection; }

    // `point` is where the object counts as being when the queue is sorted. Objects of one group draw together.
    void Enqueue(Object& object, const Vector3f& point, int32_t layer = 0, uint32_t group = 0) {
        const float distance = (point - m_vEye).MagnitudeSquared();
        // A NaN would break the sort.
        m_aQueue.Add({&object, layer, group, std::isnan(distance) ? 0.0f : distance,
                      static_cast<uint32_t>(m_aQueue.GetCount())});
    }

    void AddLight(Object& object, const ILight& light) { m_aLights.Add({{&light}, &object}); }

private:
    const Frustum& m_frustum;
    Vector3f m_vEye;
    Vector3f m_vViewDirection;
    Array<Object::Renderable>& m_aQueue;
    Array<SceneLight>& m_aLights;
};

}  // namespace X7
