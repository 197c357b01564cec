#include "zumi/Utility/GUtFileEx.h"

#include <algorithm>
#include <array>

#include "zumi/Utility/GUtFileFinder.h"
#include "zumi/Utility/GUtOut.h"
#include "zumi/Utility/GUtPath.h"

namespace {

using Mode = platform::File::Mode;
using Remover = bool (*)(std::string_view path);

bool Delete(Remover remove, std::string_view path, bool quiet, bool moveAside, const char* caller) {
    if (remove(path)) return true;
    if (moveAside && !path.empty()) {
        const std::string aside = std::string(GUtTrimSeparator(path)) + "_del";
        remove(aside);
        if (platform::Rename(path, aside)) return true;
    }
    if (!quiet) {
        const platform::SystemError error = platform::LastFileError();
        console_out << caller << ":: Error, error code: " << error.code << " error msg: " << error.text << "\n";
    }
    return false;
}

bool CopyOverBusyFile(std::string_view source, std::string_view target) {
    const std::string aside = std::string(target) + "_ren";
    platform::RemoveFile(aside);
    if (!platform::Rename(target, aside)) return false;
    if (platform::CopyFile(source, target)) return true;
    platform::Rename(aside, target);
    return false;
}

}  // namespace

int GUtFileEx::FileSize(std::string_view name) {
    if (const auto status = platform::GetFileStatus(name)) return static_cast<int>(status->size);
    console_out << "GUtFileEx::FileSize() error ! : Get filesize error\n";
    return -1;
}

int64_t GUtFileEx::StatusField(int64_t platform::FileStatus::*field) const {
    if (const auto status = m_file.Status()) return *status.*field;
    console_out << "GUtFileEx: Retrieve file state error !\n";
    return -1;
}

bool GUtFileEx::SetFileTime(int64_t time) {
    if (IsOpen() && platform::SetFileTime(m_strName, time)) return true;
    console_out << "GUtFileEx: Modify file time error !\n";
    return false;
}

int GUtFileEx::Read(void* buffer, int count) {
    return IsOpen() && count >= 0 ? static_cast<int>(m_file.Read(buffer, count)) : -1;
}

// Nothing stays buffered, so that the size and the times are always current.
int GUtFileEx::Write(const void* buffer, int count) {
    return count >= 0 && m_file.Write(buffer, count) && m_file.Flush() ? count : -1;
}

bool GUtFileEx::_DeleteDir(std::string_view path, bool quiet, bool moveAside) {
    return Delete(platform::RemoveEmptyDirectory, path, quiet, moveAside, "GUtFileEx::_DeleteDir");
}

bool GUtFileExists(std::string_view path) {
    return static_cast<bool>(platform::File(path, Mode::Read));
}

bool GUtDirExists(std::string_view path) {
    return platform::GetFileStatus(path.size() > 1 ? GUtTrimSeparator(path) : path).has_value();
}

bool GUtReadFile(std::string_view path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const std::optional<std::string> content = platform::ReadFile(path);
    if (content) bytes.assign(content->begin(), content->end());
    return content.has_value();
}

bool GUtCompareFiles(std::string_view first, std::string_view second) {
    platform::File firstFile(first, Mode::Read);
    platform::File secondFile(second, Mode::Read);
    if (!firstFile || !secondFile) return false;
    std::array<char, 1024> a, b;
    while (true) {
        const std::string_view chunk(a.data(), firstFile.Read(a.data(), a.size()));
        if (chunk != std::string_view(b.data(), secondFile.Read(b.data(), b.size()))) return false;
        if (chunk.empty()) return true;
    }
}

bool GUtCopyFile(std::string_view source, std::string_view target, bool moveAside) {
    if (GUtFileExists(source)) {
        platform::MakeWritable(target);
        if (platform::CopyFile(source, target) || (moveAside && CopyOverBusyFile(source, target))) return true;
    }
    console_out << "GUtCopyFile::Unable to copy file " << source << " to " << target << "\n";
    return false;
}

// A read-only file can be deleted as it is; making it writable would reach through a symbolic link.
bool GUtDeleteFile(std::string_view path, bool quiet, bool moveAside) {
    return Delete(platform::RemoveFile, path, quiet, moveAside, "GUtDeleteFile");
}

bool GUtDeleteDir(std::string_view path, bool files, bool subdirectories, bool quiet, bool moveAside) {
    if (GUtTrimSeparator(path).empty()) return false;
    GUtFileFinder finder;
    if (files || subdirectories) finder.FindAll(path);
    if (files) {
        for (const GUtString& file : finder.GetFiles()) GUtDeleteFile(file, quiet, moveAside);
    }
    if (subdirectories) {
        // A directory was found before its contents, so backwards each one is empty when its turn comes.
        std::for_each(finder.GetDirs().rbegin(), finder.GetDirs().rend(),
                      [](const GUtString& directory) { GUtFileEx::_DeleteDir(directory, false, true); });
    }
    return GUtFileEx::_DeleteDir(path, quiet, moveAside);
}

bool GUtCopyDirTree(std::string_view source, std::string_view target, bool quiet) {
    if (target.empty()) return false;
    GUtFileFinder finder;
    finder.FindAll(source);
    bool complete = true;
    for (const GUtString& directory : finder.GetDirs()) {
        const std::string below = directory.Str().substr(GUtTrimSeparator(source).size());
        complete = GUtCreateFile(std::string(target) + below, quiet) && complete;
    }
    return complete;
}
