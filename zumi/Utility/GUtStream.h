// The typed stream: values are written one after another and read back in the same order with the same bit counts.
// Every operation returns whether it succeeded; a failure also leaves an error code, which success does not clear.
#pragma once

#include <bit>
#include <cstdint>

#include "zumi/Utility/GUtString.h"

// The width of the field that holds `value`; 0 needs none.
constexpr int BitsNeeded(uint32_t value) {
    return static_cast<int>(std::bit_width(value));
}
constexpr int BitsNeeded64(uint64_t value) {
    return static_cast<int>(std::bit_width(value));
}

class GUtStream {
public:
    enum Kind { STREAM_MEMORY = 1, STREAM_STRING = 2 };
    enum Error {
        ERROR_NONE = 0,
        ERROR_OVERFLOW = 1,       // the operation would pass the capacity
        ERROR_FRAMING = 2,        // a wrong type tag, bit count or end mark
        ERROR_STRING_CUT = 3,     // the write still succeeded
        ERROR_STRING_LENGTH = 4,  // the length field and the text disagree
        ERROR_RANGE = 5,          // the value does not fit the bit count, or there is no such bit count
    };

    virtual ~GUtStream() = default;

    virtual void Reset() = 0;

    // A negative value needs all 64 or 32 bits. Floats take 10 to 32 bits. The length hint has no effect.
    virtual bool WriteLongLong(int64_t value, int bitCount) = 0;
    virtual bool WriteBool(bool value) = 0;
    virtual bool WriteString(const GUtString& text, int lengthHint = 0) = 0;
    virtual bool WriteInt(uint32_t value, int bitCount) = 0;
    virtual bool WriteFloat(float value, int bitCount) = 0;

    // Reads never sign-extend.
    virtual bool ReadLongLong(int64_t& value, int bitCount) = 0;
    virtual bool ReadBool(bool& value) = 0;
    virtual bool ReadString(GUtString& text, int lengthHint = 0) = 0;
    virtual bool ReadInt(int32_t& value, int bitCount) = 0;
    virtual bool ReadFloat(float& value, int bitCount) = 0;

    // Into any other integer or enumeration.
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) bool ReadInt(T& value, int bitCount) {
        int32_t bits = 0;
        if (!ReadInt(bits, bitCount)) return false;
        value = static_cast<T>(static_cast<uint32_t>(bits));
        return true;
    }

    Kind StreamType() const { return m_eKind; }

    // With type information every value is framed, so that a reader notices a mismatched field.
    void SetTypeInfo(bool on) { m_bTypeInfo = on; }
    bool GetTypeInfo() const { return m_bTypeInfo; }

    bool HasError() const { return m_eLastError != ERROR_NONE; }
    Error TakeError(bool clear = true);
    void ClearError() { m_eLastError = ERROR_NONE; }
    void SetLastError(Error error, bool log = false);

protected:
    explicit GUtStream(Kind kind) : m_eKind(kind) {}
    GUtStream(const GUtStream&) = default;
    GUtStream& operator=(const GUtStream&) = default;

private:
    Kind m_eKind;
    bool m_bTypeInfo = false;
    Error m_eLastError = ERROR_NONE;
};

// Switches a stream's type information for one scope.
class GUtTypeInfoScope {
public:
    GUtTypeInfoScope(GUtStream& stream, bool on) : m_stream(stream), m_bBefore(stream.GetTypeInfo()) {
        stream.SetTypeInfo(on);
    }
    ~GUtTypeInfoScope() { m_stream.SetTypeInfo(m_bBefore); }
    GUtTypeInfoScope(const GUtTypeInfoScope&) = delete;
    GUtTypeInfoScope& operator=(const GUtTypeInfoScope&) = delete;

private:
    GUtStream& m_stream;
    bool m_bBefore;
};
