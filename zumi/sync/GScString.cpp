#include "zumi/sync/GScString.h"

#include <algorithm>

#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"

namespace {

// What a text counts for in its object's bit budget, whatever its length.
constexpr int kNominalBits = 32;
constexpr int kMaxLengthBits = 32;
constexpr int kLongestOnWire = GUtMemoryStream::kMaxStringSize - 1;

}  // namespace

GScString::GScString(const GUtString& text, int maxLength)
    : GScElement(kNominalBits), m_strValue(text), m_iMaxLength(maxLength) {
    Cut();
    m_strPrevious = m_strValue;
}

void GScString::SetMaxLength(int maxLength) {
    m_iMaxLength = maxLength;
    Cut();
}

bool GScString::Cut() {
    const int limit = std::max(m_iMaxLength, 0);
    if (m_strValue.Length() <= limit) return false;
    m_strValue = GUtString(platform::gbk::Truncate(m_strValue, limit));
    return true;
}

void GScString::CutWithWarning(const char* title) {
    if (!Cut()) return;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, title, "_m_sString out of length, cut it out ! (elementID:%d)",
                         GetElementID());
}

void GScString::__SetValue(GUtString text) {
    m_strPrevious = m_strValue;
    if (text == m_strValue) return;
    m_strValue = std::move(text);
    CutWithWarning("GScString::__SetValue() warning !");
    _OnValueChanged();
}

void GScString::SetValue(const GUtString& text) {
    if (CanModify()) __SetValue(text);
}

GScString& GScString::operator=(const GUtString& text) {
    SetValue(text);
    return *this;
}

template <class Operation>
void GScString::Edit(Operation edit) {
    if (!CanModify()) return;
    GUtString before = m_strValue;
    const bool counts = edit(before);
    m_strPrevious = std::move(before);
    if (counts) _OnValueChanged();
}

GScString& GScString::operator+=(const GUtString& text) {
    if (text.IsEmpty()) return *this;
    Edit([&](const GUtString&) {
        m_strValue += text;
        CutWithWarning("GScString::+=() warning !");
        return true;
    });
    return *this;
}

GScString& GScString::operator-=(const GUtString& text) {
    Edit([&](const GUtString& before) {
        m_strValue.Remove(text);
        return m_strValue != before;
    });
    return *this;
}

void GScString::Empty() {
    if (!m_strValue.IsEmpty()) SetValue({});
}

void GScString::DeleteLeft(int count) {
    if (count < 1) return;
    Edit([&](const GUtString&) {
        m_strValue.DeleteLeft(count);
        return true;
    });
}

void GScString::DeleteRight(int count) {
    if (count < 1) return;
    Edit([&](const GUtString&) {
        m_strValue.DeleteRight(count);
        return true;
    });
}

int GScString::ReplaceSubString(const GUtString& pattern, const GUtString& replacement, bool caseSensitive) {
    int count = 0;
    Edit([&](const GUtString&) {
        count = m_strValue.Replace(pattern, replacement, caseSensitive);
        if (count > 0) CutWithWarning("GScString::ReplaceSubString() warning !");
        return count > 0;
    });
    return count;
}

void GScString::ReplaceChar(char from, char to) {
    Edit([&](const GUtString&) { return m_strValue.ReplaceChar(from, to) > 0; });
}

void GScString::Reverse() {
    Edit([&](const GUtString& before) {
        m_strValue.Reverse();
        return m_strValue != before;
    });
}

void GScString::ToUpper() {
    Edit([&](const GUtString&) { return m_strValue.ToUpper() > 0; });
}

void GScString::ToLower() {
    Edit([&](const GUtString&) { return m_strValue.ToLower() > 0; });
}

bool GScString::SerializeTo(GUtMemoryStream& stream) const {
    if (m_strValue.Length() <= kLongestOnWire) return stream.WriteString(m_strValue);
    // The stream would cut it too, but leave an error behind that fails the whole update.
    return stream.WriteString(GUtString(platform::gbk::Truncate(m_strValue, kLongestOnWire)));
}

bool GScString::SerializeFrom(GUtMemoryStream& stream, bool skip) {
    GUtString text;
    if (!stream.ReadString(text)) return false;
    if (!skip) __SetValue(std::move(text));
    return true;
}

bool GScString::CopyValue(const GScElement* other) {
    if (const auto* same = dynamic_cast<const GScString*>(other)) SetValue(same->m_strValue);
    return other != nullptr;
}

bool GScString::_WriteKindDesc(GUtMemoryStream& stream) const {
    return stream.WriteInt(m_iMaxLength, kMaxLengthBits);
}

bool GScString::_ReadKindDesc(GUtMemoryStream& stream) {
    return stream.ReadInt(m_iMaxLength, kMaxLengthBits);
}
