#include "zumi/Utility/GUtPath.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "zumi/Utility/GUtOut.h"

namespace gbk = platform::gbk;

namespace {

constexpr std::string_view kSeparators = "\\/";

GUtPath configDirectory;
GUtPath tableDirectory;

GUtString Resolve(const GUtPath& base, std::string_view name) {
    return GUtPath(name).GetDirectory().IsEmpty() ? base.GetPath() + GUtString(name) : GUtString(name);
}

// The levels of a directory, with "." and ".." worked out. One that starts at the root starts with an empty level.
std::vector<std::string_view> Levels(std::string_view directory) {
    std::vector<std::string_view> levels;
    if (gbk::FindFirstOf(directory, kSeparators) == 0) levels.emplace_back();
    for (const std::string_view level : gbk::Split(directory, kSeparators)) {
        if (level.empty() || level == ".") continue;
        if (level != ".." || levels.empty() || levels.back() == "..") {
            levels.push_back(level);
        } else if (!levels.back().empty()) {
            levels.pop_back();
        }
    }
    return levels;
}

std::vector<GUtString> DirectoryPieces(const GUtPath& path) {
    std::vector<GUtString> pieces;
    if (const GUtString directory = path.GetDirectory(); !directory.IsEmpty()) GUtSplitString(directory, "\\", pieces);
    return pieces;
}

}  // namespace

GUtPath::GUtPath(GUtString drive, GUtString directory, GUtString name, GUtString extension)
    : m_strDrive(std::move(drive)),
      m_strDirectory(std::move(directory)),
      m_strName(std::move(name)),
      m_strExtension(std::move(extension)) {}

void GUtPath::SetPath(std::string_view path, bool asFile) {
    GUtPath parts;
    if (const size_t colon = path.find(':'); colon != gbk::npos) {
        parts.m_strDrive = GUtString(path.substr(0, colon));
        path.remove_prefix(colon + 1);
    }
    if (asFile) {
        size_t separator = gbk::FindLastOf(path, "\\");
        if (separator == gbk::npos) separator = path.rfind('/');
        if (separator != gbk::npos) {
            parts.m_strDirectory = GUtString(path.substr(0, separator));
            path.remove_prefix(separator + 1);
        }
        const size_t dot = path.rfind('.');
        parts.m_strName = GUtString(path.substr(0, dot));
        if (dot != gbk::npos) parts.m_strExtension = GUtString(path.substr(dot + 1));
    } else {
        parts.m_strDirectory = GUtString(GUtTrimSeparator(path));
    }
    *this = std::move(parts);
}

GUtString GUtPath::GetPath() const {
    GUtString path;
    if (!m_strDrive.IsEmpty()) path += m_strDrive + ':';
    if (!m_strDirectory.IsEmpty()) path += m_strDirectory + '\\';
    return path + GetFileName();
}

GUtString GUtPath::GetDirectory() const {
    const GUtString directory = m_strDrive.IsEmpty() ? m_strDirectory : m_strDrive + ':' + m_strDirectory;
    return directory.IsEmpty() ? directory : directory + '\\';
}

GUtString GUtPath::GetFileName() const {
    return m_strExtension.IsEmpty() ? m_strName : m_strName + '.' + m_strExtension;
}

bool GUtPath::IsSame(const GUtPath& other) const {
    return m_strDrive == other.m_strDrive && m_strName == other.m_strName && m_strExtension == other.m_strExtension &&
           Levels(m_strDirectory) == Levels(other.m_strDirectory);
}

GUtOut& operator<<(GUtOut& out, const GUtPath& path) {
    return out << path.GetPath();
}

bool GUtCreateFile(std::string_view path, bool quiet) {
    if (platform::CreateDirectories(path)) return true;
    if (!quiet) {
        const platform::SystemError error = platform::LastFileError();
        console_out << "GUtCreateFile:: Error, error code: " << error.code << " error msg: " << error.text << "\n";
    }
    return false;
}

GUtString GUtNormalizePath(std::string_view path) {
    std::string normalized(path);
    gbk::Replace(normalized, "/", "\\");
    return normalized;
}

std::string_view GUtTrimSeparator(std::string_view path) {
    if (!path.empty() && gbk::FindLastOf(path, kSeparators) == path.size() - 1) path.remove_suffix(1);
    return path;
}

const GUtString& GUtGetRelativePath(std::string_view base, std::string_view target, GUtString& out) {
    const GUtPath targetPath(GUtNormalizePath(target));
    const std::vector<GUtString> from = DirectoryPieces(GUtPath(GUtNormalizePath(base)));
    const std::vector<GUtString> to = DirectoryPieces(targetPath);
    auto [up, down] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());

    out.Empty();
    if (up != from.begin()) {
        for (; up != from.end(); ++up) out += "..\\";
    }
    for (; down != to.end(); ++down) out += *down + '\\';
    return out += targetPath.GetFileName();
}

bool GUtSetCurrentDir(std::string_view path) {
    return platform::SetCurrentDirectory(path);
}

GUtString GUtGetCurrentDir() {
    return platform::CurrentDirectory();
}

GUtPath GUtGetCurrentPath() {
    return GUtPath(GUtGetCurrentDir() + '\\');
}

int GUtSplitString(std::string_view text, std::string_view separator, std::vector<GUtString>& pieces) {
    pieces.clear();
    for (size_t end = 0; !separator.empty() && (end = gbk::Find(text, separator)) != gbk::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    if (!text.empty() || pieces.empty()) pieces.emplace_back(text);
    return static_cast<int>(pieces.size());
}

void GUtSetConfigDirectory(std::string_view directory) {
    configDirectory.SetPath(directory, GUtPath::kAsDirectory);
}

void GUtSetTableDirectory(std::string_view directory) {
    tableDirectory.SetPath(directory, GUtPath::kAsDirectory);
}

GUtString GUtResolveConfigName(std::string_view name) {
    return Resolve(configDirectory, name);
}

GUtString GUtResolveTableName(std::string_view name) {
    return Resolve(tableDirectory, name);
}
