// One pass over the layout keys of a widget or a face. The class lists its keys once; the pass either stores one key
// that was read into the member that it names, or writes every member out.
#pragma once

#include <optional>
#include <vector>

#include "engine/basic/TreeNode.h"
#include "engine/ui/UITextPart.h"

namespace X7 {

class IUI;

class UIKeys {
public:
    enum class Result { UnknownKey, Stored, BadValue };

    static UIKeys Reading(const TreeNode& key, const IUI& texts) { return UIKeys(&key, &texts, nullptr); }
    static UIKeys Writing(TreeNode& node) { return UIKeys(nullptr, nullptr, &node); }

    bool IsWriting() const { return m_pOutput != nullptr; }
    Result GetResult() const { return m_eResult; }

    // Each returns whether it has just stored a value.
    bool operator()(const char* name, bool& value);
    bool operator()(const char* name, int& value, int lowest, int highest);
    bool operator()(const char* name, float& value, float lowest, float highest);
    bool operator()(const char* name, String& value);
    bool operator()(const char* name, Color4ub& value);
    bool operator()(const char* name, Vector2i& value);
    bool operator()(const char* name, std::optional<Vector2i>& value);
    // The key is repeated for each.
    bool operator()(const char* name, std::vector<Vector2i>& values);
    // One number for all sides, two for the level and the upright ones, or four.
    bool operator()(const char* name, UIInsets& value);
    // Pixels alone, or a fraction and pixels.
    bool operator()(const char* name, UIAnchor& value);
    bool operator()(const char* name, UIAlign& value);
    bool Rect(const char* name, Vector2i& origin, Vector2i& size);
    // A text, or the id of one.
    bool Text(const char* name, String& value);
    // A block with a child for each text.
    bool Texts(const char* name, const char* childName, std::vector<String>& values);

private:
    UIKeys(const TreeNode* key, const IUI* texts, TreeNode* output) : m_pKey(key), m_pTexts(texts), m_pOutput(output) {}

    bool _Matches(const char* name) const { return m_pKey && m_pKey->GetName() == name; }
    bool _Settle(bool valid);
    std::vector<float> _ReadNumbers() const;
    bool _ReadText(const TreeValue& value, String& text) const;

    const TreeNode* m_pKey;
    const IUI* m_pTexts;
    TreeNode* m_pOutput;
    Result m_eResult = Result::UnknownKey;
};

}  // namespace X7
