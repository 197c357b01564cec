// Time-stamped backups of files. Names are data: no shell ever sees them.
#pragma once

#include <string_view>

// Packs the blank-separated `files` of `folder` into <prefix>_MM_DD__hh_mm_ss.tgz there, and leaves `returnFolder` as
// the current directory.
bool GUtBackupToArchive(std::string_view folder, std::string_view files, std::string_view prefix,
                        std::string_view returnFolder);

// Copies a file, the files of a folder, or those that match a pattern into the new folder <base>_MM_DD__hh_mm_ss.
bool GUtBackupToFolder(std::string_view source, std::string_view destinationBase);

// Both files must exist.
bool GUtAppendFile(std::string_view target, std::string_view source);
