#include "engine/basic/TreeTextReader.h"

#include "engine/basic/TreeSyntax.h"

namespace X7 {

using namespace syntax;

namespace {

bool IsSpaceOrTab(char byte) {
    return byte == ' ' || byte == '\t';
}
bool IsTokenByte(char byte) {
    return IsSpaceOrTab(byte) || (IsWord(byte) && byte != '=');
}

// Whether nothing more of a name or value can follow from here.
bool EndsToken(std::string_view text, size_t position) {
    const std::string_view rest = text.substr(SkipWhile(text, position, IsSpaceOrTab));
    return rest.empty() || rest.starts_with("//") || std::string_view("\r\n{}=").find(rest[0]) != rest.npos;
}

}  // namespace

bool TreeTextReader::ReadRoot(TreeNode& root) {
    root.Clear();
    root.SetName(_ReadToken());
    return root.GetName().IsNotEmpty() && _ReadBody(root, 0) && !m_bTooDeep;
}

bool TreeTextReader::_ReadBody(TreeNode& node, unsigned depth) {
    if (depth >= TreeNode::kMaxDepth) m_bTooDeep = true;
    if (m_bTooDeep) return false;
    if (_IsAt("=") && !_ReadValue(node.GetValue())) return false;
    return !_IsAt("{") || _ReadChildren(node, depth);
}

bool TreeTextReader::_ReadValue(TreeValue& value) {
    const size_t word = FindIf(m_text, ++m_uPosition, IsWord);
    const std::string_view run = m_text.substr(word, SkipWhile(m_text, word, IsWord) - word);
    if (run.ends_with("[]") && _FindQuoteEnd(word) == word) {
        const std::optional<std::string> block = _ReadArrayBlock();
        return !block || value.ParseText(*block);
    }
    const std::string_view token = _ReadToken();
    return token.empty() || value.ParseText(token);
}

bool TreeTextReader::_ReadChildren(TreeNode& node, unsigned depth) {
    const size_t close = _FindClosingBrace();
    if (close == m_text.npos) return false;

    const std::string_view outer = std::exchange(m_text, m_text.substr(0, close));
    ++m_uPosition;
    for (std::string_view name; !(name = _ReadToken()).empty();) {
        if (_ReadBody(node.AddChild(name), depth + 1)) continue;
        node.RemoveLastChild();
        break;
    }
    m_text = outer;
    m_uPosition = close + 1;
    return true;
}

std::string_view TreeTextReader::_ReadToken() {
    do {
        _SkipBlanks();
    } while (_SkipComment());

    const size_t start = m_uPosition;
    while (m_uPosition < m_text.size() && IsTokenByte(m_text[m_uPosition]) && !_IsAt("//")) {
        m_uPosition = _FindQuoteEnd(m_uPosition) + 1;
    }
    std::string_view token = m_text.substr(start, m_uPosition - start);
    while (!token.empty() && IsSpaceOrTab(token.back())) token.remove_suffix(1);
    _SkipComment();
    _SkipBlanks();
    return token;
}

std::optional<std::string> TreeTextReader::_ReadArrayBlock() {
    _SkipBlanks();
    const size_t start = m_uPosition;
    std::string block;
    int nesting = 0;
    bool inOpenQuote = false;
    while (m_uPosition < m_text.size()) {
        if (!inOpenQuote && _SkipComment()) continue;
        const char byte = m_text[m_uPosition];
        const size_t length = inOpenQuote ? 1 : _FindQuoteEnd(m_uPosition) + 1 - m_uPosition;
        if (byte == '"' && length == 1) {
            // This quote runs over several lines.
            inOpenQuote = !inOpenQuote;
        } else {
            block += m_text.substr(m_uPosition, length);
        }
        m_uPosition += length;

        if (!inOpenQuote && byte == '{') ++nesting;
        if (!inOpenQuote && byte == '}' && --nesting <= 0) {
            _SkipBlanks();
            return block;
        }
    }
    m_uPosition = start;
    return std::nullopt;
}

void TreeTextReader::_SkipBlanks() {
    m_uPosition = SkipWhile(m_text, m_uPosition, IsBlank);
}

bool TreeTextReader::_SkipComment() {
    if (!_IsAt("//")) return false;
    m_uPosition = FindIf(m_text, m_uPosition, IsLow);
    return true;
}

size_t TreeTextReader::_FindClosingBrace() {
    int nesting = 0;
    for (size_t i = m_uPosition; i < m_text.size(); i = _FindQuoteEnd(i) + 1) {
        if (m_text[i] == '{') ++nesting;
        if (m_text[i] == '}' && --nesting == 0) return i;
    }
    return m_text.npos;
}

// The writer does not escape quotes inside a text. So the closing quote is the first that can end a token, and only
// without such a one simply the next on the line.
size_t TreeTextReader::_FindQuoteEnd(size_t position) {
    if (m_text[position] != '"') return position;
    const bool searched = position >= m_uSearchedFrom && position < m_uSearchedTo;
    size_t nextQuote = position;
    size_t i = position + 1;
    for (; i < m_text.size() && !IsLineBreak(m_text[i]); ++i) {
        if (m_text[i] != '"') continue;
        if (searched || EndsToken(m_text, i + 1)) return i;
        if (nextQuote == position) nextQuote = i;
    }
    m_uSearchedFrom = position;
    m_uSearchedTo = i;
    return nextQuote;
}

}  // namespace X7
