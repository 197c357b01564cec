// A path split into drive, directory, name and extension, and the helpers for directories. Both '\' and '/' separate;
// a composed path uses '\'.
#pragma once

#include <string_view>
#include <vector>

#include "zumi/Utility/GUtString.h"

class GUtOut;

class GUtPath {
public:
    static constexpr bool kAsFile = true;
    static constexpr bool kAsDirectory = false;

    GUtPath() = default;
    explicit GUtPath(std::string_view path, bool asFile = kAsFile) { SetPath(path, asFile); }
    GUtPath(GUtString drive, GUtString directory, GUtString name, GUtString extension);

    // A file's name starts after the last '\'; only a path without one is split at '/'.
    void SetPath(std::string_view path, bool asFile = kAsFile);

    GUtString GetPath() const;
    // With the drive and a final '\'; empty for a bare name.
    GUtString GetDirectory() const;
    // The whole path without its extension.
    GUtString GetPathName() const { return GetDirectory() + m_strName; }
    GUtString GetFileName() const;
    const GUtString& GetName() const { return m_strName; }
    // Without the dot.
    const GUtString& GetExtension() const { return m_strExtension; }

    // Compares the texts, with "." and ".." worked out.
    bool IsSame(const GUtPath& other) const;

private:
    GUtString m_strDrive;
    GUtString m_strDirectory;
    GUtString m_strName;
    GUtString m_strExtension;
};

GUtOut& operator<<(GUtOut& out, const GUtPath& path);

// Creates a directory and its missing parents. One that exists is a success; a failure is reported unless `quiet`.
bool GUtCreateFile(std::string_view path, bool quiet = true);

// Turns every '/' into '\'.
GUtString GUtNormalizePath(std::string_view path);
// Without one final separator, if there is one.
std::string_view GUtTrimSeparator(std::string_view path);
const GUtString& GUtGetRelativePath(std::string_view base, std::string_view target, GUtString& out);

bool GUtSetCurrentDir(std::string_view path);
GUtString GUtGetCurrentDir();
GUtPath GUtGetCurrentPath();

// Returns the number of pieces. An empty piece after the last separator is dropped.
int GUtSplitString(std::string_view text, std::string_view separator, std::vector<GUtString>& pieces);

// Where configuration and table files with a bare name are looked up. Set once, at start-up.
void GUtSetConfigDirectory(std::string_view directory);
void GUtSetTableDirectory(std::string_view directory);
GUtString GUtResolveConfigName(std::string_view name);
GUtString GUtResolveTableName(std::string_view name);
