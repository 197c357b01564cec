#include "platform/SystemFonts.h"

#include <cstdlib>
#include <map>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"

namespace platform {
namespace {

using PathsByName = std::map<std::string, std::string>;

void AddFolder(const std::string& folder, PathsByName& fonts) {
    for (const DirectoryEntry& entry : ListDirectory(folder).value_or(std::vector<DirectoryEntry>())) {
        const std::string path = folder + '/' + entry.name;
        if (entry.isDirectory) {
            AddFolder(path, fonts);
        } else {
            fonts.emplace(gbk::ToLower(entry.name), path);
        }
    }
}

PathsByName ListSystemFonts() {
    PathsByName fonts;
    if (const char* home = std::getenv("HOME")) AddFolder(Utf8ToName(home) + "/.local/share/fonts", fonts);
    AddFolder("/usr/local/share/fonts", fonts);
    AddFolder("/usr/share/fonts", fonts);
    return fonts;
}

}  // namespace

std::string FindSystemFont(std::string_view fileName) {
    static const PathsByName fonts = ListSystemFonts();
    const auto found = fonts.find(gbk::ToLower(fileName));
    return found == fonts.end() ? std::string() : found->second;
}

}  // namespace platform
