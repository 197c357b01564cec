#include "zumi/Utility/GUtTableTextReader.h"

#include <algorithm>
#include <cstdarg>

#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtTable.h"

namespace {

constexpr std::string_view kDelimiters = ",#\t\r\"";
constexpr const char* kTable = "TABLE:";
constexpr const char* kDimension = "DIMENSION:";
constexpr const char* kRawData = "RAWDATA:";

constexpr const char* kTokenTitle = "GUtTable load error!";
constexpr const char* kErrorTitle = "GUtTable: Load Table error !";
constexpr const char* kWarningTitle = "GUtTable: Load Table warning !";
constexpr const char* kSizeMismatch = "Raw data size mismatch with dimension!";

bool IsKeyword(const GUtString& text) {
    const GUtString upper = text.GetUpper();
    return upper == kTable || upper == kDimension || upper == kRawData || upper == ':';
}

bool FailDimensions(const char* text) {
    debug_out.DisplayMsg(kShowBox, platform::Printf("GUtTable: %s", text).c_str(), "%s\n", text);
    return false;
}

}  // namespace

GUtTableTextReader::GUtTableTextReader(GUtTable& target, platform::File& file)
    : m_target(target), m_tokenizer(file, kDelimiters) {}

// A bad token between tables ends the load as the end of the text does: files may hold stray text there.
bool GUtTableTextReader::ReadAll() {
    Search search;
    while ((search = SeekKeyword(kTable)) == Search::Found) {
        if (!ReadTable()) return false;
    }
    return search == Search::NotFound;
}

GUtTableTextReader::Token GUtTableTextReader::ReadToken() {
    if (m_pushedBack) return *std::exchange(m_pushedBack, std::nullopt);

    for (GUtString text; m_tokenizer.GetToken(text);) {
        if (text == '#') m_tokenizer.SkipLine();
        if (text == '#' || text == '\t' || text == '\r') continue;
        if (text == '"') return ReadQuoted();
        if (text == ',') return {Kind::Comma, std::move(text)};

        const size_t colon = text.Str().find(':');
        if (colon == std::string::npos) return {Kind::Text, std::move(text)};
        if (colon + 1 == text.Str().size()) return {IsKeyword(text) ? Kind::Keyword : Kind::Text, text};
        debug_out.DisplayMsg(
            kShowBox, kTokenTitle,
            "you must separate this token as two part - '%s'(location:see the next error message!) (Line:%d)\n",
            text.c_str(), m_tokenizer.GetLine(1));
        return {Kind::MisplacedColon};
    }
    return {Kind::End};
}

GUtTableTextReader::Token GUtTableTextReader::ReadQuoted() {
    std::string text;
    bool isTrailByte = false;
    bool passedQuote = false;
    for (char character = 0; m_tokenizer.GetChar(character); text += character) {
        if (character == '"' && !isTrailByte) {
            if (text != ",") return {Kind::Text, std::move(text)};
            debug_out.DisplayMsg(kShowBox, kTokenTitle, "sorry, reserved char - ' \" '. (Line:%d) \n",
                                 m_tokenizer.GetLine(1));
            return {Kind::QuotedComma};
        }
        passedQuote |= character == '"';
        isTrailByte = !isTrailByte && platform::gbk::IsLeadByte(character);
    }
    debug_out.DisplayMsg(kShowBox, kTokenTitle,
                         "can't find the corresponding(2nd) reserved char - ' \" '. (Line:%d)%s\n",
                         m_tokenizer.GetLine(1), passedQuote ? " " : "");
    return {Kind::UnclosedQuote};
}

GUtTableTextReader::Search GUtTableTextReader::SeekKeyword(const char* keyword) {
    for (Token token = ReadToken(); token.Exists(); token = ReadToken()) {
        if (token.kind != Kind::Keyword) continue;
        if (token.text.GetUpper() == keyword) return Search::Found;
        Fail(kErrorTitle, "Unexpected token - %s when searching %s after tableID:%d,", token.text.c_str(), keyword,
             m_target.m_iLastTableID);
        return Search::OtherKeyword;
    }
    return Search::NotFound;
}

bool GUtTableTextReader::ReadTable() {
    const int lastID = m_target.m_iLastTableID;
    const Token idToken = ReadToken();
    if (!idToken.Exists()) return Fail(kErrorTitle, "Table without tableID! after table %d,", lastID);
    const int id = idToken.text.ToInt();
    if (!m_target.m_textTableIDs.insert(id).second) {
        return Fail(kErrorTitle, "TableID duplicated(tID=%d) after table %d,", id, lastID);
    }

    if (SeekKeyword(kDimension) != Search::Found) {
        return Fail(kErrorTitle, "No token 'Dimension:'!! after table %d,", lastID);
    }
    std::vector<int32_t> sizes;
    if (!ReadDimensions(sizes)) return false;
    const std::optional<int> cellCount = GUtTableListData::CountCells(sizes);
    if (!cellCount) return FailDimensions("Diamension with a invalid number !");

    if (SeekKeyword(kRawData) != Search::Found)
        return Fail(kErrorTitle, "No token 'RawData:'!! after table %d", lastID);
    std::vector<GUtString> cells;
    if (!ReadRawData(id, *cellCount, cells)) return Fail(kErrorTitle, "TableID: %d RawData load error !!", id);

    m_target.AddTable(std::make_unique<GUtTableListData>(id, std::move(sizes), std::move(cells)));
    m_target.m_iLastTableID = id;
    return true;
}

bool GUtTableTextReader::ReadDimensions(std::vector<int32_t>& sizes) {
    const Token countToken = ReadToken();
    if (!countToken.Exists()) return FailDimensions("Diamension without number !");
    const int count = countToken.text.ToInt();
    if (count < 1) return FailDimensions("Diamension with a invalid number !");

    while (std::ssize(sizes) < count) {
        const Token size = ReadToken().kind == Kind::Comma ? ReadToken() : Token{Kind::End};
        if (!size.Exists()) return FailDimensions("Diamension format error !");
        sizes.push_back(size.text.ToInt());
    }
    return true;
}

bool GUtTableTextReader::ReadRawData(int id, size_t count, std::vector<GUtString>& cells) {
    // Beyond this, the cells have to be there before they take any room.
    cells.reserve(std::min(count, kMaxOmittedCells));
    Token token = ReadToken();
    if (!token.Exists()) return Fail(kErrorTitle, "RawData without data !");

    while (true) {
        // A comma in a cell's place leaves the cell empty and still separates it from the next.
        const bool omitted = token.kind == Kind::Comma;
        cells.push_back(omitted ? GUtString() : std::move(token.text));
        if (omitted) m_pushedBack = std::move(token);
        if (cells.size() == count) return EndAfterLastCell(id, count);

        if (const Kind separator = ReadToken().kind; separator != Kind::Comma) {
            const char* const text = separator == Kind::Text ? "Rawdata format error!" : kSizeMismatch;
            return FailAtCell(kErrorTitle, text, id, cells.size());
        }
        token = ReadToken();
        if (token.kind != Kind::Text && token.kind != Kind::Comma) return EndEarly(token, id, cells.size(), count);
    }
}

bool GUtTableTextReader::EndEarly(Token reason, int id, size_t index, size_t count) {
    switch (reason.kind) {
        case Kind::UnclosedQuote: return FailAtCell(kWarningTitle, "Can't find second quote token!", id, index);
        case Kind::QuotedComma: return FailAtCell(kWarningTitle, "Find comma token in quoted token!", id, index);
        case Kind::MisplacedColon: return FailAtCell(kWarningTitle, "Find colon at the tail of token!", id, index);
        default: break;
    }
    m_pushedBack = std::move(reason);
    m_nOmittedCells += count - index;
    return m_nOmittedCells <= kMaxOmittedCells || FailAtCell(kErrorTitle, kSizeMismatch, id, index);
}

bool GUtTableTextReader::EndAfterLastCell(int id, size_t count) {
    Token next = ReadToken();
    if (next.kind == Kind::Keyword || next.kind == Kind::End) {
        m_pushedBack = std::move(next);
        return true;
    }
    if (next.Exists()) return FailAtCell(kErrorTitle, kSizeMismatch, id, count);
    return !m_tokenizer.HasMoreTokens() || Fail(kTokenTitle, "error location after tID=%d,i=%zu.", id, count);
}

bool GUtTableTextReader::Fail(const char* title, const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = platform::VPrintf(format, arguments);
    va_end(arguments);
    debug_out.DisplayMsg(kShowBox, title, "%s (file: %s, Line:%d)\n", text.c_str(), m_target.m_strFileName.c_str(),
                         m_tokenizer.GetLine(1));
    return false;
}

bool GUtTableTextReader::FailAtCell(const char* title, const char* text, int id, size_t index) const {
    return Fail(title, "%s(tID=%d,i=%zu).", text, id, index);
}
