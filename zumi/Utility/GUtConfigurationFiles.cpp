// The text and encrypted forms of a configuration. Both are the same run of pieces (label, " = ", and per value a
// quote, the value, a quote and a separator): bare in the text form, as enciphered binary strings in the other.
#include <algorithm>

#include "platform/Gbk.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtCryptFile.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtSettings.h"
#include "zumi/Utility/GUtTable.h"
#include "zumi/Utility/GUtTokenizer.h"

namespace {

using Values = GUtConfiguration::Values;
using FileMode = platform::File::Mode;

constexpr std::string_view kDelimiters = "=;#\",\t";
constexpr const char* kEntryEnd = ";\n";
constexpr const char* kQuote = "\"";
constexpr const char* kParseError = "GUtConfiguration::__Parse(), parse error,";
constexpr const char* kParseTitle = "GUtConfiguration::__Parse() error !";

constexpr std::string_view kKeySetting = "ConfigurationKey";
constexpr std::string_view kDefaultKey = "tZ7!qLx2-Vr9_Ge4%Kd8+Nw3.Hs6~Bm5^y";

GUtString KeyOrSetting(std::string_view key) {
    return key.empty() ? GUtString(GUtSettings::Shared().Get(kKeySetting, kDefaultKey)) : GUtString(key);
}

bool ReportMissingValue(const GUtString& label) {
    debug_out << kParseError << "cannot find parameter after " << label << " = \n";
    return false;
}

// The opening quote has been read. The token after the closing one is left unread.
bool ReadQuotedValue(GUtTokenizer& tokenizer, const GUtString& label, GUtString& value) {
    char quote = 0;
    GUtString next;
    if (!tokenizer.ReadUntil(value, '"') || !tokenizer.GetChar(quote) || !tokenizer.GetToken(next)) {
        debug_out.DisplayMsg(kShowBox, kParseTitle, "can't retrieve token after '\"'(Label:%s)", label.c_str());
        return false;
    }
    if (next != '\t' && next != ',' && next != ';') {
        debug_out.DisplayMsg(kShowBox, kParseTitle, "the parameter content can't have the symbol - '\"'(Label:%s)",
                             label.c_str());
        return false;
    }
    tokenizer.PushBack(std::move(next));
    return true;
}

// What follows the label, up to ';' or the end of the text.
bool ReadTextValues(GUtTokenizer& tokenizer, const GUtString& label, Values& values) {
    GUtString token;
    if (!tokenizer.GetToken(token) || token != '=') {
        debug_out << kParseError << "missing '=' after label " << label << "\n";
        return false;
    }
    if (!tokenizer.GetToken(token)) return ReportMissingValue(label);
    if (token == ';') values.emplace_back();

    while (token != ';') {
        if (token == '#') {
            tokenizer.SkipLine();
        } else if (token == '"') {
            if (!ReadQuotedValue(tokenizer, label, values.emplace_back())) return false;
        } else if (token != ',' && token != '\t') {
            values.push_back(token);
        }
        const bool afterTab = token == '\t';
        if (!tokenizer.GetToken(token)) return !afterTab || ReportMissingValue(label);
    }
    return true;
}

void WriteEntry(GUtFile& file, const GUtString& label, const Values& values) {
    file << label << " = ";
    for (const GUtString& value : values) {
        file << kQuote << value << kQuote << (&value == &values.back() ? kEntryEnd : ",");
    }
    if (!values.empty()) return;
    // The encrypted form has no way to say "no value"; one empty value comes closest.
    if (file.IsBinary()) {
        file << kQuote << "" << kQuote << kEntryEnd;
    } else {
        file << "," << kEntryEnd;
    }
}

bool IsOneWord(const GUtString& label) {
    GUtTokenizer tokenizer(label + ' ', kDelimiters);
    GUtString token;
    return tokenizer.GetToken(token) && token == label && !tokenizer.IsDelimiter(label.GetAt(0));
}

}  // namespace

std::optional<GUtConfiguration::Kind> GUtConfiguration::KindOfExtension(const GUtString& extension) const {
    for (const Kind kind : {Kind::Text, Kind::Encrypted}) {
        if (platform::gbk::EqualNoCase(extension, ExtensionOf(kind))) return kind;
    }
    return std::nullopt;
}

const GUtString& GUtConfiguration::ExtensionOf(Kind kind) const {
    return kind == Kind::Encrypted ? m_strEncryptedExtension : m_strTextExtension;
}

bool GUtConfiguration::_Parse(std::string_view name, std::string_view key) {
    if (name.empty()) return false;
    const GUtString fullName = GUtResolveConfigName(name);
    const GUtString extension = GUtPath(fullName).GetExtension();
    if (!extension.IsEmpty()) return _Parse(name, KindOfExtension(extension).value_or(Kind::AsNamed), key);

    for (const Kind kind : {Kind::Encrypted, Kind::Text}) {
        const GUtString candidate = fullName + '.' + ExtensionOf(kind);
        if (platform::File file(candidate, FileMode::Read); file) {
            m_strFileName = candidate;
            return Load(file, kind, key, fullName);
        }
    }
    return _Parse(name, Kind::AsNamed, key);
}

bool GUtConfiguration::_Parse(std::string_view name, Kind kind, std::string_view key) {
    if (name.empty()) return false;
    const GUtString fullName = GUtResolveConfigName(name);
    platform::File file(fullName, FileMode::Read);
    if (!file) return false;
    const bool lacksExtension = kind != Kind::AsNamed && GUtPath(fullName).GetExtension().IsEmpty();
    m_strFileName = lacksExtension ? fullName + '.' + ExtensionOf(kind) : fullName;
    return Load(file, kind, key, fullName);
}

bool GUtConfiguration::Load(platform::File& file, Kind kind, std::string_view key, const GUtString& reportedName) {
    m_eKind = kind;
    if (kind == Kind::Encrypted ? ParseEncrypted(file, key) : ParseText(file)) return true;
    debug_out.DisplayMsg(kShowBox, "GUtConfiguration::_Parse() error !", "load file - %s fail !", reportedName.c_str());
    return false;
}

bool GUtConfiguration::ParseText(platform::File& file) {
    GUtTokenizer tokenizer(file, kDelimiters);
    return __Parse(tokenizer);
}

bool GUtConfiguration::ParseString(std::string_view text) {
    GUtTokenizer tokenizer(text, kDelimiters);
    return __Parse(tokenizer);
}

bool GUtConfiguration::ParseTable(const GUtTableListData& table) {
    const auto cells = table.GetCells();
    return !cells.empty() &&
           std::all_of(cells.begin(), cells.end(), [this](const GUtString& cell) { return ParseString(cell); });
}

bool GUtConfiguration::__Parse(GUtTokenizer& tokenizer) {
    for (GUtString label; tokenizer.GetToken(label);) {
        if (label == '#') tokenizer.SkipLine();
        if (label == '#' || label == '\t') continue;

        Values values;
        if (!ReadTextValues(tokenizer, label, values)) return false;
        label = StoredForm(label);
        if (m_mapLabels.try_emplace(label, std::move(values)).second) continue;
        debug_out << "\n************************************ ERROR *************************************\n"
                  << "****** " << m_strFileName << " , line :" << tokenizer.GetLine() << " ******\n"
                  << "****** Duplicate label: " << label << "****** Memory leak is expected ******\n";
    }
    return true;
}

bool GUtConfiguration::ParseEncrypted(platform::File& stream, std::string_view key) {
    GUtCryptFile file(KeyOrSetting(key), stream, GUtFile::MODE_READ);
    while (file.GetBytesLeft() > 0) {
        std::string label, skipped, separator;
        Values values;
        file >> label >> skipped;
        while (separator != kEntryEnd) {
            file >> skipped >> values.emplace_back() >> skipped >> separator;
            if (file.HasFailed()) return false;
        }
        m_mapLabels.try_emplace(StoredForm(label), std::move(values));
    }
    return true;
}

bool GUtConfiguration::Create(std::string_view name) {
    if (name.empty()) return false;
    GUtString fullName = GUtResolveConfigName(name);
    const GUtString extension = GUtPath(fullName).GetExtension();
    std::optional<Kind> kind = extension.IsEmpty() ? Kind::AsNamed : KindOfExtension(extension);
    if (!kind) {
        kind = Kind::Text;
        fullName = fullName + '.' + m_strTextExtension;
    }
    if (!platform::WriteFile(fullName, "")) return false;
    m_strFileName = fullName;
    m_eKind = *kind;
    return true;
}

bool GUtConfiguration::FitsTextForm() const {
    const auto holdsQuote = [](const GUtString& value) { return value.Str().find('"') != std::string::npos; };
    for (const auto& [label, values] : m_mapLabels) {
        if (IsOneWord(label) && std::none_of(values.begin(), values.end(), holdsQuote)) continue;
        debug_out.Error("GUtConfiguration::Save() error !", "the entry would not read back (Label:%s)", label.c_str());
        return false;
    }
    return true;
}

bool GUtConfiguration::Save(std::string_view name, Kind kind, std::string_view key) const {
    if (name.empty() || (kind != Kind::Encrypted && !FitsTextForm())) return false;
    GUtString fullName = GUtResolveConfigName(name);
    if (kind != Kind::AsNamed) fullName = GUtPath(fullName).GetPathName() + '.' + ExtensionOf(kind);

    const std::unique_ptr<GUtFile> file =
        kind == Kind::Encrypted ? std::make_unique<GUtCryptFile>(KeyOrSetting(key), fullName, GUtFile::MODE_WRITE)
                                : std::make_unique<GUtFile>(fullName, GUtFile::MODE_WRITE);
    for (const auto& [label, values] : m_mapLabels) WriteEntry(*file, label, values);
    return file->Close();
}
