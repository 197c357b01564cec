#include "zumi/Utility/GUtBackup.h"

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtFileFinder.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtTime.h"

namespace {

std::string LoggedStamp(const char* lineEnd) {
    const std::tm t = GUtGetLocalTime();
    std::string stamp =
        platform::Printf("_%02d_%02d__%02d_%02d_%02d", t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    debug_out << "time :" << stamp << lineEnd;
    return stamp;
}

}  // namespace

bool GUtBackupToArchive(std::string_view folder, std::string_view files, std::string_view prefix,
                        std::string_view returnFolder) {
    const std::string archive = std::string(prefix) + LoggedStamp("\r\n") + ".tgz";
    if (!platform::SetCurrentDirectory(folder)) return false;
    debug_out << "tarCmd :tar czf " << archive << ' ' << files << '\n';

    // No name may be taken for an option or for a remote host.
    platform::Command tar{platform::FindProgram("tar"), {"--force-local", "-czf", archive, "--"}};
    for (std::string_view file : platform::gbk::Split(files, " ")) {
        if (!file.empty()) tar.arguments.emplace_back(file);
    }
    const bool packed = platform::Process(tar).Wait() == 0;
    return platform::SetCurrentDirectory(returnFolder) && packed;
}

bool GUtBackupToFolder(std::string_view source, std::string_view destinationBase) {
    const GUtString destination = std::string(destinationBase) + LoggedStamp("\n");
    const GUtString pattern = GUtNormalizePath(source) + (platform::IsDirectory(source) ? "\\*" : "");
    GUtFileFinder finder;
    if (!platform::CreateDirectories(destination) || !finder.Search(pattern, true, true)) return false;
    bool copiedAll = true;
    for (const GUtString* file = finder.GetFirstFile(); file; file = finder.GetNextFile()) {
        copiedAll &= platform::CopyFile(*file, destination + '\\' + GUtPath(*file).GetFileName());
    }
    return copiedAll;
}

bool GUtAppendFile(std::string_view target, std::string_view source) {
    const auto bytes = platform::ReadFile(source);
    if (!bytes || !platform::IsFile(target)) return false;
    platform::File file(target, platform::File::Mode::Append);
    return file.Write(*bytes) && file.Close();
}
