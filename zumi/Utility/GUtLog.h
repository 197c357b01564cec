// The log: lines of a title and a text, echoed to the console and written to a size-limited main file. Errors,
// warnings and the third kind also go, with the time, to a file of their kind. Any thread may write.
#pragma once

#include <array>
#include <cstdarg>
#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtOut.h"
#include "zumi/Utility/GUtString.h"

enum class GUtLogType { Info, Error, Warning, Third };
enum class GUtLineEnd { Close, LeaveOpen };

class GUtLog : public GUtOut {
public:
    static constexpr size_t LOG_BUFFER_SIZE = 32768;
    static constexpr int64_t kFileSizeLimit = 100000;
    static constexpr int kHighestRollNumber = 99;
    static constexpr int kConsoleLevel = 1;

    // Sees every displayed message. The default one shows the box when asked to.
    using DisplayHook = std::function<void(bool showBox, const char* title, const char* text)>;

    // All file names derive from `name` without its extension. Files open on their first line.
    explicit GUtLog(std::string_view name);

    [[gnu::format(printf, 4, 5)]] void DisplayMsg(bool showBox, const char* title, const char* format, ...);
    [[gnu::format(printf, 5, 6)]] void DisplayMsg(bool showBox, GUtLineEnd end, const char* title, const char* format,
                                                  ...);
    [[gnu::format(printf, 5, 6)]] void DisplayMsg(bool showBox, GUtLogType type, const char* title, const char* format,
                                                  ...);
    [[gnu::format(printf, 6, 7)]] void DisplayMsg(bool showBox, GUtLogType type, GUtLineEnd end, const char* title,
                                                  const char* format, ...);

    // The typed display without a box.
    [[gnu::format(printf, 3, 4)]] void Error(const char* title, const char* format, ...);
    [[gnu::format(printf, 3, 4)]] void Warning(const char* title, const char* format, ...);

    // Moves the log to new files. `openNow` appends to an existing main file, where the first line would empty it.
    void SetFileName(std::string_view name, bool deleteOld = false, bool openNow = false, bool resetCounter = false);
    // The file that takes this type's lines; for Info, the first main file.
    std::string GetFileName(GUtLogType type) const;
    void CloseFiles();

    // Returns the hook that it replaces.
    DisplayHook SetDisplayHook(DisplayHook hook);
    void SetFileOutput(bool on, bool alsoKinds);
    void SetErrorFileOutput(bool on);
    void SetConsoleEcho(bool on);

    // Lines written at a level above kConsoleLevel reach the file alone. See GUtLogLevel.
    void SetMessageLevel(int level);
    void RestoreMessageLevel() { SetMessageLevel(kConsoleLevel); }

    void Flush() override;

private:
    struct Sink {
        platform::File file;
        std::string path;
        bool enabled = true;
        bool failureReported = false;

        void Open(const std::string& name, platform::File::Mode mode);
        bool IsFull() const { return file.Tell() > kFileSizeLimit; }
        void Write(std::string_view text);
    };

    [[gnu::format(printf, 6, 0)]] void Display(bool showBox, GUtLogType type, GUtLineEnd end, const char* title,
                                               const char* format, va_list arguments);
    void Write(std::string_view text) override;
    void WriteKindLine(GUtLogType type, const std::string& line);
    Sink& SinkOf(GUtLogType type) { return m_sinks[static_cast<size_t>(type)]; }

    std::string m_strName;
    std::array<Sink, 4> m_sinks;
    int m_iRollCounter = 0;
    int m_iMessageLevel = kConsoleLevel;
    bool m_bConsoleEcho = true;
    DisplayHook m_displayHook;
};

// Built on first use and never destroyed, so that static objects can log until the very end.
GUtLog& GUtMainLog();
GUtLog& GUtNetworkLog();
inline GUtLog& debug_out = GUtMainLog();
inline GUtLog& gnw_debug_out = GUtNetworkLog();

// Sets the main log's message level for one scope.
class GUtLogLevel {
public:
    explicit GUtLogLevel(int level) { debug_out.SetMessageLevel(level); }
    ~GUtLogLevel() { debug_out.RestoreMessageLevel(); }
    GUtLogLevel(const GUtLogLevel&) = delete;
    GUtLogLevel& operator=(const GUtLogLevel&) = delete;
};
