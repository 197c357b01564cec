// The text sync element. Its maximum length counts bytes; a longer text is cut between whole characters.
#pragma once

#include "zumi/Utility/GUtString.h"
#include "zumi/sync/GScElement.h"

class GScString final : public GScElement {
public:
    static constexpr int kDefaultMaxLength = 1024;

    explicit GScString(const GUtString& text = {}, int maxLength = kDefaultMaxLength);
    GScString(const GScString& other, int maxLength) : GScString(other.m_strValue, maxLength) {}
    GScString(char character, int maxLength) : GScString(GUtString(character), maxLength) {}
    GScString(const char* text, int capacity, int maxLength) : GScString(GUtString(text, capacity), maxLength) {}

    const GUtString& GetValue() const { return m_strValue; }
    const GUtString& GetPreviousValue() const { return m_strPrevious; }
    int GetMaxLength() const { return m_iMaxLength; }
    // Cuts the text silently, and does not count that as a change.
    void SetMaxLength(int maxLength);

    // Without the local-change check.
    void __SetValue(GUtString text);

    // All of these do nothing unless CanModify().
    void SetValue(const GUtString& text);
    void SetString(const char* text) { SetValue(text); }
    GScString& operator=(const GUtString& text);
    GScString& operator=(const GScString& other) { return *this = other.m_strValue; }
    GScString& operator+=(const GUtString& text);
    GScString& operator+=(const GScString& other) { return *this += other.m_strValue; }
    GScString& operator+=(char character) { return *this += GUtString(character); }
    // Removes the first occurrence.
    GScString& operator-=(const GUtString& text);
    GScString& operator-=(const GScString& other) { return *this -= other.m_strValue; }
    void Empty();
    void DeleteLeft(int count);
    void DeleteRight(int count);
    int ReplaceSubString(const GUtString& pattern, const GUtString& replacement, bool caseSensitive = true);
    void ReplaceChar(char from, char to);
    void Reverse();
    void ToUpper();
    void ToLower();

    GScElementType GetElementType() const override { return GScElementType::String; }
    bool SerializeTo(GUtMemoryStream& stream) const override;
    bool SerializeFrom(GUtMemoryStream& stream, bool skip = false) override;
    bool CopyValue(const GScElement* other) override;
    bool IsChanged() const override { return m_strValue != m_strPrevious; }
    void CommitChange() override { m_strPrevious = m_strValue; }

private:
    bool _WriteKindDesc(GUtMemoryStream& stream) const override;
    bool _ReadKindDesc(GUtMemoryStream& stream) override;

    // Runs `edit` on the text as a local change; it returns whether a change is to be counted.
    template <class Operation>
    void Edit(Operation edit);
    // Returns whether the text was too long.
    bool Cut();
    void CutWithWarning(const char* title);

    GUtString m_strValue;
    GUtString m_strPrevious;
    int m_iMaxLength;
};
