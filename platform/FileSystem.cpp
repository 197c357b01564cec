#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "platform/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& nativePath) {
    struct stat status;
    return lstat(nativePath.c_str(), &status) == 0;
}

// The spelling under which `name` exists in `directory`, or `name` itself.
std::string MatchCase(const std::string& directory, const std::string& name) {
    if (Exists(directory + name)) return name;
    std::error_code error;
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string candidate = entry->path().filename();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0) return candidate;
    }
    return name;
}

FileStatus ToFileStatus(const struct stat& status) {
    return {.isDirectory = S_ISDIR(status.st_mode),
            .isRegular = S_ISREG(status.st_mode),
            .size = status.st_size,
            .creationTime = status.st_ctime,
            .accessTime = status.st_atime,
            .modifyTime = status.st_mtime};
}

bool Succeeded(const std::error_code& error) {
    if (error) errno = error.value();
    return !error;
}

}  // namespace

std::string NativePath(std::string_view path) {
    // A zero byte would cut the path short and name another file.
    if (path.find('\0') != std::string_view::npos) return {};
    std::string native = NameToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    if (native.empty() || Exists(native)) return native;

    std::string resolved;
    for (size_t start = 0; start < native.size();) {
        const size_t end = std::min(native.find('/', start), native.size());
        if (end > start) resolved += MatchCase(resolved, native.substr(start, end - start));
        if (end < native.size()) resolved += '/';
        start = end + 1;
    }
    return resolved;
}

File::File(std::string_view path, Mode mode) {
    // "e" keeps the descriptor from the programs that we start.
    static constexpr const char* kModes[] = {"rbe", "w+be", "a+be", "r+be"};
    m_stream.reset(std::fopen(NativePath(path).c_str(), kModes[static_cast<int>(mode)]));
    if (const auto status = Status(); status && status->isDirectory) {
        m_stream.reset();
        errno = EISDIR;
    }
}

size_t File::Read(void* buffer, size_t size) {
    return m_stream && size > 0 ? std::fread(buffer, 1, size, m_stream.get()) : 0;
}

bool File::Write(const void* data, size_t size) {
    return m_stream && (size == 0 || std::fwrite(data, 1, size, m_stream.get()) == size);
}

bool File::Seek(int64_t offset, Origin origin) {
    static constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    return m_stream && fseeko(m_stream.get(), offset, kOrigins[static_cast<int>(origin)]) == 0;
}

int64_t File::Tell() const {
    return m_stream ? ftello(m_stream.get()) : -1;
}

bool File::Flush() {
    return m_stream && std::fflush(m_stream.get()) == 0;
}

bool File::Close() {
    if (!m_stream) return false;
    const bool clean = !std::ferror(m_stream.get());
    return std::fclose(m_stream.release()) == 0 && clean;
}

std::optional<FileStatus> File::Status() const {
    struct stat status;
    if (!m_stream || fstat(fileno(m_stream.get()), &status) != 0) return std::nullopt;
    return ToFileStatus(status);
}

std::optional<std::string> ReadFile(std::string_view path) {
    File file(path, File::Mode::Read);
    // A device such as /dev/zero would never end.
    if (const auto status = file.Status(); !status || !status->isRegular) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    while (const size_t size = file.Read(chunk, sizeof chunk)) bytes.append(chunk, size);
    if (!file.Close()) return std::nullopt;
    return bytes;
}

bool WriteFile(std::string_view path, std::string_view bytes) {
    File file(path, File::Mode::Write);
    return file.Write(bytes) && file.Close();
}

std::optional<FileStatus> GetFileStatus(std::string_view path) {
    struct stat status;
    if (stat(NativePath(path).c_str(), &status) != 0) return std::nullopt;
    return ToFileStatus(status);
}

bool IsFile(std::string_view path) {
    const auto status = GetFileStatus(path);
    return status && status->isRegular;
}

bool IsDirectory(std::string_view path) {
    const auto status = GetFileStatus(path);
    return status && status->isDirectory;
}

std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path) {
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(NativePath(path), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code vanished;
        const bool isDirectory = fs::is_directory(entry->symlink_status(vanished));
        entries.push_back({Utf8ToName(entry->path().filename().native()), isDirectory});
    }
    if (!Succeeded(error)) return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

bool CreateDirectories(std::string_view path) {
    std::error_code error;
    fs::create_directories(NativePath(path), error);
    return Succeeded(error);
}

bool RemoveEmptyDirectory(std::string_view path) {
    return rmdir(NativePath(path).c_str()) == 0;
}

bool RemoveFile(std::string_view path) {
    return unlink(NativePath(path).c_str()) == 0;
}

bool Rename(std::string_view from, std::string_view to) {
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::copy_file(NativePath(from), NativePath(to), fs::copy_options::overwrite_existing, error);
    return Succeeded(error);
}

bool MakeWritable(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status;
    if (lstat(native.c_str(), &status) != 0) return false;
    return S_ISLNK(status.st_mode) || chmod(native.c_str(), status.st_mode | S_IRUSR | S_IWUSR) == 0;
}

bool MakePrivate(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status;
    return stat(native.c_str(), &status) == 0 && chmod(native.c_str(), status.st_mode & S_IRWXU) == 0;
}

bool SetFileTime(std::string_view path, int64_t calendarTime) {
    const utimbuf times{calendarTime, calendarTime};
    return utime(NativePath(path).c_str(), &times) == 0;
}

std::string CurrentDirectory() {
    std::error_code error;
    return Utf8ToName(fs::current_path(error).native());
}

bool SetCurrentDirectory(std::string_view path) {
    return chdir(NativePath(path).c_str()) == 0;
}

std::string AbsolutePath(std::string_view path) {
    std::error_code error;
    return Utf8ToName(fs::absolute(NativePath(path), error).native());
}

SystemError LastFileError() {
    const int code = errno;
    return {code, std::generic_category().message(code)};
}

}  // namespace platform
