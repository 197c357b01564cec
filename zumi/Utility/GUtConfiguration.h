// Labels, each with an ordered list of string values, read from and written to `label = value, value;` text (".cfg"),
// its encrypted form (".bcc") and a bit stream. Every load adds to what is held; the first entry of a label wins.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "zumi/Utility/GUtString.h"

class GUtStream;
class GUtTableListData;
class GUtTokenizer;

class GUtConfiguration {
public:
    using Values = std::deque<GUtString>;
    enum class Kind : int32_t {
        AsNamed = 0,  // text, under the name as it stands
        Text = 1,
        Encrypted = 2,
    };

    // Case-insensitive labels are stored in upper case.
    explicit GUtConfiguration(bool caseInsensitive = true) : m_bCaseInsensitive(caseInsensitive) {}

    void Clear();

    // A bare name lies in the configuration directory. Without an extension, ".bcc" is tried before ".cfg". An empty
    // key means the one in the settings. After an error the entries before it stay.
    bool _Parse(std::string_view name, std::string_view key = {});
    bool _Parse(std::string_view name, Kind kind, std::string_view key = {});
    bool ParseText(platform::File& file);
    bool ParseString(std::string_view text);
    // Each cell is a text.
    bool ParseTable(const GUtTableListData& table);

    // Makes an empty file the target of Save().
    bool Create(std::string_view name);
    // Refuses, before it touches the file, what the text form could not read back.
    bool Save(std::string_view name, Kind kind, std::string_view key = {}) const;
    bool Save(std::string_view key = {}) const { return Save(m_strFileName, m_eKind, key); }

    bool PackTo(GUtStream& stream) const;
    // Appends to the labels already held. A failure changes nothing.
    bool UnpackFrom(GUtStream& stream);
    // Appends likewise. The file data are the name, the extensions and the kind.
    bool CopyFrom(const GUtConfiguration& other, bool withFileData);

    const GUtString& GetFileName() const { return m_strFileName; }
    Kind GetKind() const { return m_eKind; }

    // By label. GetValue and SetValue concern its first value.
    const Values* GetValues(std::string_view label) const;
    const GUtString* GetValue(std::string_view label) const;
    bool GetValue(std::string_view label, GUtString& value) const;
    void SetValue(std::string_view label, GUtString value);
    void AddLabel(std::string_view label) { m_mapLabels[StoredForm(label)]; }
    void RemoveLabel(std::string_view label) { m_mapLabels.erase(StoredForm(label)); }
    int GetLabelCount() const { return static_cast<int>(m_mapLabels.size()); }

    // A walk that leaves the current label alone.
    const Values* GetFirstLabel(GUtString& label);
    const Values* GetNextLabel(GUtString& label);

    // These choose the current label. The text of an entry is its values joined by commas.
    bool SelectLabel(std::string_view label);
    const GUtString* FirstLabel() { return MakeCurrent(m_mapLabels.begin()); }
    const GUtString* NextLabel() { return MakeCurrent(After(m_currentLabel)); }
    bool GetFirstEntry(GUtString& label, GUtString& text) { return DescribeEntry(FirstLabel(), label, text); }
    bool GetNextEntry(GUtString& label, GUtString& text) { return DescribeEntry(NextLabel(), label, text); }

    // These concern the current label. Without one they do nothing and give null, false or -1.
    const GUtString* FirstValue();
    const GUtString* NextValue();
    void SeekValue(int position);
    // Of the value last returned.
    int GetValueIndex() const;
    int GetValueCount() const;
    bool GetLabelText(GUtString& text) const;
    void AddValue(GUtString value) { InsertValueAt(GetValueCount(), std::move(value)); }
    // An index past the end appends; a negative one does nothing.
    void SetValueAt(int index, GUtString value);
    void InsertValueAt(int index, GUtString value);

private:
    using Labels = std::map<GUtString, Values>;
    // A cursor remembers its label by name, so no removal or copy can leave it dangling.
    using Cursor = std::optional<GUtString>;

    GUtString StoredForm(std::string_view label) const;
    Labels::const_iterator After(const Cursor& cursor) const;
    const GUtString* MakeCurrent(Labels::const_iterator position);
    const Values* WalkTo(Labels::const_iterator position, GUtString& label);
    const Values* CurrentValues() const { return m_currentLabel ? GetValues(*m_currentLabel) : nullptr; }
    Values* CurrentValues() { return const_cast<Values*>(std::as_const(*this).CurrentValues()); }
    bool DescribeEntry(const GUtString* current, GUtString& label, GUtString& text) const;
    bool ReadPacked(GUtStream& stream);

    std::optional<Kind> KindOfExtension(const GUtString& extension) const;
    const GUtString& ExtensionOf(Kind kind) const;
    bool Load(platform::File& file, Kind kind, std::string_view key, const GUtString& reportedName);
    bool __Parse(GUtTokenizer& tokenizer);
    bool ParseEncrypted(platform::File& stream, std::string_view key);
    bool FitsTextForm() const;

    bool m_bCaseInsensitive;
    GUtString m_strFileName;
    GUtString m_strTextExtension = "cfg";
    GUtString m_strEncryptedExtension = "bcc";
    Kind m_eKind = Kind::Text;
    Labels m_mapLabels;
    Cursor m_currentLabel;
    size_t m_nNextValue = 0;
    Cursor m_walkedLabel;
};
