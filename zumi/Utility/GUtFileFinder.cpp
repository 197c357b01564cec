#include "zumi/Utility/GUtFileFinder.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "zumi/Utility/GUtOut.h"
#include "zumi/Utility/GUtPath.h"

namespace gbk = platform::gbk;

namespace {

std::string_view FirstChar(std::string_view text) {
    return text.substr(0, gbk::CharSize(text, 0));
}

// Both are in lower case.
bool Matches(std::string_view name, std::string_view pattern) {
    if (name.empty())
        return pattern == ".*" || pattern.empty() || (pattern[0] == '*' && Matches(name, pattern.substr(1)));
    if (pattern.empty()) return false;
    const std::string_view rest = name.substr(FirstChar(name).size());
    if (pattern[0] == '*') return Matches(name, pattern.substr(1)) || Matches(rest, pattern);
    return (pattern[0] == '?' || FirstChar(pattern) == FirstChar(name)) &&
           Matches(rest, pattern.substr(FirstChar(pattern).size()));
}

std::vector<platform::DirectoryEntry> EntriesOf(std::string_view directory) {
    return platform::ListDirectory(directory).value_or(std::vector<platform::DirectoryEntry>());
}

// Empty for an empty name, which must not turn into the root.
std::string WithSeparator(std::string_view directory) {
    const std::string trimmed(GUtTrimSeparator(directory));
    return trimmed.empty() ? trimmed : trimmed + '\\';
}

}  // namespace

bool GUtFileFinder::List::Has(std::string_view path, bool exact) const {
    return std::any_of(paths.begin(), paths.end(), [&](const GUtString& held) {
        return exact ? held.Str() == path : gbk::EqualNoCase(held, path);
    });
}

void GUtFileFinder::Add(std::string path, bool isDirectory) {
    (isDirectory ? m_directories : m_files).paths.emplace_back(std::move(path));
}

bool GUtFileFinder::FindAll(std::string_view directory) {
    const std::string prefix = WithSeparator(directory);
    if (prefix.empty()) return false;
    const std::vector<platform::DirectoryEntry> entries = EntriesOf(prefix);
    for (const platform::DirectoryEntry& entry : entries) {
        Add(prefix + entry.name, entry.isDirectory);
        if (entry.isDirectory) FindAll(prefix + entry.name);
    }
    return !entries.empty();
}

bool GUtFileFinder::Find(std::string_view directory, std::string_view pattern, bool fullPath, int depth) {
    const std::string prefix = WithSeparator(directory);
    if (prefix.empty()) return false;
    bool found = Search(prefix + std::string(pattern), depth == 0, fullPath);
    if (!platform::IsDirectory(prefix))
        console_out << "Warning: GUtFileFinder::Find(), handle == INVALID_HANDLE_VALUE\n";
    for (const platform::DirectoryEntry& entry : EntriesOf(prefix)) {
        if (entry.isDirectory && Find(prefix + entry.name, pattern, fullPath, depth + 1)) found = true;
    }
    return found;
}

bool GUtFileFinder::Search(std::string_view pattern, bool clear, bool fullPath) {
    if (clear) Clear();
    const size_t separator = gbk::FindLastOf(pattern, "\\/");
    const bool bare = separator == gbk::npos;
    const std::string prefix = bare ? "" : std::string(pattern.substr(0, separator)) + '\\';
    const std::string names = gbk::ToLower(bare ? pattern : pattern.substr(separator + 1));

    bool found = false;
    for (const platform::DirectoryEntry& entry : EntriesOf(bare ? "." : prefix)) {
        if (!Matches(gbk::ToLower(entry.name), names)) continue;
        Add(fullPath ? prefix + entry.name : entry.name, entry.isDirectory);
        found = true;
    }
    return found;
}
