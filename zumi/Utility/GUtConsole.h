// The debug console: the terminal that the program was started from, read without waiting, with a line history.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "zumi/Utility/GUtString.h"

class GUtConsole {
public:
    static constexpr size_t kMaxLineLength = 255;
    static constexpr size_t kMaxHistory = 21;

    class LineHandler {
    public:
        virtual void OnLine(const char* text) = 0;

    protected:
        ~LineHandler() = default;
    };

    ~GUtConsole() { Close(); }

    void Open() { m_bOpen = true; }
    void Close();
    bool IsOpen() const { return m_bOpen; }

    void SetLineCallback(std::function<void(const char*)> callback) { m_lineCallback = std::move(callback); }
    void SetLineHandler(LineHandler* handler) { m_pLineHandler = handler; }

    // Takes whatever has been typed.
    void ReadInput();
    // Takes one byte of terminal input.
    void OnInput(char byte);
    void SubmitLine(bool record);

    void StepHistory(bool forward, GUtString& text);
    void ResetHistoryCursor() { m_iHistoryCursor = -1; }

private:
    void OnEscapeSequence(char byte);

    std::function<void(const char*)> m_lineCallback;
    LineHandler* m_pLineHandler = nullptr;
    std::string m_strLine;
    std::deque<GUtString> m_history{GUtString()};
    int m_iHistoryCursor = -1;
    bool m_bInEscapeSequence = false;
    bool m_bOpen = false;
};
