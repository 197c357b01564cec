// A named property-tree file that the kernel keeps, and can run as a configuration on a loader thread. Any thread may
// use it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/basic/SpinLock.h"
#include "engine/basic/String.h"

namespace X7 {

class TreeNode;

class Resource {
public:
    // Reads the file of that name, if there is one.
    explicit Resource(String name);

    const String& GetName() const { return m_strName; }
    // Null unless a file with at least one key is loaded. A reload leaves the old tree to those who hold it.
    std::shared_ptr<const TreeNode> GetTree() const;
    bool IsLoaded() const { return GetTree() != nullptr; }
    bool IsSerializable() const;
    void SetSerializable(bool serializable) { m_bSerializable = serializable; }

    bool LoadFile(const String& fileName);
    // "Source" is read only while nothing is loaded, or with `force`.
    bool Load(const TreeNode& node, bool force = false);
    void Save(TreeNode& parent) const;

    // Held while the tree is being run, so that it never runs twice at once.
    void Lock() { m_running.lock(); }
    void Unlock() { m_running.unlock(); }

private:
    String _GetSource() const;

    const String m_strName;
    SpinLock m_contentLock;
    String m_strSource;
    std::shared_ptr<const TreeNode> m_pTree;
    std::atomic<bool> m_bSerializable = false;
    std::mutex m_running;
};

}  // namespace X7
