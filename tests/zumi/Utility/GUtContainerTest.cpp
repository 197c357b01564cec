#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtSafeIterator.h"
#include "zumi/Utility/GUtSafeList.h"
#include "zumi/Utility/GUtSafeMapIDAllocator.h"
#include "zumi/Utility/GUtSafePtrList.h"
#include "zumi/Utility/GUtSingleton.h"

namespace {

struct Item {
    explicit Item(int id = 0) : id(id) { ++alive; }
    ~Item() {
        --alive;
        if (onDelete) onDelete();
    }

    static inline int alive = 0;
    int id;
    std::function<void()> onDelete;
};

using Map = GUtSafePtrMap<int, Item>;
using Ids = std::vector<int>;

void Fill(Map& map, int count) {
    for (int id = count; id >= 1; --id) map.Insert(id, std::make_unique<Item>(id));
}

TEST(GUtSafePtrMap, DeletesOnlyWhatItOwnsAndNoLongerHolds) {
    test::LogCapture log;
    Map owner(kOwnsElements);
    Fill(owner, 2);
    owner.Insert(1, std::make_unique<Item>(7));
    EXPECT_TRUE(log.Contains("duplicated key"));
    owner.Insert(1, owner.Find(1));
    EXPECT_EQ(owner.Find(1)->id, 7);
    EXPECT_EQ(Item::alive, 2);

    Map borrower(kBorrowsElements);
    borrower.Insert(1, owner.Find(1));
    borrower.Insert(1, owner.Find(2));
    EXPECT_TRUE(borrower.Remove(1));
    const std::unique_ptr<Item> taken(owner.Take(2));
    EXPECT_EQ(Item::alive, 2);
    EXPECT_TRUE(owner.Remove(1));
    EXPECT_FALSE(owner.Remove(1));
    EXPECT_EQ(Item::alive, 1);
}

TEST(GUtSafePtrMap, DestructorsMayRemoveElements) {
    Map map(kOwnsElements);
    Fill(map, 3);
    map.Find(1)->onDelete = [&] { EXPECT_TRUE(!map.Remove(1) && map.Remove(2)); };
    map.Clear();
    EXPECT_EQ(Item::alive, 0);
}

TEST(GUtSafePtrMap, WalksSurviveRemovals) {
    Map map(kOwnsElements);
    Ids seen;
    const auto visit = [&](int id) {
        seen.push_back(id);
        map.Remove(id);
        map.Remove(id + 1);
    };
    Fill(map, 5);
    GUtSafeIterator walk(&map);
    for (Item* item = walk.Begin(); item; item = walk.Next()) visit(item->id);
    Fill(map, 5);
    for (Item* item : map) visit(item->id);
    EXPECT_EQ(seen, (Ids{1, 3, 5, 1, 3, 5}));

    auto doomed = std::make_unique<Map>(kOwnsElements);
    Fill(*doomed, 3);
    for ([[maybe_unused]] Item* item : *doomed) doomed.reset();
}

TEST(GUtSafePtrMap, HasFourCursorsThatRestartAfterOneNull) {
    test::LogCapture log;
    Map map(kOwnsElements);
    int slot = 0;
    for (int expected : {0, 1, 2, 3, kNoCursor}) {
        EXPECT_EQ(map.BeginIterate(slot), nullptr);
        EXPECT_EQ(slot, expected);
    }
    EXPECT_TRUE(log.Contains("Assertion failed"));
    EXPECT_TRUE(map.EndIteration(2));
    EXPECT_FALSE(map.EndIteration(2));

    Fill(map, 1);
    EXPECT_EQ(map.BeginIterate(slot)->id, 1);
    EXPECT_EQ(slot, 2);
    int key = 0;
    EXPECT_TRUE(map.GetCurrentKey(key, slot) && key == 1);
    EXPECT_EQ(map.GetNext(slot, true), nullptr);
    EXPECT_FALSE(map.GetCurrentKey(key, slot));
    EXPECT_EQ(map.GetNext(slot)->id, 1);
    EXPECT_EQ(GUtSafeIterator<Map>(nullptr).Begin(), nullptr);
}

TEST(GUtSTLPtrList, RemovingStepsTheSingleCursor) {
    GUtSTLPtrList<Item> list(kOwnsElements);
    Item* const items[] = {new Item(1), new Item(2), new Item(3)};
    for (Item* item : items) list.Add(item);
    EXPECT_EQ(list.GetFirst(), items[0]);
    EXPECT_TRUE(list.Remove(items[1]));
    EXPECT_EQ(list.GetNext(), items[2]);
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(GUtSafeList, WalksValues) {
    GUtSafeList<int> list;
    for (int value : {4, 0, 6}) list.Add(value);
    GUtSafeIterator walk(&list);
    int value = 0;
    EXPECT_TRUE(walk.Begin(value) && value == 4);
    list.Remove(0);
    EXPECT_TRUE(walk.Next(value, false) && value == 6);
    EXPECT_FALSE(walk.Next(value, false));
}

TEST(GUtSafeMapIDAllocator, RotatesOverFreeIds) {
    Map map(kOwnsElements);
    GUtSafeMapIDAllocator<Item> allocator(&map, 1, 255, 0);
    EXPECT_EQ(allocator.Allocate(), 1);
    Fill(map, 3);
    EXPECT_EQ(allocator.Allocate(), 4);
    allocator.SetCursor(254);
    EXPECT_EQ(allocator.Allocate(), 255);
    EXPECT_EQ(allocator.Allocate(), 4);
    map.Clear();
    Fill(map, 255);
    EXPECT_EQ(allocator.Allocate(), 0);
}

TEST(GUtSingleton, EndsWithItsLastUser) {
    {
        const GUtSingleton<Item> outer;
        {
            const GUtSingleton<Item> inner;
            GUtSingleton<Item>::Instance().id = 5;
        }
        EXPECT_EQ(GUtSingleton<Item>::Instance().id, 5);
    }
    EXPECT_EQ(Item::alive, 0);
}

}  // namespace
