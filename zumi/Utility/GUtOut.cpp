#include "zumi/Utility/GUtOut.h"

#include <cstdarg>

#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Terminal.h"
#include "platform/Text.h"

GUtOut& GUtOut::operator<<(std::string_view text) {
    const _SetCriticalSection guard(m_lock);
    Write(text);
    return *this;
}

void GUtOut::DisplayMsg(bool showBox, const char* title, const char* format, ...) {
    if (!title || !format) {
        DisplayMsg(kShowBox, "GUtOut::DisplayMsg() error !", "argument 'title' or 'describe' can't be NULL !!");
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    const std::string text(platform::gbk::Truncate(platform::VPrintf(format, arguments), BUFFER_LENGTH - 1));
    va_end(arguments);

    if (showBox) platform::ShowMessageBox(title, text);
    if (m_textCallback) m_textCallback((title + (':' + text)).c_str());
    *this << title + (' ' + text) + '\n';
    Flush();
}

void GUtOut::Flush() {
    platform::FlushTerminal();
}

void GUtOut::Write(std::string_view text) {
    platform::WriteTerminal(text);
}

GUtOut& GUtConsoleOut() {
    static GUtOut* const out = new GUtOut;
    return *out;
}
