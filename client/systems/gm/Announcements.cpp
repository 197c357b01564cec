#include "client/systems/gm/Announcements.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Gbk.h"

namespace X7::gm {

namespace gbk = platform::gbk;

namespace {

constexpr std::string_view kSeparator = ":::";

int32_t LeadingNumber(std::string_view text) {
    return static_cast<int32_t>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

}  // namespace

void Announcements::Load(std::string_view contents) {
    for (Entry& entry : m_entries) entry.stale = true;
    for (std::string_view line : gbk::Split(contents, "\n")) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > kLongestLine) break;
        LoadLine(line.substr(0, gbk::Find(line, "#")));
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.stale; });
}

void Announcements::LoadLine(std::string_view line) {
    const size_t blank = gbk::Find(line, " ");
    const size_t separator = gbk::Find(line, kSeparator);
    if (separator == gbk::npos || blank > separator) return;

    const std::string_view text = line.substr(0, blank);
    const auto known = std::ranges::find(m_entries, text, &Entry::text);
    Entry& entry = known != m_entries.end() ? *known : m_entries.emplace_back(Entry{std::string(text)});

    const int32_t times = LeadingNumber(line.substr(separator + kSeparator.size()));
    if (times != entry.times) entry.sent = 0;
    entry.times = times;
    entry.interval = LeadingNumber(line.substr(blank + 1));
    entry.stale = false;
}

std::optional<std::string> Announcements::Advance(int32_t seconds) {
    std::optional<std::string> due;
    for (Entry& entry : m_entries) {
        entry.elapsed += seconds;
        if (due || entry.sent >= entry.times || entry.elapsed <= entry.interval) continue;
        due = entry.text;
        entry.elapsed = 0;
        ++entry.sent;
    }
    return due;
}

}  // namespace X7::gm
