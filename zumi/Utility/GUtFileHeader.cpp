// The masked header that a GUtFile may start with.
#include <bit>
#include <cstring>

#include "platform/Gbk.h"
#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtLog.h"

namespace {

struct Header {
    char magic[4];
    uint32_t version;
    char name[32];
    GUtFile::HeaderExtra extra;
};
static_assert(sizeof(Header) == 64);

constexpr const char* kNameTitle = "CSceneObjLoader::_ReadHeader() error!";

// Its own inverse. It only keeps the fields from being read at a glance.
Header Mask(const Header& header) {
    constexpr uint8_t kFirstMask = 0xA7;
    constexpr uint8_t kMaskStep = 0x3B;
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Header)>>(header);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(kFirstMask + i * kMaskStep);
    return std::bit_cast<Header>(bytes);
}

Header MakeHeader(std::string_view magic, std::string_view name) {
    Header header{};
    magic.copy(header.magic, sizeof header.magic);
    GUtString(name).CopyTo(header.name, sizeof header.name);
    return header;
}

bool Reject(const char* title, const GUtString& file, const char* what) {
    debug_out.DisplayMsg(kShowBox, title, "%s file %s error !", file.c_str(), what);
    return false;
}

}  // namespace

bool GUtFile::WriteHeader(std::string_view magic, uint32_t version, std::string_view name, const HeaderExtra& extra) {
    Header header = MakeHeader(magic, name);
    header.version = version;
    header.extra = extra;
    header = Mask(header);
    return Write(&header, sizeof header) == sizeof header;
}

bool GUtFile::ReadHeader(std::string_view magic, uint32_t* version, std::string_view name, HeaderExtra* extra) {
    const Header expected = MakeHeader(magic, name);
    Header header{};
    const bool complete = ReadExactly(&header, sizeof header);
    header = Mask(header);
    if (!complete || std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0) {
        return Reject("GUtFile::ReadHeader() error!", m_strName, "format");
    }
    header.name[sizeof header.name - 1] = '\0';
    if (!platform::gbk::EqualNoCase(header.name, expected.name)) return Reject(kNameTitle, m_strName, "name");
    if (version) *version = header.version;
    if (extra) *extra = header.extra;
    return true;
}

bool GUtFile::ReadHeader(std::string_view magic, uint32_t version, std::string_view name, HeaderExtra* extra) {
    uint32_t stored = 0;
    return ReadHeader(magic, &stored, name, extra) && (stored == version || Reject(kNameTitle, m_strName, "format"));
}
