// A table of values by name, case ignored (or by another key), that remembers the order of insertion. A value keeps
// its address until it is removed. The table is its own SpinLock, which callers take when threads share it.
#pragma once

#include <list>
#include <unordered_map>

#include "engine/basic/SpinLock.h"
#include "engine/basic/String.h"

namespace X7 {

template <class T, class Key = String>
class PointerHash : public SpinLock {
public:
    using Entry = std::pair<const Key, T>;

    PointerHash() = default;
    PointerHash(PointerHash&&) = default;
    PointerHash& operator=(PointerHash&&) = default;

    size_t GetCount() const { return m_index.size(); }
    bool IsEmpty() const { return m_index.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    T* Find(const Key& key) { return _Find(key); }
    const T* Find(const Key& key) const { return _Find(key); }
    T* FindByName(const Key& name) { return _Find(name); }
    const T* FindByName(const Key& name) const { return _Find(name); }

    // The key's value, made when it is new.
    T& Insert(const Key& key) {
        if (T* const found = _Find(key)) return *found;
        const auto entry = m_entries.emplace(m_entries.end(), key, T());
        m_index.emplace(key, entry);
        return entry->second;
    }

    // In both, a value's destructor finds the table without it.
    bool Remove(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        std::list<Entry> doomed;
        doomed.splice(doomed.end(), m_entries, found->second);
        m_index.erase(found);
        return true;
    }
    void Clear() {
        std::list<Entry> doomed;
        doomed.swap(m_entries);
        m_index.clear();
    }

private:
    T* _Find(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    std::list<Entry> m_entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace X7
