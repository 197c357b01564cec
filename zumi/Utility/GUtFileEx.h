// Whole files and directory trees, and a plain file with its size and times. Failures go to the console output.
//
// With `moveAside`, a file that cannot be replaced or deleted (a running program, say) is renamed out of the way.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/FileSystem.h"

class GUtFileEx {
public:
    GUtFileEx(std::string_view name, platform::File::Mode mode) : m_strName(name), m_file(name, mode) {}

    bool IsOpen() const { return static_cast<bool>(m_file); }
    void Close() { m_file = {}; }

    // These give -1 on failure. Times are seconds since 1970.
    static int FileSize(std::string_view name);
    int GetSize() const { return static_cast<int>(StatusField(&platform::FileStatus::size)); }
    int64_t GetCreationTime() const { return StatusField(&platform::FileStatus::creationTime); }
    int64_t GetAccessTime() const { return StatusField(&platform::FileStatus::accessTime); }
    int64_t GetModifyTime() const { return StatusField(&platform::FileStatus::modifyTime); }
    int Read(void* buffer, int count);
    int Write(const void* buffer, int count);

    bool ReadByte(void* destination) { return Read(destination, 1) == 1; }
    // Both the access and the modification time.
    bool SetFileTime(int64_t time);

    // Removes an empty directory.
    static bool _DeleteDir(std::string_view path, bool quiet = false, bool moveAside = false);

private:
    int64_t StatusField(int64_t platform::FileStatus::*field) const;

    std::string m_strName;
    platform::File m_file;
};

// True when it opens for reading, which a directory never does.
bool GUtFileExists(std::string_view path);
// True for a file too.
bool GUtDirExists(std::string_view path);

bool GUtReadFile(std::string_view path, std::vector<uint8_t>& bytes);
// True when both open and hold the same bytes.
bool GUtCompareFiles(std::string_view first, std::string_view second);

// A target moved aside stays as its name plus "_ren".
bool GUtCopyFile(std::string_view source, std::string_view target, bool moveAside = false);
// A file moved aside stays as its name plus "_del".
bool GUtDeleteFile(std::string_view path, bool quiet = false, bool moveAside = false);

// Deletes the chosen contents, then the directory itself. Symbolic links are deleted, not followed.
bool GUtDeleteDir(std::string_view path, bool files = true, bool subdirectories = true, bool quiet = false,
                  bool moveAside = false);
// Mirrors the directories, not the files.
bool GUtCopyDirTree(std::string_view source, std::string_view target, bool quiet = true);
