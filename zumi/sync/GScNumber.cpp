#include "zumi/sync/GScNumber.h"

#include <cinttypes>
#include <cmath>
#include <functional>
#include <type_traits>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"

namespace {

constexpr int kFloatBits = 32;

// Integers are worked on unsigned, so that they wrap.
template <class T, class Operation>
T Wrapping(T left, T right, Operation operation) {
    if constexpr (std::is_integral_v<T>) {
        using Unsigned = std::make_unsigned_t<T>;
        return static_cast<T>(operation(static_cast<Unsigned>(left), static_cast<Unsigned>(right)));
    } else {
        return operation(left, right);
    }
}

template <class T>
bool WriteNumber(GUtMemoryStream& stream, T value, int bits = sizeof(T) * 8) {
    if constexpr (std::is_same_v<T, int64_t>)
        return stream.WriteLongLong(value, bits);
    else
        return stream.WriteInt(value, bits);
}

template <class T>
bool ReadNumber(GUtMemoryStream& stream, T& value, int bits = sizeof(T) * 8) {
    if constexpr (std::is_same_v<T, int64_t>)
        return stream.ReadLongLong(value, bits);
    else
        return stream.ReadInt(value, bits);
}

template <class T>
constexpr const char* kSetRangeTitle =
    std::is_integral_v<T> ? "GScInteger::SetRange() error !" : "GScFloat::SetRange() error !";

template <class T>
void ReportRangeExcludesValue(T min, T max) {
    if constexpr (std::is_integral_v<T>) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kSetRangeTitle<T>,
                             "_m_iVal out of range! (iMin:%" PRId64 ", iMax:%" PRId64 ")", int64_t{min}, int64_t{max});
        GUtAssert("_m_iVal <= iMax && _m_iVal >= iMin");
    } else {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kSetRangeTitle<T>, "_m_fVal out of range! (fMin:%f, fMax:%f)",
                             min, max);
        GUtAssert("_m_fVal <= fMax && _m_fVal >= fMin");
    }
}

void ReportOutOfRange(int32_t value, int32_t min, int32_t max, int32_t id) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GScInteger::__SetValue() error !",
                         "iVal out of range! (iVal:%d, iMin:%d, iMax:%d, elementID:%d)", value, min, max, id);
    GUtAssert("iVal <= _m_iMax && iVal >= _m_iMin");
}

void ReportOutOfRange(int64_t, int64_t min, int64_t max, int32_t id) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GScInteger::__SetValue() error !",
                         "iVal out of range! (iMin:%" PRId64 ", iMax:%" PRId64 ", elementID:%d)", min, max, id);
    GUtAssert("iVal <= _m_iMax && iVal >= _m_iMin");
}

void ReportOutOfRange(float, float min, float max, int32_t id) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GScFloat::__SetValue() error !",
                         "_m_fVal out of range! (fMin:%f, fMax:%f, elementID:%d)", min, max, id);
    GUtAssert("_m_fVal <= _m_fMax && _m_fVal >= _m_fMin");
}

// Both ends must arrive at the same width, so each rounding here is part of the protocol.
double StepsInRange(float min, float max, float error) {
    if (error > 1) return static_cast<float>((double{max} - double{min}) / double{error});
    const float span = max - min;
    return double{span} / double{error};
}

}  // namespace

template <class Kind, class T>
void GScNumberT<Kind, T>::SetRange(T min, T max, bool clamp) {
    if (max < min) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kSetRangeTitle<T>, "iMin > iMax !");
        GUtAssert("0");
    }
    m_min = min;
    m_max = max;
    if (!InRange(m_value)) {
        if (clamp)
            SetValue(Clamped(m_value));
        else
            ReportRangeExcludesValue(min, max);
    }
    _UpdateBitLen();
}

template <class Kind, class T>
void GScNumberT<Kind, T>::SetValue(T value) {
    if (CanModify()) __SetValue(value);
}

template <class Kind, class T>
void GScNumberT<Kind, T>::__SetValue(T value) {
    m_previous = m_value;
    if (value == m_value) return;
    m_value = IsAutoClamp() ? Clamped(value) : value;
    if (!IsAutoClamp() && !InRange(value)) ReportOutOfRange(value, m_min, m_max, GetElementID());
    _OnValueChanged();
}

template <class Kind, class T>
Kind GScNumberT<Kind, T>::operator+(T operand) const {
    return Kind(Wrapping(m_value, operand, std::plus()));
}

template <class Kind, class T>
Kind GScNumberT<Kind, T>::operator-(T operand) const {
    return Kind(Wrapping(m_value, operand, std::minus()));
}

template <class Kind, class T>
Kind GScNumberT<Kind, T>::operator*(T operand) const {
    return Kind(Wrapping(m_value, operand, std::multiplies()));
}

template <class Kind, class T>
Kind GScNumberT<Kind, T>::operator/(T operand) const {
    // The lowest integer over -1 would trap.
    return operand == -1 ? *this * operand : Kind(m_value / operand);
}

template <class Kind, class T>
bool GScNumberT<Kind, T>::CopyValue(const GScElement* other) {
    if (const auto* same = dynamic_cast<const Kind*>(other)) SetValue(same->GetValue());
    return other != nullptr;
}

template <class Kind, class T>
bool GScIntegerT<Kind, T>::SerializeTo(GUtMemoryStream& stream) const {
    if (this->_IsFullWidth()) return WriteNumber(stream, this->m_value);
    return WriteNumber(stream, Wrapping(this->m_value, this->m_min, std::minus()), this->GetBitLen());
}

template <class Kind, class T>
bool GScIntegerT<Kind, T>::SerializeFrom(GUtMemoryStream& stream, bool skip) {
    const bool raw = this->_IsFullWidth();
    T value = 0;
    if (!(raw ? ReadNumber(stream, value) : ReadNumber(stream, value, this->GetBitLen()))) return false;
    if (!skip) this->__SetValue(raw ? value : Wrapping(this->m_min, value, std::plus()));
    return true;
}

template <class Kind, class T>
bool GScIntegerT<Kind, T>::_WriteKindDesc(GUtMemoryStream& stream) const {
    return WriteNumber(stream, this->m_min) && WriteNumber(stream, this->m_max);
}

template <class Kind, class T>
bool GScIntegerT<Kind, T>::_ReadKindDesc(GUtMemoryStream& stream) {
    return ReadNumber(stream, this->m_min) && ReadNumber(stream, this->m_max);
}

template <class Kind, class T>
void GScIntegerT<Kind, T>::_UpdateBitLen() {
    const auto span = static_cast<std::make_unsigned_t<T>>(Wrapping(this->m_max, this->m_min, std::minus()));
    this->SetBitLen(BitsNeeded64(span));
}

template class GScNumberT<GScInteger, int32_t>;
template class GScNumberT<GScLongLong, int64_t>;
template class GScNumberT<GScFloat, float>;
template class GScIntegerT<GScInteger, int32_t>;
template class GScIntegerT<GScLongLong, int64_t>;

void GScFloat::SetError(float error) {
    GUtCheck(error >= 0.0f, "fErr >= 0.0f");
    m_fError = error;
    _UpdateBitLen();
}

void GScFloat::_UpdateBitLen() {
    const double steps = m_fError == 0 ? HUGE_VAL : StepsInRange(m_min, m_max, m_fError);
    const bool fits = steps >= 0 && steps <= UINT32_MAX;
    SetBitLen(fits ? BitsNeeded(static_cast<uint32_t>(steps)) : kFloatBits);
}

bool GScFloat::SerializeTo(GUtMemoryStream& stream) const {
    if (_IsFullWidth()) return stream.WriteFloat(m_value, kFloatBits);
    const double steps = std::trunc((double{m_value} - double{m_min}) / double{m_fError});
    if (steps >= 0 && steps <= UINT32_MAX && stream.WriteInt(static_cast<uint32_t>(steps), GetBitLen())) return true;
    debug_out.Warning("GScFloat::SerializeTo", "fail value %f, min %f, max %f, error %f", m_value, m_min, m_max,
                      m_fError);
    return false;
}

bool GScFloat::SerializeFrom(GUtMemoryStream& stream, bool skip) {
    float value = 0;
    if (_IsFullWidth()) {
        if (!stream.ReadFloat(value, kFloatBits)) return false;
    } else {
        int32_t steps = 0;
        if (!stream.ReadInt(steps, GetBitLen())) return false;
        value = static_cast<float>(double{m_min} + steps * double{m_fError});
    }
    if (!skip) __SetValue(value);
    return true;
}

bool GScFloat::_WriteKindDesc(GUtMemoryStream& stream) const {
    return stream.WriteFloat(m_min, kFloatBits) && stream.WriteFloat(m_max, kFloatBits) &&
           stream.WriteFloat(m_fError, kFloatBits);
}

bool GScFloat::_ReadKindDesc(GUtMemoryStream& stream) {
    return stream.ReadFloat(m_min, kFloatBits) && stream.ReadFloat(m_max, kFloatBits) &&
           stream.ReadFloat(m_fError, kFloatBits);
}
