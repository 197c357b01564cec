#include "zumi/Utility/GUtConsole.h"

#include "platform/Terminal.h"
#include "platform/Text.h"

using platform::WriteTerminal;

void GUtConsole::Close() {
    if (m_bOpen) platform::FlushTerminal();
    m_bOpen = false;
}

void GUtConsole::ReadInput() {
    constexpr int kMaxBytesPerPoll = 128;
    for (int i = 0; i < kMaxBytesPerPoll && platform::HasTerminalInput(); ++i) {
        if (const auto byte = platform::ReadTerminalByte()) OnInput(*byte);
    }
    platform::FlushTerminal();
}

// The terminal echoes what is typed, so only a recalled line is printed here.
void GUtConsole::OnInput(char byte) {
    if (m_bInEscapeSequence) {
        OnEscapeSequence(byte);
    } else if (byte == '\033') {
        m_bInEscapeSequence = true;
    } else if (byte == '\n') {
        SubmitLine(true);
    } else if (byte == '\b' || byte == '\x7F') {
        if (!m_strLine.empty()) m_strLine.pop_back();
    } else if (static_cast<unsigned char>(byte) >= ' ' && m_strLine.size() < kMaxLineLength) {
        m_strLine += byte;
    }
}

// The up and down arrows arrive as ESC [ A and ESC [ B.
void GUtConsole::OnEscapeSequence(char byte) {
    m_bInEscapeSequence = byte == '[' || byte < '@';
    if (byte != 'A' && byte != 'B') return;
    GUtString entry;
    StepHistory(byte == 'B', entry);
    for (size_t i = 0; i <= m_strLine.size(); ++i) WriteTerminal("\b \b");
    WriteTerminal(entry);
    m_strLine = platform::GbkToUtf8(entry);
}

void GUtConsole::SubmitLine(bool record) {
    const GUtString line = platform::Utf8ToGbk(m_strLine);
    m_strLine.clear();
    WriteTerminal(line + '\n');
    if (m_lineCallback) m_lineCallback(line.c_str());
    if (m_pLineHandler) m_pLineHandler->OnLine(line.c_str());
    if (record) m_history.push_back(line);
    if (m_history.size() > kMaxHistory) m_history.pop_front();
    ResetHistoryCursor();
}

void GUtConsole::StepHistory(bool forward, GUtString& text) {
    const int size = static_cast<int>(m_history.size());
    m_iHistoryCursor += forward ? 1 : -1;
    if (m_iHistoryCursor >= size) m_iHistoryCursor = 0;
    if (m_iHistoryCursor < 0) m_iHistoryCursor = size - 1;
    text = m_history[m_iHistoryCursor];
}
