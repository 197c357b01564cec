#include "engine/scene/Emitter.h"

#include "engine/audio/IAudio.h"
#include "engine/basic/Time.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITechnique.h"
#include "engine/render/ITexture.h"
#include "engine/scene/Core.h"
#include "engine/scene/CullContext.h"

namespace X7 {
namespace {

constexpr float kSoundFadeSeconds = 0.25f;
// In radii, so that a particle does not sink into the surface that it starts from.
constexpr float kTowardsEye = 0.5f;

uint32_t SubtractToZero(uint32_t value, uint32_t amount) {
    return value > amount ? value - amount : 0;
}

// From the centre of a particle of radius 1, in the scene's orientation.
QuadBatch::Corners GetCornerOffsets(const Matrix43& viewToScene, float aspect, float rotation) {
    const float cosine = std::cos(rotation);
    const float sine = std::sin(rotation);
    const Vector3f right = viewToScene.TransformDirection({cosine, sine, 0}) * aspect;
    const Vector3f up = viewToScene.TransformDirection({-sine, cosine, 0});
    const Vector3f center = viewToScene.TransformDirection({0, 0, kTowardsEye});
    return {center - right + up, center - right - up, center + right - up, center + right + up};
}

}  // namespace

Emitter::Emitter() {
    SetFlag(kFlipU | kFlipV, true);
}

Emitter::~Emitter() {
    SetSound(nullptr);
}

ITexture* Emitter::GetTexture() const {
    return m_pTexture;
}

void Emitter::SetTexture(ITexture* texture) {
    m_pTexture = texture;
    m_bQuadsStale = true;
}

ISoundInstance* Emitter::GetSound() const {
    return m_pSound;
}

void Emitter::SetSound(ISoundInstance* sound) {
    if (m_pSound && m_pSound != sound) m_pSound->DestroySelf();
    m_pSound = sound;
}

void Emitter::SetSoundSource(std::string_view name, int layer, bool repeat, bool autoDestroy) {
    SetSound(nullptr);
    IAudio* const audio = GetCore() ? GetCore()->GetAudio() : nullptr;
    if (ISound* const sound = audio ? audio->GetSound(name) : nullptr)
        SetSound(sound->Play(layer, 0, repeat, autoDestroy));
}

void Emitter::SetActive(int32_t milliseconds) {
    const SceneLock lock;
    m_iActiveTime = milliseconds;
    m_uOwedTime = m_uLiveCount = m_uLastSeen = 0;
    m_aParticles.Clear();
    m_quads.Clear();
    ++m_uRestarts;
    if (milliseconds == 0) return _Finish(true);

    Object::SetActive(true);
    if (m_pSound) {
        m_pSound->SetVolume(1.0f, kSoundFadeSeconds);
        m_pSound->Play();
    }
    for (const auto& child : GetChildren()) {
        if (Emitter* const emitter = ObjectCast<Emitter>(child.get())) emitter->SetActive(milliseconds);
    }
}

// The report comes last, because it may restart or delete the emitter.
void Emitter::_Finish(bool deactivate) {
    if (m_pSound) m_pSound->Stop(kSoundFadeSeconds);
    if (deactivate) {
        Object::SetActive(false);
        for (const auto& child : GetChildren()) {
            if (child->IsOfClass(kClassID)) child->SetActive(false);
        }
    }

    // A listener that stops the emitter would otherwise be called again without end.
    if (std::exchange(m_bReportingFinish, true)) return;
    const GUtWeak<Emitter> self = this;
    m_onFinished(*this);
    if (self) m_bReportingFinish = false;
}

bool Emitter::_IsLongUnseen() const {
    return GetTimeMs() - m_uLastSeen > m_uLifetime;
}

void Emitter::Update() {
    if ((m_iActiveTime == 0 && m_uLiveCount == 0) || m_uMaxParticles == 0) return _Finish(_IsLongUnseen());

    // Only particles can be seen, so an emitter that rested without any would never wake.
    const bool resting = m_iActiveTime == kForever && m_uLiveCount > 0 && !IsChanged() && _IsLongUnseen();
    const uint32_t elapsed = GetDeltaTimeMs();
    if (resting || elapsed == 0) return;
    if (m_iActiveTime != kForever)
        m_iActiveTime = static_cast<int32_t>(SubtractToZero(std::max(m_iActiveTime, 0), elapsed));
    if (m_iFuncId == 0) return;

    m_uLiveCount = 0;
    m_bQuadsStale = true;
    m_bounds.Clear();
    m_uOwedTime += elapsed;
    if (!_AgeParticles(elapsed) || !_GrowPool()) return;

    const auto oldest = std::find_if(m_aParticles.begin(), m_aParticles.end(),
                                     [](const Particle& particle) { return particle.mRemaining != 0; });
    m_aParticles.RemoveFirst(static_cast<size_t>(oldest - m_aParticles.begin()));
    m_uOwedTime = std::min(m_uOwedTime, m_uSpawnInterval);
}

// The hook gets a copy, since it may empty the pool. This and its callers return false when it did, or deleted the
// emitter; the update must then end at once.
bool Emitter::_RunParticleHook(void (Emitter::*hook)(Particle&), size_t index) {
    const GUtWeak<Emitter> self = this;
    const uint32_t restarts = m_uRestarts;
    m_inHook = m_aParticles[index];
    (this->*hook)(m_inHook);
    if (!self || m_uRestarts != restarts) return false;
    m_aParticles[index] = m_inHook;
    return true;
}

bool Emitter::_Spawn(size_t index) {
    m_uOwedTime -= m_uSpawnInterval;
    m_aParticles[index] = {};
    // One that was due early in the frame is that much older already.
    m_aParticles[index].mRemaining = SubtractToZero(m_uLifetime, m_uOwedTime);
    return _RunParticleHook(&Emitter::InitParticle, index);
}

void Emitter::_CountAsLive(const Particle& particle) {
    ++m_uLiveCount;
    m_bounds.AddSphere(particle.mPos, particle.mRadius);
}

bool Emitter::_AgeParticles(uint32_t elapsed) {
    for (size_t i = m_aParticles.GetCount(); i-- > 0;) {
        Particle& particle = m_aParticles[i];
        particle.mRemaining = SubtractToZero(particle.mRemaining, elapsed);
        if (particle.mRemaining == 0 && m_uLiveCount < m_uMaxParticles && _IsSpawnDue() && !_Spawn(i)) return false;
        if (particle.mRemaining != 0 && !_RunParticleHook(&Emitter::UpdateParticle, i)) return false;
        if (particle.mRemaining != 0) _CountAsLive(particle);
    }
    return true;
}

bool Emitter::_GrowPool() {
    while (m_aParticles.GetCount() < std::min(m_uMaxParticles, kParticleLimit) && _IsSpawnDue()) {
        const size_t index = m_aParticles.GetCount();
        m_aParticles.Add();
        if (!_Spawn(index) || !_RunParticleHook(&Emitter::UpdateParticle, index)) return false;
        _CountAsLive(m_aParticles[index]);
    }
    return true;
}

bool Emitter::Cull(CullContext& context, bool, bool enqueue) {
    if (!m_pTexture || m_aParticles.IsEmpty()) return false;
    if (!context.GetFrustum().IsVisible(m_bounds)) return true;
    m_uLastSeen = GetTimeMs();
    if (!enqueue) return true;
    context.Enqueue(*this, m_bounds.GetCenter());
    if (!m_pTechnique && GetGraphics()) m_pTechnique = GetGraphics()->GetTechnique("Particle");
    return true;
}

void Emitter::_BuildQuads(const IGraphics& graphics) {
    m_quads.Clear();
    const Vector2f size(m_pTexture->GetSize());
    if (size.y == 0.0f) return;

    const Matrix43& viewToScene = graphics.GetInverseViewRotation();
    float rotation = 0.0f;
    QuadBatch::Corners offsets = GetCornerOffsets(viewToScene, size.x / size.y, rotation);
    for (size_t i = m_aParticles.GetCount(); i-- > 0;) {
        const Particle& particle = m_aParticles[i];
        if (particle.mRemaining == 0) continue;
        if (particle.mRotation != rotation) {
            rotation = particle.mRotation;
            offsets = GetCornerOffsets(viewToScene, size.x / size.y, rotation);
        }
        QuadBatch::Corners corners = offsets;
        for (Vector3f& corner : corners) corner = particle.mPos + corner * particle.mRadius;
        const Vector2f topLeft(GetFlag(kFlipU) && (i & 1) ? 1.0f : 0.0f, GetFlag(kFlipV) && (i & 2) ? 1.0f : 0.0f);
        m_quads.Add(corners, topLeft, Vector2f(1, 1) - topLeft, particle.mColor);
    }
}

int Emitter::Draw(IGraphics& graphics, const ITechnique& technique, bool) {
    if (&technique != m_pTechnique || !Object::IsActive() || m_iFuncId == 0 || !m_pTexture) return 0;
    if (std::exchange(m_bQuadsStale, false)) _BuildQuads(graphics);
    if (m_quads.IsEmpty()) return 0;

    QuadBatch::Prepare(graphics);
    graphics.BindTexture(m_pTexture);
    const GUtWeak<Emitter> self = this;
    SetRenderStates(graphics);
    return self ? m_quads.Draw(graphics) : 0;
}

void Emitter::Save(TreeNode& node) const {
    if (m_pTexture) node.AddChild("Texture", m_pTexture->GetName());
    if (m_pTechnique) node.AddChild("Technique", m_pTechnique->GetName());
}

bool Emitter::Load(const TreeNode& entry) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    if (key == "Texture") {
        if (GetGraphics()) SetTexture(GetGraphics()->GetTexture(value.ToString()));
    } else if (key == "Technique") {
        if (GetGraphics()) m_pTechnique = GetGraphics()->GetTechnique(value.ToString());
    } else if (key == "Flip") {
        if (Vector2i flip; value.GetShort2(flip)) {
            SetFlag(kFlipU, flip.x != 0);
            SetFlag(kFlipV, flip.y != 0);
        }
    } else if (key == "Lifetime") {
        value.GetUInt(m_uLifetime);
    } else if (key == "MaxParticles") {
        value.GetUInt(m_uMaxParticles);
    } else if (key == "Frequency") {
        value.GetUInt(m_uSpawnInterval);
    } else if (key == "ActiveTime") {
        value.GetInt(m_iActiveTime);
    } else if (key == "Func") {
        value.GetInt(m_iFuncId);
    } else if (key == "Sound") {
        _LoadSound(entry);
    } else {
        return false;
    }
    return true;
}

void Emitter::_LoadSound(const TreeNode& node) {
    String source;
    int32_t layer = SoundLayer::Dubbing;
    bool repeat = false;
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() == "Source") source = child.GetValue().ToString();
        if (child.GetName() == "Layer") child.GetValue().GetInt(layer);
        if (child.GetName() == "Repeat") child.GetValue().GetBool(repeat);
    }
    if (source.IsNotEmpty()) SetSoundSource(source, layer, repeat, false);
}

}  // namespace X7
