// Values that know their own text.
#pragma once

#include <cstdint>
#include <vector>

#include "zumi/Utility/GUtString.h"

class GUtNumber {
public:
    virtual ~GUtNumber() = default;

    // Every ToString returns `out`.
    virtual GUtString& ToString(GUtString& out) const = 0;
};

class GUtLongLong : public GUtNumber {
public:
    explicit GUtLongLong(int64_t value) : m_iValue(value) {}
    GUtLongLong(uint32_t low, int32_t high) : m_iValue(int64_t{high} << 32 | low) {}
    explicit GUtLongLong(const GUtString& text) : m_iValue(text.ToLongLong()) {}

    int64_t Value() const { return m_iValue; }
    GUtString& ToString(GUtString& out) const override { return ToPaddedString(out, 0); }
    // Zeros fill the text up to `width`, in front of a minus sign too.
    GUtString& ToPaddedString(GUtString& out, int width) const;

private:
    int64_t m_iValue;
};

class GUtInteger : public GUtNumber {
public:
    explicit GUtInteger(int32_t value) : m_iValue(value) {}

    int32_t Value() const { return m_iValue; }
    GUtString& ToString(GUtString& out) const override { return ToPaddedString(out, 0); }
    GUtString& ToPaddedString(GUtString& out, int width) const { return out = GUtString(m_iValue, width); }
    // Only radix 10 has a sign; the others show the 32 bits. Empty outside 2 to 36.
    GUtString& ToRadixString(GUtString& out, int radix) const;

private:
    int32_t m_iValue;
};

// A long has 32 bits in every file and message.
using GUtLong = GUtInteger;

class GUtFloat : public GUtNumber {
public:
    explicit GUtFloat(float value) : m_fValue(value) {}
    explicit GUtFloat(const GUtString& text);

    float Value() const { return m_fValue; }
    GUtString& ToString(GUtString& out) const override { return ToString(out, nullptr); }
    // A printf format for one double; null means "%f".
    GUtString& ToString(GUtString& out, const char* format) const;

private:
    float m_fValue;
};

class GUtDouble : public GUtNumber {
public:
    explicit GUtDouble(double value) : m_dValue(value) {}
    explicit GUtDouble(const GUtString& text);

    double Value() const { return m_dValue; }
    GUtString& ToString(GUtString& out) const override { return ToString(out, nullptr); }
    // A printf format for one double; null means "%e".
    GUtString& ToString(GUtString& out, const char* format) const;

private:
    double m_dValue;
};

// A fixed number of flags. One outside that number cannot be set and reads as false.
class GUtFlag : public GUtNumber {
public:
    explicit GUtFlag(int count) : m_flags(count > 0 ? count : 0) {}

    void Set(int index, bool on);
    bool Get(int index) const { return Has(index) && m_flags[index]; }
    // The highest flag first.
    GUtString& ToString(GUtString& out) const override;

private:
    bool Has(int index) const { return static_cast<size_t>(index) < m_flags.size(); }

    std::vector<bool> m_flags;
};
