// What the device owns: named resources, vertex buffers and the work queued for the main thread.

#include <limits>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLShader.h"
#include "engine/render/GLTexture.h"
#include "engine/render/GLVertexBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Technique.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

// The resource of that name, or else what `make` gives, if anything. `make` runs under the registry's lock.
template <class T, class Make>
T* FindOrAdd(ResourceArray<T>& registry, std::string_view name, Make make) {
    const std::lock_guard lock(registry);
    for (const auto& resource : registry) {
        if (resource->GetName() == name) return resource.get();
    }
    std::unique_ptr<T> made = name.empty() ? nullptr : make();
    return made ? registry.Add(std::move(made)).get() : nullptr;
}

template <class T>
void DeleteAll(ResourceArray<T>& registry) {
    const std::lock_guard lock(registry);
    registry.DeleteAll();
}

}  // namespace

GLGraphics::GLGraphics() : m_pWhite(std::make_unique<GLTexture>("White")) {
    m_pWhite->SetImage(Image(1, 1, Color4ub(255, 255, 255)));
    _UpdateCamera();
}

GLGraphics::~GLGraphics() {
    ExpireHandles();
    DetachContext();
}

ITechnique* GLGraphics::GetTechnique(std::string_view name, bool create) {
    if (!create) return m_techniques.Find(name);
    return FindOrAdd(m_techniques, name, [&]() -> std::unique_ptr<Technique> {
        const size_t bit = m_techniques.GetCount();
        if (bit < std::numeric_limits<uint32_t>::digits) return std::make_unique<Technique>(name, 1u << bit);
        debug_out.Error("GLGraphics::GetTechnique() Error!", "no room for <%s>: there are %zu techniques already",
                        String(name).c_str(), bit);
        return nullptr;
    });
}

IMaterial* GLGraphics::GetMaterial(std::string_view name, bool create) {
    if (!create) return m_materials.Find(name);
    return FindOrAdd(m_materials, name, [&] { return std::make_unique<Material>(name, *this); });
}

void GLGraphics::DeleteMaterial(IMaterial* material) {
    const std::lock_guard lock(m_materials);
    m_materials.Remove(static_cast<Material*>(material));
}

// This and GetTexture read their files outside the lock, so that a loader thread does not hold up the frame.
IShader* GLGraphics::GetShader(std::string_view name, bool create) {
    if (GLShader* found = m_shaders.Find(name); found || !create || name.empty()) return found;
    auto shader = std::make_unique<GLShader>(name, m_cache);
    return shader->ReadSources() ? FindOrAdd(m_shaders, name, [&] { return std::move(shader); }) : nullptr;
}

ITexture* GLGraphics::GetTexture(std::string_view name, bool create) {
    if (GLTexture* found = m_textures.Find(name); found || !create || name.empty()) return found;
    auto texture = std::make_unique<GLTexture>(name);
    return texture->Load(name) ? FindOrAdd(m_textures, name, [&] { return std::move(texture); }) : nullptr;
}

ITexture* GLGraphics::CreateTexture(std::string_view name) {
    return name.empty() ? nullptr : m_textures.FindOrCreate(name);
}

void GLGraphics::ReleaseAll() {
    {
        const std::scoped_lock lock(m_workLock, m_settingsLock);
        m_work.clear();
        m_settings.skybox = {};
        m_strSkybox.Clear();
    }
    SetRenderTarget(nullptr);
    ApplyTechnique(nullptr);
    ApplyMaterial(nullptr);
    DeleteAll(m_materials);
    DeleteAll(m_techniques);
    DeleteAll(m_shaders);
    DeleteAll(m_textures);
    m_fonts.ReleaseAll();
    m_cache.Forget();
}

IVBO* GLGraphics::CreateVertexBuffer() {
    const std::lock_guard lock(m_buffers);
    return m_buffers.Add(std::make_unique<GLVertexBuffer>()).get();
}

void GLGraphics::DestroyVertexBuffer(IVBO* buffer) {
    const std::lock_guard lock(m_buffers);
    if (auto removed = m_buffers.Remove(static_cast<GLVertexBuffer*>(buffer))) {
        m_destroyedBuffers.push_back(std::move(removed));
    }
}

void GLGraphics::_FreeDestroyedBuffers() {
    const std::lock_guard lock(m_buffers);
    if (m_destroyedBuffers.empty()) return;
    DisableVertexAttributes();
    m_destroyedBuffers.clear();
    m_cache.Forget();
}

void GLGraphics::QueueWork(std::function<void()> work) {
    const std::lock_guard lock(m_workLock);
    m_work.push_back(std::move(work));
}

// Work runs outside the lock, because it may queue more or release everything.
void GLGraphics::_RunQueuedWork() {
    std::unique_lock lock(m_workLock);
    for (size_t left = m_work.size(); left > 0 && !m_work.empty(); --left) {
        const std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace X7
