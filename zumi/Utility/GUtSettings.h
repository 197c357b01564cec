// The few values that match an install to its platform (keys, the web site) and so cannot live in the configuration
// files. They stand in "settings.ini" beside the program, one `name = value` a line; '#' starts a comment line.
#pragma once

#include <map>
#include <string>
#include <string_view>

class GUtSettings {
public:
    static constexpr const char* kFileName = "settings.ini";

    // The program's own settings, read on first use. Without the file every value is its default.
    static const GUtSettings& Shared();

    // Takes the values below the line "[section]", or without a section those above the first such line.
    explicit GUtSettings(std::string_view text, std::string_view section = {});

    // Names ignore case. The fallback stands in for a missing or empty value.
    std::string Get(std::string_view name, std::string_view fallback) const;

private:
    std::map<std::string, std::string> m_mapValues;
};
