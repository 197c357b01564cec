// Collects the files and directories of a tree, or those that match a pattern. A pattern has '*' and '?' and ignores
// case; "*.*" matches names without a dot too. A symbolic link counts as a file and is never followed.
#pragma once

#include <vector>

#include "zumi/Utility/GUtString.h"

class GUtFileFinder {
public:
    // These return whether they found anything, and refuse an empty directory name.
    // Adds everything below the directory, each directory before its contents.
    bool FindAll(std::string_view directory);
    // The matches in the directory and below it. At depth 0 they replace what was collected.
    bool Find(std::string_view directory, std::string_view pattern, bool fullPath = true, int depth = 0);
    // The matches in the pattern's own directory.
    bool Search(std::string_view pattern, bool clear = true, bool fullPath = true);

    void Clear() { *this = GUtFileFinder(); }

    const std::vector<GUtString>& GetFiles() const { return m_files.paths; }
    const std::vector<GUtString>& GetDirs() const { return m_directories.paths; }
    // Null at the end.
    const GUtString* GetFirstFile() { return m_files.First(); }
    const GUtString* GetNextFile() { return m_files.Next(); }
    const GUtString* GetFirstDir() { return m_directories.First(); }
    const GUtString* GetNextDir() { return m_directories.Next(); }

    // Unless `exact`, case is ignored.
    bool HasFile(std::string_view path, bool exact) const { return m_files.Has(path, exact); }
    bool HasDir(std::string_view path, bool exact) const { return m_directories.Has(path, exact); }

private:
    struct List {
        std::vector<GUtString> paths;
        size_t next = 0;

        const GUtString* First() {
            next = 0;
            return Next();
        }
        const GUtString* Next() { return next < paths.size() ? &paths[next++] : nullptr; }
        bool Has(std::string_view path, bool exact) const;
    };

    void Add(std::string path, bool isDirectory);

    List m_files;
    List m_directories;
};
