#include "zumi/Utility/GUtStream.h"

#include "zumi/Utility/GUtLog.h"

GUtStream::Error GUtStream::TakeError(bool clear) {
    const Error error = m_eLastError;
    if (clear) ClearError();
    return error;
}

void GUtStream::SetLastError(Error error, bool log) {
    m_eLastError = error;
    if (log) debug_out.Warning("GUtSream::SetLastError", " %d", error);
}
