// Files and directories. Paths are GBK, may use '\' or '/', and find existing names in any letter case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The path as the system and other libraries need it: UTF-8, '/', and the letter case of the names that exist.
std::string NativePath(std::string_view path);

struct FileStatus {
    bool isDirectory = false;
    bool isRegular = false;
    int64_t size = 0;
    int64_t creationTime = 0;
    int64_t accessTime = 0;
    int64_t modifyTime = 0;
};

// An open file, closed with its owner. A directory never opens.
class File {
public:
    enum class Mode {
        Read,
        Write,   // created or emptied
        Append,  // created if missing
        Update,  // an existing file, for reading and writing
    };
    enum class Origin { Start, Current, End };

    File() = default;
    File(std::string_view path, Mode mode);

    explicit operator bool() const { return m_stream != nullptr; }

    // Returns the number of bytes read.
    size_t Read(void* buffer, size_t size);
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    bool Seek(int64_t offset, Origin origin = Origin::Start);
    int64_t Tell() const;
    bool Flush();
    // False when anything written since opening did not reach the file.
    bool Close();
    std::optional<FileStatus> Status() const;

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> m_stream;
};

std::optional<std::string> ReadFile(std::string_view path);
bool WriteFile(std::string_view path, std::string_view bytes);

std::optional<FileStatus> GetFileStatus(std::string_view path);
bool IsFile(std::string_view path);
bool IsDirectory(std::string_view path);

struct DirectoryEntry {
    std::string name;
    // False for a symbolic link, so that a tree walk never leaves its tree.
    bool isDirectory = false;
};

// Sorted by name, without "." and "..".
std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path);

// Creates missing parents too. An existing directory is a success.
bool CreateDirectories(std::string_view path);
bool RemoveEmptyDirectory(std::string_view path);
bool RemoveFile(std::string_view path);
bool Rename(std::string_view from, std::string_view to);
// Replaces the target, which takes the source's permissions.
bool CopyFile(std::string_view from, std::string_view to);
bool MakeWritable(std::string_view path);
// Leaves a file or directory to its owner alone.
bool MakePrivate(std::string_view path);
bool SetFileTime(std::string_view path, int64_t calendarTime);

std::string CurrentDirectory();
bool SetCurrentDirectory(std::string_view path);
std::string AbsolutePath(std::string_view path);

// Why the last call here failed on this thread.
struct SystemError {
    int code = 0;
    std::string text;
};
SystemError LastFileError();

}  // namespace platform
