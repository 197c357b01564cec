// Builds received messages: a registry from key to entry, each entry standing for one message class.
#pragma once

#include <map>
#include <memory>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/distributed/GDsMsg.h"

class GUtStringStream;

class GDsSerializableFactoryEntry {
public:
    virtual ~GDsSerializableFactoryEntry() = default;

    int GetType() { return GetInstance().GetType(); }
    int GetID() { return GetInstance().GetID(); }
    int GetKey() { return GetInstance().GetKey(); }
    const char* GetCmdLine() { return GetInstance().GetCmdLine(); }

    // The prototype.
    virtual GDsMsg& GetInstance() = 0;
    virtual std::unique_ptr<GDsSerializableFactoryEntry> NewEntry() const = 0;
    // Null for a message of another class, or of one that cannot be copied.
    virtual std::unique_ptr<GDsMsg> Clone(const GDsMsg& msg) const = 0;

    // Both read the body when given a stream. A bad body leaves an error in it.
    std::unique_ptr<GDsMsg> CreateFrom(GUtStream* stream) const;
    GDsMsg& ReadInto(GUtStream* stream);

private:
    virtual std::unique_ptr<GDsMsg> Create() const = 0;
};

template <class T>
class GUtSerialFactEntryT final : public GDsSerializableFactoryEntry {
public:
    GDsMsg& GetInstance() override { return m_prototype; }
    std::unique_ptr<GDsSerializableFactoryEntry> NewEntry() const override {
        return std::make_unique<GUtSerialFactEntryT>();
    }
    std::unique_ptr<GDsMsg> Clone([[maybe_unused]] const GDsMsg& msg) const override {
        if constexpr (std::is_copy_assignable_v<T>) {
            if (const T* source = dynamic_cast<const T*>(&msg)) {
                auto copy = std::make_unique<T>();
                *copy = *source;
                return copy;
            }
        }
        return nullptr;
    }

private:
    std::unique_ptr<GDsMsg> Create() const override { return std::make_unique<T>(); }

    T m_prototype;
};

class GDsSerializableFactory : public GUtWeakTarget {
public:
    using EntryPtr = std::unique_ptr<GDsSerializableFactoryEntry>;

    // An entry outside a range is reported and still registered. A range whose ends are equal is not checked.
    void SetRegistryRange(int minType, int maxType, int minID, int maxID);

    template <class... Msgs>
    void Register() {
        (RegisterFactoryEntry(std::make_unique<GUtSerialFactEntryT<Msgs>>()), ...);
    }
    // The first entry of a key stays. A second is reported, unless it is being merged.
    bool RegisterFactoryEntry(EntryPtr entry) { return _RegisterFactoryEntry(std::move(entry), false); }
    bool _RegisterFactoryEntry(EntryPtr entry, bool merge);
    void ReplaceFactoryEntry(EntryPtr entry);
    bool RemoveFactoryEntry(int key) { return m_entries.erase(key) != 0; }
    void RemoveFactoryEntries(int type);
    void RegisterFactory(const GDsSerializableFactory& other, bool merge);
    void UnregisterFactory(const GDsSerializableFactory& other);
    bool HasEntry(int key) const { return m_entries.contains(key); }

    // Null, with a report, for an unknown key or a bad body. The stream's error is taken.
    std::unique_ptr<GDsMsg> Construct(int key, GUtStream* stream);
    // The same without allocating: the result is the entry's prototype, which the next such call overwrites.
    GDsMsg* ConstructInPrototype(int key, GUtStream* stream);
    std::unique_ptr<GDsMsg> CloneMsg(const GDsMsg& msg) const;
    // The first token is the command word, and the others are the body.
    std::unique_ptr<GDsMsg> ConstructFromCmdLine(GUtStringStream& stream);
    void ListEntries(GUtStringStream& stream) const;

private:
    struct Range {
        int min = 0;
        int max = 0;

        void Check(const char* what, int value) const;
    };

    GDsSerializableFactoryEntry* FindOrReport(int key);

    std::map<int, EntryPtr> m_entries;
    Range m_types;
    Range m_ids;
};
