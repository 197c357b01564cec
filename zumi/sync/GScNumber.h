// The numeric sync elements. Each has a range, and travels in the fewest bits that its range allows.
#pragma once

#include <cstdint>
#include <limits>

#include "zumi/sync/GScElement.h"

// What the three kinds share; `Kind` is the derived class.
template <class Kind, class T>
class GScNumberT : public GScElement {
public:
    T GetValue() const { return m_value; }
    T GetPreviousValue() const { return m_previous; }
    T GetMin() const { return m_min; }
    T GetMax() const { return m_max; }

    // With `clamp` the present value is moved into the range; without, a value outside is reported.
    void SetRange(T min, T max, bool clamp);

    // Does nothing unless CanModify(). A value out of range is clamped with auto-clamp, else reported and kept.
    void SetValue(T value);
    // The same without the local-change check.
    void __SetValue(T value);

    // Integers wrap. The divisor must not be 0.
    Kind operator+(T operand) const;
    Kind operator-(T operand) const;
    Kind operator*(T operand) const;
    Kind operator/(T operand) const;
    Kind& operator+=(T operand) { return Assign((*this + operand).GetValue()); }
    Kind& operator-=(T operand) { return Assign((*this - operand).GetValue()); }
    Kind& operator*=(T operand) { return Assign((*this * operand).GetValue()); }
    Kind& operator/=(T operand) { return Assign((*this / operand).GetValue()); }

    bool CopyValue(const GScElement* other) override;
    bool IsChanged() const override { return m_value != m_previous; }
    void CommitChange() override { m_previous = m_value; }

protected:
    GScNumberT(T value, T min, T max)
        : GScElement(sizeof(T) * 8), m_value(value), m_previous(value), m_min(min), m_max(max) {}

    Kind& Assign(T value) {
        SetValue(value);
        return static_cast<Kind&>(*this);
    }
    virtual void _UpdateBitLen() = 0;

    T m_value;
    T m_previous;
    T m_min;
    T m_max;

private:
    bool InRange(T value) const { return value >= m_min && value <= m_max; }
    T Clamped(T value) const { return InRange(value) ? value : value > m_max ? m_max : m_min; }
};

// Integers travel as their distance from the minimum.
template <class Kind, class T>
class GScIntegerT : public GScNumberT<Kind, T> {
public:
    bool SerializeTo(GUtMemoryStream& stream) const override;
    bool SerializeFrom(GUtMemoryStream& stream, bool skip = false) override;

protected:
    explicit GScIntegerT(T value)
        : GScNumberT<Kind, T>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()) {}

    bool _WriteKindDesc(GUtMemoryStream& stream) const override;
    bool _ReadKindDesc(GUtMemoryStream& stream) override;
    void _UpdateBitLen() override;
};

class GScInteger final : public GScIntegerT<GScInteger, int32_t> {
public:
    GScInteger() : GScInteger(0) {}
    explicit GScInteger(int32_t value) : GScIntegerT(value) {}
    GScInteger& operator=(int32_t value) { return Assign(value); }
    GScInteger& operator=(const GScInteger& other) { return Assign(other.m_value); }

    GScElementType GetElementType() const override { return GScElementType::Integer; }
};

class GScLongLong final : public GScIntegerT<GScLongLong, int64_t> {
public:
    GScLongLong() : GScLongLong(0) {}
    explicit GScLongLong(int64_t value) : GScIntegerT(value) {}
    GScLongLong& operator=(int64_t value) { return Assign(value); }
    GScLongLong& operator=(const GScLongLong& other) { return Assign(other.m_value); }

    GScElementType GetElementType() const override { return GScElementType::LongLong; }
};

// With an error bound, a float travels as the number of whole errors above its minimum.
class GScFloat final : public GScNumberT<GScFloat, float> {
public:
    static constexpr float kDefaultLimit = 3.4e38f;

    GScFloat() : GScFloat(0) {}
    explicit GScFloat(float value) : GScNumberT(value, -kDefaultLimit, kDefaultLimit) {}
    GScFloat& operator=(float value) { return Assign(value); }
    GScFloat& operator=(const GScFloat& other) { return Assign(other.m_value); }

    // 0 sends the exact value.
    void SetError(float error);
    float GetError() const { return m_fError; }

    GScElementType GetElementType() const override { return GScElementType::Float; }
    bool SerializeTo(GUtMemoryStream& stream) const override;
    bool SerializeFrom(GUtMemoryStream& stream, bool skip = false) override;

private:
    bool _WriteKindDesc(GUtMemoryStream& stream) const override;
    bool _ReadKindDesc(GUtMemoryStream& stream) override;
    void _UpdateBitLen() override;

    float m_fError = 0;
};

extern template class GScNumberT<GScInteger, int32_t>;
extern template class GScNumberT<GScLongLong, int64_t>;
extern template class GScNumberT<GScFloat, float>;
extern template class GScIntegerT<GScInteger, int32_t>;
extern template class GScIntegerT<GScLongLong, int64_t>;
