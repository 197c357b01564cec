// File names and their parts. Both '/' and '\' separate folders.
#pragma once

#include "engine/basic/String.h"

namespace X7 {

// True for a readable regular file.
bool FileExists(std::string_view path);
// The first four bytes, or 0 without them.
uint32_t ReadFileWord(std::string_view path);
bool SetCurrentDirectory(std::string_view path);

String GetFileName(std::string_view path);
// With its last separator.
String GetDirectory(std::string_view path);
// These two go by the last dot, even one in a folder's name.
String GetExtension(std::string_view path);
String RemoveExtension(std::string_view path);

}  // namespace X7
