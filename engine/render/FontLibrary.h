// The fonts of a graphics device, with the FreeType faces and the atlas pages that they share. Nothing is opened
// before the first font is asked for. Any thread may use it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/basic/Array.h"
#include "engine/render/IFont.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace X7 {

class FTFont;
class GlyphPage;

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    IFont* GetFont(std::string_view name, bool create);

    // Main thread: the first deletes every font, face and page, the second only what GL holds of the pages.
    void ReleaseAll();
    void ReleaseGl();

private:
    friend class FTFont;

    using Face = FT_FaceRec_*;
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    // All of these run under the lock.
    const std::vector<std::string>& _GetListedFiles();
    std::string _FindFileOfFace(const String& face);
    Face _OpenFace(const std::string& fileName);
    Face _OpenDefaultFace();
    Face _FindFaceWith(char16_t character, Face preferred);
    std::optional<Glyph> _RenderGlyph(Face preferred, uint32_t size, char16_t character);
    bool _Place(Glyph& glyph, const uint8_t* coverage, int pitch);

    std::mutex m_lock;
    std::unique_ptr<FT_LibraryRec_, Closer> m_pFreeType;
    std::optional<std::vector<std::string>> m_listedFiles;
    // By file name. Null for a file that failed, which is thus reported once.
    std::map<std::string, std::unique_ptr<FT_FaceRec_, Closer>> m_faces;
    std::vector<std::unique_ptr<GlyphPage>> m_pages;
    ResourceArray<FTFont> m_fonts;
};

}  // namespace X7
