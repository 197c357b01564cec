// An ordered list that owns its nodes, with one cursor that survives insertions and removals, and a save and load in
// two passes: first what it takes to create each node, then each node's data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class File;
}

// A node. What it does not override, it does not save.
class GUtListData {
public:
    virtual ~GUtListData() = default;

    virtual void SaveCreateInfo(platform::File&) {}
    virtual void SaveData(platform::File&) {}
    virtual void LoadData(platform::File&) {}
    // These return the number of bytes. A null buffer only asks for that number.
    virtual size_t SaveCreateInfoToBuffer(uint8_t*) { return 0; }
    virtual size_t SaveDataToBuffer(uint8_t*) { return 0; }
    virtual size_t LoadDataFromBuffer(std::span<const uint8_t>) { return 0; }

    // What sorting and searching hand to the comparison.
    const void* GetData() const { return m_pData; }
    void SetData(const void* data) { m_pData = data; }

    // Builds a chain for GUtLList::AppendChain.
    void SetNext(std::unique_ptr<GUtListData> next) { m_pNext = std::move(next); }

private:
    friend class GUtLList;

    const void* m_pData = nullptr;
    std::unique_ptr<GUtListData> m_pNext;
};

// The comparison for nodes whose data is an int, a float or a double: 1, 0 or -1.
template <class Number>
int GUtCompare(const void* first, const void* second) {
    const Number a = *static_cast<const Number*>(first);
    const Number b = *static_cast<const Number*>(second);
    return (a > b) - (a < b);
}

class GUtLList {
public:
    using Node = std::unique_ptr<GUtListData>;
    using Compare = int (*)(const void* first, const void* second);
    // These read one node's create information; null ends the load.
    using CreateFromFile = std::function<Node(platform::File& file)>;
    using CreateFromBuffer = std::function<Node(std::span<const uint8_t> buffer, size_t& consumed)>;

    int GetCount() const { return static_cast<int>(m_nodes.size()); }

    // A null node is ignored. An index outside the list means its nearer end.
    void Append(Node node) { InsertAt(GetCount(), std::move(node)); }
    void AppendChain(Node first);
    void InsertAt(int index, Node node);
    // Appends a clone of each of the other's nodes.
    void CopyFrom(const GUtLList& other, const std::function<Node(const GUtListData&)>& clone);

    // A cursor on a removed node moves to the one before it.
    Node Unlink(const GUtListData* node) { return UnlinkAt(IndexOf(node)); }
    Node UnlinkAt(int index);
    bool Delete(const GUtListData* node) { return Unlink(node) != nullptr; }
    bool DeleteAt(int index) { return UnlinkAt(index) != nullptr; }
    bool DeleteList(int index, int count);
    void Clear();

    // Takes constant time: the nodes always lie in an index.
    GUtListData* GetAt(int index) const { return index >= 0 && index < GetCount() ? m_nodes[index].get() : nullptr; }

    // These move the cursor. Past the end there is none, and GetNext starts again at the head.
    GUtListData* GetAtSetCursor(int index);
    GUtListData* GetFirst() { return GetAtSetCursor(0); }
    GUtListData* GetNext() { return GetAtSetCursor(m_iCursor + 1); }
    GUtListData* GetLast() { return GetAtSetCursor(GetCount() - 1); }
    GUtListData* MoveCursorTo(const GUtListData* node) { return GetAtSetCursor(IndexOf(node)); }
    GUtListData* FindFirst(const void* data, Compare compare) { return FindFrom(0, data, compare); }
    // From the node after the cursor, or after the head when there is no cursor.
    GUtListData* FindNext(const void* data, Compare compare);

    // Ascending and stable.
    void Sort(Compare compare);

    // A 32-bit count, every node's create information, every node's data. A load appends, and stops where the data
    // ends.
    bool SaveToFile(platform::File& file) const;
    bool LoadFromFile(const CreateFromFile& create, platform::File& file);
    // These return the number of bytes. A null buffer only asks for that number.
    size_t SaveToBuffer(uint8_t* buffer) const;
    size_t LoadFromBuffer(const CreateFromBuffer& create, std::span<const uint8_t> buffer);

private:
    static constexpr int kNone = -1;

    int IndexOf(const GUtListData* node) const;
    GUtListData* FindFrom(int index, const void* data, Compare compare);

    std::vector<Node> m_nodes;
    int m_iCursor = kNone;
};
