// Moves a message's fields to or from a stream, so that a message lists them once:
//
//     bool Fields(GDsArchive& a) { return a.Int(m_iAmount, 32) && a.String(m_strNote) && a.List(m_items, 8); }
//
// Every operation answers false when its field fails, and a message with a failed field is discarded.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "zumi/Utility/GUtMemoryStream.h"

class GDsAddress;

class GDsArchive {
public:
    // Safe for a list whose items take at least a bit each, since reading stops where the data ends.
    static constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

    static GDsArchive Reader(GUtStream& stream) { return GDsArchive(stream, true); }
    static GDsArchive Writer(GUtStream& stream) { return GDsArchive(stream, false); }

    bool IsReading() const { return m_bReading; }
    GUtStream& GetStream() const { return m_stream; }

    // An integer or enumeration in 1 to 32 bits. Only a 32-bit field can carry a negative value.
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) bool Int(T& value, int bits) {
        static_assert(sizeof(T) <= sizeof(uint32_t), "use Int64");
        return Through<uint32_t>(value, [&](uint32_t& word) { return Word(word, bits); });
    }
    // The high half travels first. Only a 64-bit field can carry a negative value.
    template <std::integral T>
    bool Int64(T& value, int bits = 64) {
        return Through<int64_t>(value, [&](int64_t& word) { return LongWord(word, bits); });
    }
    bool Flag(bool& value) { return Int(value, 1); }
    bool Float(float& value, int bits = 32);
    bool String(GUtString& value);
    bool String(std::string& value);
    bool Address(GDsAddress& value);
    // An embedded stream with its size. One that was read stands at its start.
    bool Stream(GUtMemoryStream& value);
    // Anything with a Fields() of its own.
    template <class T>
    bool Record(T& value) {
        return value.Fields(*this);
    }

    // A count in `countBits`, then `item(element)` for each element of a vector, list or deque. A count above
    // `maxCount` fails.
    template <class Container, std::invocable<typename Container::value_type&> Item>
    bool List(Container& items, int countBits, Item item, size_t maxCount = kAnyCount) {
        auto count = static_cast<uint32_t>(items.size());
        return Int(count, countBits) && count <= maxCount && Items(items, count, item);
    }
    // The same for records.
    template <class Container>
    bool List(Container& items, int countBits, size_t maxCount = kAnyCount) {
        const auto record = [this](typename Container::value_type& element) { return Record(element); };
        return List(items, countBits, record, maxCount);
    }

    // The elements alone, for a list whose count travels elsewhere. The container grows only as elements really
    // arrive, so a false count costs nothing.
    template <class Container, class Item>
    bool Items(Container& items, size_t count, Item item) {
        if (!m_bReading) return items.size() == count && Each(items, item);
        items.clear();
        while (items.size() < count) {
            if (!item(items.emplace_back())) return false;
        }
        return true;
    }
    // Every element of an array whose length both sides know.
    template <class Range, class Item>
    bool Each(Range& items, Item item) {
        for (auto& element : items) {
            if (!item(element)) return false;
        }
        return true;
    }

private:
    GDsArchive(GUtStream& stream, bool reading) : m_stream(stream), m_bReading(reading) {}

    template <class Wire, class T, class Transfer>
    bool Through(T& value, Transfer transfer) {
        Wire word = m_bReading ? Wire{} : static_cast<Wire>(value);
        if (!transfer(word)) return false;
        if (m_bReading) value = static_cast<T>(word);
        return true;
    }
    // Integers in a memory stream are most of all traffic, so they take its inline path rather than a virtual call.
    [[gnu::always_inline]] bool Word(uint32_t& word, int bits) {
        if (m_stream.StreamType() != GUtStream::STREAM_MEMORY) [[unlikely]]
            return TextWord(word, bits);
        auto& stream = static_cast<GUtMemoryStream&>(m_stream);
        return m_bReading ? stream.ReadInt(reinterpret_cast<int32_t&>(word), bits) : stream.WriteInt(word, bits);
    }
    bool TextWord(uint32_t& word, int bits);
    bool LongWord(int64_t& word, int bits);

    GUtStream& m_stream;
    bool m_bReading;
};
