#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtLList.h"

namespace {

// Sorted by its key; saved as its key, then its tag.
struct Node : GUtListData {
    Node(int key, char tag) : key(key), tag(tag) { SetData(&this->key); }

    static size_t Put(uint8_t* buffer, int byte) {
        if (buffer) *buffer = byte;
        return 1;
    }
    void SaveCreateInfo(platform::File& file) override { file.Write(&key, sizeof key); }
    void SaveData(platform::File& file) override { file.Write(&tag, 1); }
    void LoadData(platform::File& file) override { file.Read(&tag, 1); }
    size_t SaveCreateInfoToBuffer(uint8_t* buffer) override { return Put(buffer, key); }
    size_t SaveDataToBuffer(uint8_t* buffer) override { return Put(buffer, tag); }
    size_t LoadDataFromBuffer(std::span<const uint8_t> buffer) override {
        tag = buffer[0];
        return 1;
    }

    int key;
    char tag;
};

std::string Tags(const GUtLList& list) {
    std::string tags;
    for (int index = 0; index < list.GetCount(); ++index) tags += static_cast<Node*>(list.GetAt(index))->tag;
    return tags;
}

TEST(GUtLList, EditsKeepOrderAndCursor) {
    GUtLList list;
    auto chain = std::make_unique<Node>(2, 'b');
    chain->SetNext(std::make_unique<Node>(1, 'c'));
    list.AppendChain(std::move(chain));
    list.GetFirst();
    list.InsertAt(-5, std::make_unique<Node>(2, 'a'));
    list.InsertAt(50, std::make_unique<Node>(1, 'd'));
    EXPECT_EQ(Tags(list), "abcd");
    EXPECT_EQ(list.GetNext(), list.GetAt(2));

    list.Sort(GUtCompare<int>);
    EXPECT_EQ(Tags(list), "cdab");
    const int key = 2;
    EXPECT_EQ(list.FindFirst(&key, GUtCompare<int>), list.GetAt(2));
    EXPECT_FALSE(list.DeleteList(3, 2));
    EXPECT_TRUE(list.DeleteList(1, 2));
    EXPECT_EQ(Tags(list), "cb");
    EXPECT_EQ(list.GetNext(), list.GetAt(1));
}

TEST(GUtLList, SavesInTwoPassesAndDistrustsTheCount) {
    GUtLList list;
    list.Append(std::make_unique<Node>(7, 'a'));
    list.Append(std::make_unique<Node>(8, 'b'));
    std::vector<uint8_t> bytes(list.SaveToBuffer(nullptr));
    list.SaveToBuffer(bytes.data());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 0, 0, 0, 7, 8, 'a', 'b'}));

    const auto create = [](std::span<const uint8_t> buffer, size_t& consumed) {
        consumed = 1;
        return std::make_unique<Node>(buffer[0], '?');
    };
    EXPECT_EQ(list.LoadFromBuffer(create, bytes), 8u);
    bytes[3] = 0x7F;
    EXPECT_EQ(list.LoadFromBuffer(create, bytes), 8u);
    EXPECT_EQ(Tags(list), "abab????");
}

TEST(GUtLList, SurvivesAFile) {
    GUtLList saved, loaded;
    saved.Append(std::make_unique<Node>(7, 'a'));
    saved.Append(std::make_unique<Node>(8, 'b'));
    platform::File file("list", platform::File::Mode::Write);
    ASSERT_TRUE(saved.SaveToFile(file) && file.Seek(0));
    const auto create = [](platform::File& source) {
        int key = 0;
        source.Read(&key, sizeof key);
        return std::make_unique<Node>(key, '?');
    };
    EXPECT_TRUE(loaded.LoadFromFile(create, file));
    EXPECT_EQ(Tags(loaded), "ab");
}

}  // namespace
