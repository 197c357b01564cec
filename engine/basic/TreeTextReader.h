// Reads the text form of a property tree:
//
//     Name = value  // comment
//     {
//         Child = Int[] { 1 2 3 }
//     }
#pragma once

#include <optional>

#include "engine/basic/TreeNode.h"

namespace X7 {

class TreeTextReader {
public:
    explicit TreeTextReader(std::string_view text) : m_text(text) {}

    // A damaged child only ends its parent's block. Damage to the root, and too deep a nesting, fail the read.
    bool ReadRoot(TreeNode& root);

private:
    bool _ReadBody(TreeNode& node, unsigned depth);
    bool _ReadValue(TreeValue& value);
    bool _ReadChildren(TreeNode& node, unsigned depth);
    // Empty when there is none.
    std::string_view _ReadToken();
    std::optional<std::string> _ReadArrayBlock();

    bool _IsAt(std::string_view text) const { return m_text.substr(m_uPosition).starts_with(text); }
    void _SkipBlanks();
    bool _SkipComment();
    size_t _FindClosingBrace();
    // The last position of the quoted text that opens at `position`; that position itself when none opens there.
    size_t _FindQuoteEnd(size_t position);

    // Ends with the block being read.
    std::string_view m_text;
    size_t m_uPosition = 0;
    // A stretch of one line in which no quote ends a value, so that a long line is searched only once.
    size_t m_uSearchedFrom = 0;
    size_t m_uSearchedTo = 0;
    bool m_bTooDeep = false;
};

}  // namespace X7
