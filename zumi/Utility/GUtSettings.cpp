#include "zumi/Utility/GUtSettings.h"

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "zumi/Utility/GUtPath.h"

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

const GUtSettings& GUtSettings::Shared() {
    static const GUtSettings settings(
        platform::ReadFile(GUtPath(platform::ProgramPath()).GetDirectory() + kFileName).value_or(""));
    return settings;
}

GUtSettings::GUtSettings(std::string_view text, std::string_view section) {
    bool inSection = section.empty();
    for (const std::string_view rawLine : platform::gbk::Split(text, "\n")) {
        const std::string_view line = Trim(rawLine);
        if (line.starts_with('[') && line.ends_with(']')) {
            const std::string_view name = Trim(line.substr(1, line.size() - 2));
            inSection = platform::gbk::ToLower(name) == platform::gbk::ToLower(section);
        }
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos || line.starts_with('#')) continue;
        m_mapValues.emplace(platform::gbk::ToLower(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
    }
}

std::string GUtSettings::Get(std::string_view name, std::string_view fallback) const {
    const auto found = m_mapValues.find(platform::gbk::ToLower(name));
    return found == m_mapValues.end() || found->second.empty() ? std::string(fallback) : found->second;
}
