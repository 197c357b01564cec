// The announcements that a game master's client broadcasts by itself. A line of their file is a text, a blank, the
// interval in seconds, ":::" and the number of broadcasts; "#" begins a comment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace X7::gm {

class Announcements {
public:
    // A line beyond this ends the file.
    static constexpr size_t kLongestLine = 511;

    // Takes the file's contents. A text that was there before keeps its place and its progress.
    void Load(std::string_view contents);
    // Lets time pass, and gives the first text that is due.
    std::optional<std::string> Advance(int32_t seconds);

private:
    // A new entry counts as that long overdue.
    static constexpr int64_t kOverdue = 1'000'000;

    struct Entry {
        std::string text;
        int32_t times = 0;
        int32_t sent = 0;
        int32_t interval = 0;
        int64_t elapsed = kOverdue;
        bool stale = false;
    };

    void LoadLine(std::string_view line);

    std::vector<Entry> m_entries;
};

}  // namespace X7::gm
