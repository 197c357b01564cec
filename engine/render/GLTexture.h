// A texture of the OpenGL device. Any thread may give it pixels; the first draw that samples them uploads them.
#pragma once

#include <mutex>

#include "engine/render/GLStateCache.h"
#include "engine/render/ITexture.h"
#include "engine/render/Image.h"

namespace X7 {

// How a draw samples. Mipmaps are made only once a draw wants them, so pictures of the UI never pay for any.
struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
    int anisotropy = 1;

    bool operator==(const Sampling&) const = default;
};

class GLTexture : public ITexture {
public:
    explicit GLTexture(std::string_view name) : m_strName(name) {}
    ~GLTexture() override { ReleaseGl(); }

    const String& GetName() const override { return m_strName; }
    Vector2i GetSize() const override;
    bool Load(std::string_view fileName) override;
    void SetImage(Image image) override { _Set(std::move(image), {}); }

    // Main thread. Returns 0, and binds nothing, when the texture is empty.
    GLName Bind(GLStateCache& cache, int unit, Sampling sampling);
    void OnDrawnInto() { m_bHasMipmaps = false; }
    // The next Bind uploads it again.
    void ReleaseGl();

protected:
    // Both run under the lock; Upload with the texture bound, and `whole` when GL holds nothing of it yet.
    virtual void Upload(bool whole);
    virtual Sampling Limit(Sampling wanted) const { return wanted; }

    mutable std::mutex m_lock;
    Vector2i m_vSize;
    bool m_bChanged = false;

private:
    void _Set(Image image, std::string fileName);

    const String m_strName;
    // Pixels that came from a file are dropped once uploaded, and read again for another context.
    Image m_image;
    std::string m_strFileName;

    GLName m_uTexture = 0;
    bool m_bHasMipmaps = false;
    std::optional<Sampling> m_sampling;
};

}  // namespace X7
