// A node of a property tree, the form of all the engine's configuration and content: a name, a value and ordered
// children. Loaders walk the children and compare their names:
//
//     for (const TreeNode& child : node.Children()) {
//         if (child.GetName() == "Size") child.GetValue().GetShort2(m_vSize);
//     }
#pragma once

#include "engine/basic/TreeValue.h"

namespace X7 {

class TreeNode {
public:
    // Files that nest deeper are neither read nor written.
    static constexpr unsigned kMaxDepth = 128;

    template <class Node>
    struct ChildRange {
        struct Iterator {
            const std::unique_ptr<TreeNode>* slot;

            Node& operator*() const { return **slot; }
            void operator++() { ++slot; }
            bool operator==(const Iterator&) const = default;
        };

        const std::vector<std::unique_ptr<TreeNode>>& children;

        Iterator begin() const { return {children.data()}; }
        Iterator end() const { return {children.data() + children.size()}; }
    };

    TreeNode() = default;
    explicit TreeNode(String name) : m_strName(std::move(name)) {}
    TreeNode(const TreeNode& other);
    TreeNode(TreeNode&&) = default;
    TreeNode& operator=(TreeNode other);
    bool operator==(const TreeNode& other) const;

    const String& GetName() const { return m_strName; }
    void SetName(String name) { m_strName = std::move(name); }
    const TreeValue& GetValue() const { return m_value; }
    TreeValue& GetValue() { return m_value; }

    bool HasChildren() const { return !m_aChildren.empty(); }
    size_t GetChildCount() const { return m_aChildren.size(); }
    const TreeNode& GetChild(size_t index) const { return *m_aChildren[index]; }
    TreeNode& GetChild(size_t index) { return *m_aChildren[index]; }
    ChildRange<const TreeNode> Children() const { return {m_aChildren}; }
    ChildRange<TreeNode> Children() { return {m_aChildren}; }

    // A child keeps its address while others are added.
    TreeNode& AddChild(String name) { return *m_aChildren.emplace_back(std::make_unique<TreeNode>(std::move(name))); }
    TreeNode& AddChild(String name, String text) { return _AddChild(std::move(name), std::move(text)); }
    TreeNode& AddChildBool(String name, bool value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildInt(String name, int32_t value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildUInt(String name, uint32_t value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildShort2(String name, Vector2i value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildFloat(String name, float value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildFloat2(String name, Vector2f value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildFloat3(String name, const Vector3f& value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildFloat4(String name, const Quaternion& value) { return _AddChild(std::move(name), value); }
    TreeNode& AddChildFloat3(String name, const Color3f& value) { return _AddChild(std::move(name), value.ToVector()); }
    TreeNode& AddChildFloat4(String name, const Color4f& c) {
        return _AddChild(std::move(name), Quaternion(c.r, c.g, c.b, c.a));
    }
    TreeNode& AddChildColor(String name, Color4ub value) { return _AddChild(std::move(name), value); }
    void RemoveLastChild() { m_aChildren.pop_back(); }
    void Clear();

    // Reads either form from the first that exists of: the name, name.bcs, stem.bcs, name.cs, stem.cs.
    bool LoadFile(std::string_view name);
    // The bytes of such a file.
    bool LoadFromMemory(const void* data, size_t size);
    // Text for ".cs" and ".txt", else binary.
    bool SaveFile(std::string_view name) const;

    // These take and give a node without its file's header and scrambling. Nodes without a name are not written.
    bool Parse(const void* data, size_t size, bool binary);
    bool ParseText(std::string_view text);
    bool WriteText(String& out, unsigned depth = 0) const;
    bool ReadBinary(ByteCursor& cursor, unsigned depth = 0);
    bool WriteBinary(ByteBuffer& out, unsigned depth = 0) const;

private:
    template <class T>
    TreeNode& _AddChild(String name, T value) {
        TreeNode& child = AddChild(std::move(name));
        child.m_value.Make<T>() = std::move(value);
        return child;
    }

    String m_strName;
    TreeValue m_value;
    std::vector<std::unique_ptr<TreeNode>> m_aChildren;
};

}  // namespace X7
