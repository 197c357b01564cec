#include "zumi/Utility/GUtStringStream.h"

#include "zumi/Utility/GUtNumber.h"

bool GUtStringStream::WriteNumber(const GUtNumber& number) {
    number.ToString(m_tokens.emplace_back());
    return true;
}

template <class Value>
bool GUtStringStream::ReadNumber(Value& value, Value (GUtString::*parse)() const) {
    if (IsEnd()) return false;
    value = (m_tokens[m_nReadIndex++].*parse)();
    return true;
}

bool GUtStringStream::WriteLongLong(int64_t value, int) {
    return WriteNumber(GUtLongLong(value));
}

bool GUtStringStream::WriteInt(uint32_t value, int) {
    return WriteNumber(GUtInteger(static_cast<int32_t>(value)));
}

bool GUtStringStream::WriteFloat(float value, int) {
    return WriteNumber(GUtFloat(value));
}

bool GUtStringStream::WriteString(const GUtString& text, int) {
    m_tokens.push_back('"' + text.Str() + '"');
    return true;
}

bool GUtStringStream::ReadLongLong(int64_t& value, int) {
    return ReadNumber(value, &GUtString::ToLongLong);
}

bool GUtStringStream::ReadInt(int32_t& value, int) {
    return ReadNumber(value, &GUtString::ToInt);
}

bool GUtStringStream::ReadFloat(float& value, int) {
    return ReadNumber(value, &GUtString::ToFloat);
}

bool GUtStringStream::ReadString(GUtString& text, int) {
    if (IsEnd()) return false;
    text = m_tokens[m_nReadIndex++];
    return true;
}

void GUtStringStream::ToString(GUtString& out) const {
    const char* separator = "";
    for (GUtString token : m_tokens) {
        token.Replace("\\", "\\\\");
        (out += separator) += token;
        separator = ",";
    }
}
