// The engine's growable arrays: of values, of owned objects and of named resources. Each is its own SpinLock, which
// callers take when threads share it; only ResourceArray's look-ups take it themselves.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/basic/SpinLock.h"

namespace X7 {

namespace Unfinished {

template <class T>
class BaseArray : public SpinLock {
public:
    BaseArray() = default;

    size_t GetCount() const { return m_aItems.size(); }
    bool IsEmpty() const { return m_aItems.empty(); }
    bool HasItems() const { return !IsEmpty(); }
    T* GetData() { return m_aItems.data(); }
    const T* GetData() const { return m_aItems.data(); }
    T& At(size_t index) { return m_aItems[index]; }
    const T& At(size_t index) const { return m_aItems[index]; }
    T& operator[](size_t index) { return m_aItems[index]; }
    const T& operator[](size_t index) const { return m_aItems[index]; }
    T& Back() { return m_aItems.back(); }
    const T& Back() const { return m_aItems.back(); }
    auto begin() { return m_aItems.begin(); }
    auto end() { return m_aItems.end(); }
    auto begin() const { return m_aItems.begin(); }
    auto end() const { return m_aItems.end(); }

    T& Add() { return m_aItems.emplace_back(); }
    T& Add(T item) { return m_aItems.emplace_back(std::move(item)); }
    void Reserve(size_t count) { m_aItems.reserve(count); }
    // Only ever raises the count.
    T* Resize(size_t count) {
        if (count > GetCount()) m_aItems.resize(count);
        return GetData();
    }

    // Keeps the storage, which Free() gives back.
    void Clear() { m_aItems.clear(); }
    void Free() { Storage().swap(m_aItems); }
    bool RemoveAt(size_t index) {
        if (index >= GetCount()) return false;
        m_aItems.erase(m_aItems.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    void RemoveFirst(size_t count) {
        m_aItems.erase(m_aItems.begin(), m_aItems.begin() + static_cast<std::ptrdiff_t>(std::min(count, GetCount())));
    }
    void RemoveLast() {
        if (HasItems()) m_aItems.pop_back();
    }

protected:
    // A vector of bool has no elements to refer to.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

    Storage m_aItems;
};

}  // namespace Unfinished

template <class T>
class Array : public Unfinished::BaseArray<T> {
public:
    Array() = default;
    Array(std::initializer_list<T> items) { this->m_aItems.assign(items); }

    bool operator==(const Array& other) const { return this->m_aItems == other.m_aItems; }
};

template <class T>
class PointerArray : public Unfinished::BaseArray<std::unique_ptr<T>> {
public:
    // The array is already empty when the first destructor runs.
    void DeleteAll() {
        std::vector<std::unique_ptr<T>> doomed;
        doomed.swap(this->m_aItems);
    }

    // Hands the object over; null when it is not here.
    std::unique_ptr<T> Remove(const T* item) {
        const auto slot =
            std::find_if(this->begin(), this->end(), [item](const auto& held) { return held.get() == item; });
        if (slot == this->end()) return nullptr;
        std::unique_ptr<T> removed = std::move(*slot);
        this->m_aItems.erase(slot);
        return removed;
    }
};

// T is made from its name and has GetName(), a String.
template <class T>
class ResourceArray : public PointerArray<T> {
public:
    T* Find(std::string_view name) const {
        const std::lock_guard lock(*this);
        return _Find(name);
    }

    // The constructor runs under the lock, so it must not use this array.
    T* FindOrCreate(std::string_view name) {
        const std::lock_guard lock(*this);
        T* const found = _Find(name);
        return found ? found : this->Add(std::make_unique<T>(name)).get();
    }

private:
    T* _Find(std::string_view name) const {
        for (const auto& resource : *this) {
            if (resource && resource->GetName() == name) return resource.get();
        }
        return nullptr;
    }
};

}  // namespace X7
