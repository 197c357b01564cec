// What the writers and readers of the stream messages share.
#pragma once

#include "zumi/Utility/GUtMemoryStream.h"

// A count or a length that stands before what it measures: written as zero, and filled in afterwards.
class GScFieldPatch {
public:
    GScFieldPatch(GUtMemoryStream& stream, int bits)
        : m_stream(stream), m_iStart(stream.GetPos()), m_iBits(bits), m_bReserved(stream.WriteInt(0, bits)) {}

    // From the field's first bit to the stream's position.
    int BitsSinceStart() const { return m_stream.GetPos() - m_iStart; }

    bool Fill(int value) const {
        if (!m_bReserved) return false;
        const int end = m_stream.GetPos();
        m_stream.SetWritePos(m_iStart);
        const bool written = m_stream.WriteInt(value, m_iBits);
        m_stream.SetWritePos(end);
        return written;
    }

    // Takes the field and all that follows out of the stream again.
    void Discard() const { m_stream.SetWritePos(m_iStart, true); }

private:
    GUtMemoryStream& m_stream;
    int m_iStart;
    int m_iBits;
    bool m_bReserved;
};

// A reader of the stream from its position up to bit `end`. The stream itself would read on to the end of its buffer,
// and so take whatever follows a short block for values.
inline GUtMemoryStream GScReaderUpTo(const GUtMemoryStream& stream, int end) {
    if (end <= 0) return GUtMemoryStream();
    return GUtMemoryStream(stream.GetBuffer(), (end + 7) / 8, stream.GetPos(), end);
}

inline GUtMemoryStream GScReaderOf(const GUtMemoryStream& stream) {
    return GScReaderUpTo(stream, stream.GetBitSize());
}
