#include "engine/basic/Path.h"

#include "platform/FileSystem.h"
#include "platform/Gbk.h"

namespace X7 {
namespace {

size_t FileNameStart(std::string_view path) {
    const size_t separator = platform::gbk::FindLastOf(path, "/\\");
    return separator == path.npos ? 0 : separator + 1;
}

}  // namespace

bool FileExists(std::string_view path) {
    return platform::IsFile(path) && platform::File(path, platform::File::Mode::Read);
}

uint32_t ReadFileWord(std::string_view path) {
    platform::File file(path, platform::File::Mode::Read);
    uint32_t word = 0;
    return file && file.Read(&word, sizeof word) == sizeof word ? word : 0;
}

bool SetCurrentDirectory(std::string_view path) {
    return platform::SetCurrentDirectory(path);
}

String GetFileName(std::string_view path) {
    return path.substr(FileNameStart(path));
}

String GetDirectory(std::string_view path) {
    return path.substr(0, FileNameStart(path));
}

String GetExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == path.npos ? std::string_view() : path.substr(dot + 1);
}

String RemoveExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == 0 ? path : path.substr(0, dot);
}

}  // namespace X7
