// Builds skins and widgets from a tree. It logs what is wrong, with the file and the place in it, and reads on.
#pragma once

#include "engine/ui/UIArea.h"
#include "engine/ui/UIKeys.h"

namespace X7 {

class UILayoutReader {
public:
    UILayoutReader(UIRoot& root, String file) : m_root(root), m_strFile(std::move(file)) {}

    void ReadUI(const TreeNode& node);
    void ReadWidget(UIArea& area, const TreeNode& node);
    bool HasSucceeded() const { return m_bSucceeded; }
    bool IsSerializable() const { return m_bSerializable; }

    // Stores the key by way of `listKeys(UIKeys&)`.
    template <class ListKeys>
    void ReadKey(const TreeNode& key, ListKeys listKeys) {
        UIKeys keys = UIKeys::Reading(key, _GetTexts());
        listKeys(keys);
        _Report(key, keys.GetResult());
    }

    // While it lives, the node is part of the place that a log line names.
    class Place {
    public:
        Place(UILayoutReader& reader, const TreeNode& node) : m_reader(reader) { reader.m_aPlace.push_back(&node); }
        ~Place() { m_reader.m_aPlace.pop_back(); }

    private:
        UILayoutReader& m_reader;
    };

private:
    // What a widget's node and its styles build up together.
    struct WidgetState;

    const IUI& _GetTexts() const;
    void _ReadEntry(const TreeNode& entry);
    void _Include(const String& path);
    void _ReadBody(UIArea& area, const TreeNode& node, WidgetState& state);
    void _ReadStyle(UIArea& area, const String& name, WidgetState& state);
    UIArea* _ReadChild(UIArea& parent, const TreeNode& node, const String& name);
    void _Report(const TreeNode& key, UIKeys::Result result);
    void _Fail(const char* what, const String& name);

    UIRoot& m_root;
    String m_strFile;
    std::vector<const TreeNode*> m_aPlace;
    bool m_bSerializable = true;
    bool m_bSucceeded = true;
};

}  // namespace X7
