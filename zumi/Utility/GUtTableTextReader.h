// Reads the text form of a table file into a GUtTable. It lives for one load.
#pragma once

#include <optional>
#include <vector>

#include "zumi/Utility/GUtTokenizer.h"

class GUtTable;

class GUtTableTextReader {
public:
    GUtTableTextReader(GUtTable& target, platform::File& file);

    bool ReadAll();

private:
    // Quoted text is always Text, whatever it spells.
    enum class Kind { Text, Comma, Keyword, End, UnclosedQuote, QuotedComma, MisplacedColon };
    enum class Search { Found, NotFound, OtherKeyword };

    struct Token {
        Kind kind;
        GUtString text;

        bool Exists() const { return kind < Kind::End; }
    };

    // A table may end early and leave its other cells empty; one file may leave this many.
    static constexpr size_t kMaxOmittedCells = 1 << 20;

    Token ReadToken();
    Token ReadQuoted();
    Search SeekKeyword(const char* keyword);
    bool ReadTable();
    bool ReadDimensions(std::vector<int32_t>& sizes);
    bool ReadRawData(int id, size_t count, std::vector<GUtString>& cells);
    bool EndEarly(Token reason, int id, size_t index, size_t count);
    bool EndAfterLastCell(int id, size_t count);

    // These return false. Fail adds the file and the line.
    [[gnu::format(printf, 3, 4)]] bool Fail(const char* title, const char* format, ...) const;
    bool FailAtCell(const char* title, const char* text, int id, size_t index) const;

    GUtTable& m_target;
    GUtTokenizer m_tokenizer;
    std::optional<Token> m_pushedBack;
    size_t m_nOmittedCells = 0;
};
