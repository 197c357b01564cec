// A source of particles. It spawns them at a fixed interval, ages them in whole milliseconds and draws each as a quad
// that faces the camera; what a particle does is left to three hooks. A hook may stop, restart or delete the emitter.
#pragma once

#include "engine/basic/BoundingBox.h"
#include "engine/basic/Delegate.h"
#include "engine/scene/Object.h"
#include "engine/scene/QuadBatch.h"

namespace X7 {

class ISoundInstance;
class ITexture;

class Emitter : public Object {
    X7_OBJECT_CLASS("Emitter", Object)

    // As an active time.
    static constexpr int32_t kForever = -1;
    // The pool stays this small whatever maximum is set.
    static constexpr uint32_t kParticleLimit = 65536;

    // Object flags: mirror the texture on every second particle, and on every second pair.
    static constexpr uint32_t kFlipU = 16;
    static constexpr uint32_t kFlipV = 32;

    // Scripts use these names.
    struct Particle {
        Vector3f mSpawnPos;
        Vector3f mSpawnDir;
        Vector3f mPos;  // in scene coordinates
        Color4ub mColor;
        float mRadius = 0.0f;     // half the quad's height
        float mRotation = 0.0f;   // about the view axis, in radians
        uint32_t mRemaining = 0;  // milliseconds; 0 is dead
        int32_t mParam = 0;
    };

    Emitter();
    ~Emitter() override;

    // Drops all particles and emits for that long, with the emitters among its children; 0 stops them.
    // These two hide Object's, which are about the kActive flag.
    void SetActive(int32_t milliseconds);
    bool IsActive() const { return m_iActiveTime != 0; }
    int32_t GetActivetime() const { return m_iActiveTime; }

    uint32_t GetParticleLifetime() const { return m_uLifetime; }
    void SetParticleLifetime(uint32_t milliseconds) { m_uLifetime = milliseconds; }
    uint32_t GetMaxParticles() const { return m_uMaxParticles; }
    void SetMaxParticles(uint32_t count) { m_uMaxParticles = count; }
    // The time between two particles.
    uint32_t GetSpawnFrequency() const { return m_uSpawnInterval; }
    void SetSpawnFrequency(uint32_t milliseconds) { m_uSpawnInterval = milliseconds; }
    uint32_t GetLiveCount() const { return m_uLiveCount; }
    const Array<Particle>& GetParticles() const { return m_aParticles; }

    // For the hooks' own use, except that function 0 freezes and hides the emitter.
    const Vector3f& GetTarget() const { return m_vTarget; }
    void SetTarget(const Vector3f& target) { m_vTarget = target; }
    int32_t GetParam() const { return m_iParam; }
    void SetParam(int32_t param) { m_iParam = param; }
    int32_t GetFuncId() const { return m_iFuncId; }

    ITexture* GetTexture() const;
    void SetTexture(ITexture* texture);
    // The emitter destroys the instance when it is replaced, and with itself.
    ISoundInstance* GetSound() const;
    void SetSound(ISoundInstance* sound);
    void SetSoundSource(std::string_view name, int layer, bool repeat, bool autoDestroy);

    void Update() override;
    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
    int Draw(IGraphics& graphics, const ITechnique& technique, bool flipCulling) override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

    // Called by SetActive(0), and in every tick from the last particle's end until the emitter stops being updated.
    Delegate<void(Emitter&)> m_onFinished;

protected:
    // The reference stays valid as long as the emitter, but stands for this particle during the call only. A new
    // particle is zero except for mRemaining.
    virtual void InitParticle(Particle& particle) = 0;
    virtual void UpdateParticle(Particle& particle) = 0;
    virtual void SetRenderStates(IGraphics& graphics) = 0;

private:
    bool _IsLongUnseen() const;
    bool _IsSpawnDue() const { return m_iActiveTime != 0 && m_uOwedTime >= m_uSpawnInterval; }
    void _Finish(bool deactivate);
    bool _RunParticleHook(void (Emitter::*hook)(Particle&), size_t index);
    bool _Spawn(size_t index);
    void _CountAsLive(const Particle& particle);
    bool _AgeParticles(uint32_t elapsed);
    bool _GrowPool();
    void _BuildQuads(const IGraphics& graphics);
    void _LoadSound(const TreeNode& node);

    GUtWeak<ITexture> m_pTexture;
    GUtWeak<ITechnique> m_pTechnique;
    GUtWeak<ISoundInstance> m_pSound;
    uint32_t m_uLifetime = 1000;
    uint32_t m_uMaxParticles = 10;
    uint32_t m_uSpawnInterval = 100;
    Vector3f m_vTarget;
    int32_t m_iParam = 0;
    int32_t m_iFuncId = 1;

    Array<Particle> m_aParticles;  // oldest first
    Particle m_inHook;
    uint32_t m_uRestarts = 0;
    uint32_t m_uLiveCount = 0;
    int32_t m_iActiveTime = 0;
    uint32_t m_uOwedTime = 0;  // not yet spent on spawning
    uint32_t m_uLastSeen = 0;
    bool m_bReportingFinish = false;

    BoundingBox m_bounds;
    QuadBatch m_quads;
    bool m_bQuadsStale = false;
};

}  // namespace X7
