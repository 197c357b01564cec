#include "engine/render/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/basic/Path.h"
#include "engine/render/FTFont.h"
#include "engine/render/GlyphPage.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/SystemFonts.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr char kListFile[] = "Config/Font.ini";
constexpr char kFontFolder[] = "font/";
constexpr const char* kExtensions[] = {".ttf", ".ttc", ".otf"};
constexpr char kErrorTitle[] = "FontLibrary::GetFont() Error!";
constexpr uint32_t kDefaultSize = 12;
constexpr uint32_t kMaxSize = 256;
constexpr int kFreeTypeUnitsPerPixel = 64;

struct FontName {
    String face;
    uint32_t size = kDefaultSize;

    explicit FontName(std::string_view name) : face(name) {
        const size_t blank = platform::gbk::FindLastOf(name, " ");
        if (blank == name.npos) return;
        const String last = name.substr(blank + 1);
        if (last.IsInteger() && last.ToUInt(size)) face = name.substr(0, blank);
    }
};

std::string FindFontFile(const std::string& fileName) {
    const std::string own = kFontFolder + fileName;
    return platform::IsFile(own) ? own : platform::FindSystemFont(fileName);
}

}  // namespace

void FontLibrary::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void FontLibrary::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

IFont* FontLibrary::GetFont(std::string_view name, bool create) {
    const std::lock_guard lock(m_lock);
    if (FTFont* font = m_fonts.Find(name)) return font;
    if (!create || name.empty()) return nullptr;

    const FontName parts(name);
    if (parts.size == 0 || parts.size > kMaxSize) {
        debug_out.Error(kErrorTitle, "the size of <%s> is not from 1 to %u", String(name).c_str(), kMaxSize);
        return nullptr;
    }
    const std::string fileName = _FindFileOfFace(parts.face);
    const Face face = fileName.empty() ? _OpenDefaultFace() : _OpenFace(fileName);
    return face ? m_fonts.Add(std::make_unique<FTFont>(name, *this, face, parts.size)).get() : nullptr;
}

void FontLibrary::ReleaseAll() {
    const std::lock_guard lock(m_lock);
    m_fonts.DeleteAll();
    m_pages.clear();
    m_faces.clear();
    m_listedFiles.reset();
}

void FontLibrary::ReleaseGl() {
    const std::lock_guard lock(m_lock);
    for (const auto& page : m_pages) page->ReleaseGl();
}

const std::vector<std::string>& FontLibrary::_GetListedFiles() {
    if (m_listedFiles) return *m_listedFiles;
    m_listedFiles.emplace();
    const std::string list = platform::ReadFile(kListFile).value_or("");
    for (std::string_view line : platform::gbk::Split(list, "\r\n")) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != line.npos)
            m_listedFiles->emplace_back(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
    }
    m_listedFiles->emplace_back(platform::kStandardFontFile);
    return *m_listedFiles;
}

// Empty for a face that names no file.
std::string FontLibrary::_FindFileOfFace(const String& face) {
    for (const std::string& listed : _GetListedFiles()) {
        if (RemoveExtension(listed) == face) return listed;
    }
    for (const char* extension : kExtensions) {
        if (face.EndsWithNoCase(extension)) return face.Str();
        if (!FindFontFile(face.Str() + extension).empty()) return face.Str() + extension;
    }
    return {};
}

FontLibrary::Face FontLibrary::_OpenFace(const std::string& fileName) {
    const auto [entry, isNew] = m_faces.try_emplace(fileName);
    if (!isNew) return entry->second.get();

    FT_Library library = nullptr;
    if (!m_pFreeType && FT_Init_FreeType(&library) == 0) m_pFreeType.reset(library);
    const std::string path = FindFontFile(fileName);
    FT_Face face = nullptr;
    if (!path.empty() && FT_New_Face(m_pFreeType.get(), platform::NativePath(path).c_str(), 0, &face) == 0) {
        entry->second.reset(face);
        if (FT_IS_SCALABLE(face) && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) return face;
        entry->second.reset();
    }
    debug_out.Error(kErrorTitle, "cannot load <%s>: %s", fileName.c_str(),
                    path.empty() ? "no such file" : "not a scalable Unicode font");
    return nullptr;
}

FontLibrary::Face FontLibrary::_OpenDefaultFace() {
    for (const std::string& listed : _GetListedFiles()) {
        if (const Face face = _OpenFace(listed)) return face;
    }
    return nullptr;
}

// A Latin face thus still shows Chinese.
FontLibrary::Face FontLibrary::_FindFaceWith(char16_t character, Face preferred) {
    if (FT_Get_Char_Index(preferred, character)) return preferred;
    for (const std::string& listed : _GetListedFiles()) {
        const Face face = _OpenFace(listed);
        if (face && FT_Get_Char_Index(face, character)) return face;
    }
    return nullptr;
}

std::optional<Glyph> FontLibrary::_RenderGlyph(Face preferred, uint32_t size, char16_t character) {
    const Face face = _FindFaceWith(character, preferred);
    if (!face) return std::nullopt;
    if (face->size->metrics.y_ppem != size && FT_Set_Pixel_Sizes(face, 0, size) != 0) return std::nullopt;
    // Built-in bitmaps have one bit a pixel.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;

    const FT_GlyphSlot rendered = face->glyph;
    Glyph glyph;
    glyph.bearing = {rendered->bitmap_left, rendered->bitmap_top};
    glyph.size = {static_cast<int>(rendered->bitmap.width), static_cast<int>(rendered->bitmap.rows)};
    glyph.advance = static_cast<int>((rendered->advance.x + kFreeTypeUnitsPerPixel / 2) / kFreeTypeUnitsPerPixel);
    if (!_Place(glyph, rendered->bitmap.buffer, rendered->bitmap.pitch)) return std::nullopt;
    return glyph;
}

bool FontLibrary::_Place(Glyph& glyph, const uint8_t* coverage, int pitch) {
    constexpr int kLargest = GlyphPage::kSide / 2;
    if (glyph.size.x < 0 || glyph.size.y < 0 || glyph.size.x > kLargest || glyph.size.y > kLargest) return false;

    std::optional<Vector2i> corner;
    if (!m_pages.empty()) corner = m_pages.back()->Add(glyph.size, coverage, pitch);
    if (!corner) corner = m_pages.emplace_back(std::make_unique<GlyphPage>())->Add(glyph.size, coverage, pitch);

    glyph.page = m_pages.back().get();
    glyph.topLeft = Vector2f(*corner) / glyph.page->GetSize();
    glyph.bottomRight = Vector2f(*corner + glyph.size) / glyph.page->GetSize();
    return true;
}

}  // namespace X7
