#include <gtest/gtest.h>

#include "engine/basic/Array.h"
#include "engine/basic/Delegate.h"
#include "engine/basic/PointerHash.h"

using namespace X7;

namespace {

struct Named : GUtWeakTarget {
    explicit Named(String name) : m_strName(std::move(name)) {}
    const String& GetName() const { return m_strName; }
    size_t LengthPlus(size_t more) const { return m_strName.GetLength() + more; }

    String m_strName;
};

TEST(Array, DestroysWhatItRemovesAndAddsFreshElements) {
    const auto shared = std::make_shared<int>();
    Array<std::shared_ptr<int>> array{shared, shared, shared};
    EXPECT_FALSE(array.RemoveAt(3));
    EXPECT_TRUE(array.RemoveAt(0));
    array.RemoveLast();
    EXPECT_EQ(shared.use_count(), 2);
    array.Clear();
    EXPECT_EQ(array.Add(), nullptr);
}

TEST(ResourceArray, FindsByNameAndHandsOver) {
    ResourceArray<Named> resources;
    const GUtWeak<Named> box = resources.FindOrCreate("Box");
    EXPECT_EQ(resources.FindOrCreate("BOX"), box.Get());
    auto removed = resources.Remove(box);
    EXPECT_TRUE(box);
    EXPECT_EQ(resources.Find("Box"), nullptr);
    resources.Add(std::move(removed));
    resources.DeleteAll();
    EXPECT_FALSE(box);
}

TEST(PointerHash, KeepsNamesWithOneHashApart) {
    ASSERT_EQ(StringHash("Item1"), StringHash("ItemQ"));
    PointerHash<int> table;
    int& first = table.Insert("Item1") = 1;
    table.Insert("ItemQ") = 2;
    for (int i = 0; i < 1000; ++i) table.Insert(String::Formatted("Slot%d", i)) = i;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(table.Insert(String::Formatted("slot%d", i)), i);
    EXPECT_EQ(table.Find("ITEM1"), &first);
    EXPECT_TRUE(table.Remove("item1"));
    EXPECT_EQ(table.Find("Item1"), nullptr);
    EXPECT_EQ(table.begin()->second, 2);
}

TEST(Delegate, EmptiesWithItsOwner) {
    auto owner = std::make_unique<Named>("abc");
    const Delegate<size_t(size_t)> delegate{owner.get(), &Named::LengthPlus};
    EXPECT_EQ(delegate(1), 4u);
    owner.reset();
    EXPECT_FALSE(delegate);
    EXPECT_EQ(delegate(1), 0u);
}

TEST(Delegate, MayDestroyItselfAndItsOwnerWhileRunning) {
    auto owner = std::make_unique<Named>("");
    auto delegate = std::make_unique<Delegate<size_t()>>();
    delegate->Bind(owner.get(), [&, captured = std::string(100, 'x')] {
        delegate.reset();
        owner.reset();
        return captured.rfind('x');
    });
    EXPECT_EQ((*delegate)(), 99u);
}

}  // namespace
