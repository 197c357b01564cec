#include <gmock/gmock.h>

#include "client/dialogs/CtUIDescPannel.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "devserver/services/ItemService.h"
#include "platform/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"

namespace X7::item {
namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

template <class Msg>
std::optional<Msg> Read(const Bytes& bytes) {
    GDsSerializableFactory factory;
    factory.Register<Msg>();
    const std::unique_ptr<GDsMsg> msg = test::FromWireBytes(bytes, factory);
    return msg ? std::optional(dynamic_cast<Msg&>(*msg)) : std::nullopt;
}

TEST(ItemMessages, RequestsAreRawFields) {
    SITEMMSG_MOVEITEM move;
    move.m_from = {1, 3};
    move.m_to = {2, 0x0107};
    EXPECT_EQ(test::WireBytes(move), (Bytes{0x0D, 0x02, 1, 3, 0, 2, 7, 1}));

    SITEMMSG_AWARDREQUEST award;
    award.m_place = {0, 12};
    award.m_strLeaveWord = "hi";
    EXPECT_EQ(test::WireBytes(award), (Bytes{0x06, 0x02, 0, 12, 0, 3, 0, 'h', 'i', 0}));

    SITEMMSG_REQUEST_ITEMCONTENT content;
    EXPECT_EQ(test::WireBytes(content), (Bytes{0x10, 0x02}));
}

TEST(ItemMessages, ResultBytesAreSigned) {
    const Bytes bytes = {0x09, 0x02, 200, 0, 5, 0, 0xBA, 0x0B, 0, 0, 255};
    auto result = Read<SITEMMSG_DROPITEMRESULT>(bytes);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->m_iResult, -56);
    EXPECT_EQ(result->m_place, (SlotAddress{0, 5}));
    EXPECT_EQ(result->m_uTID, 3002u);
    EXPECT_EQ(test::WireBytes(*result), bytes);
}

TEST(ItemMessages, AListThatPromisesMoreThanItHoldsIsDropped) {
    // clang-format off
    Bytes bytes = {0x02, 0x02, 0xFF, 1, 0, 0, 0, 1,        // key, first value, part, third value, count
                   0xBA, 0x0B, 0, 0, 5, 0, 0, 0, 7,        // template, count, a byte
                   1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 9, 0, 0};  // two empty texts, a number, slot, no extension
    // clang-format on
    const auto list = Read<SITEMMSG_ITEMLIST>(bytes);
    ASSERT_TRUE(list && list->m_items.size() == 1);
    EXPECT_EQ(list->m_wPartIndex, 1);
    EXPECT_EQ(list->m_items[0].m_iCount, 5);
    EXPECT_EQ(list->m_items[0].m_uSlot, 9);

    bytes[7] = 2;
    EXPECT_FALSE(Read<SITEMMSG_ITEMLIST>(bytes));
}

class PackageTest : public testing::Test {
protected:
    static constexpr uint32_t kFirstBagItem = 10;
    static constexpr uint32_t kSecondBagItem = 11;

    PackageTest() {
        for (const uint32_t tid : {kFirstBagItem, kSecondBagItem}) {
            ItemDetailInfo info;
            info.m_uTemplateID = tid;
            info.m_uBag = tid == kSecondBagItem;
            CtItemInfoManager::Instance().InsertItemInfo(info);
        }
        m_package.AddBag(0, "Item Bag", 8, 8, 2);
    }

    bool Store(uint16_t slot, int32_t count, uint32_t tid = kFirstBagItem) {
        ItemData item;
        item.m_uTemplateID = tid;
        item.m_iCount = count;
        item.m_uSlot = slot;
        return m_package.ImportItemData(item);
    }

    // "slot:count" for each record, by the slot that the record itself names.
    std::string Content() const {
        std::string text;
        for (const auto& [slot, item] : m_package.GetBag(0)->GetItems()) {
            EXPECT_EQ(slot, item.m_uSlot);
            text += std::to_string(slot) + ":" + std::to_string(item.m_iCount) + " ";
        }
        return text;
    }

    CtItemSystem m_system;
    CtPackage m_package{m_system};
};

TEST_F(PackageTest, TheSizeLimitsTheRecordsAndNotTheirSlots) {
    EXPECT_FALSE(Store(0, 1, kSecondBagItem));
    EXPECT_FALSE(Store(0, 1, 999));
    EXPECT_TRUE(Store(100, 1));
    EXPECT_TRUE(Store(1, 2));
    EXPECT_FALSE(Store(0, 3));
    EXPECT_TRUE(Store(1, INT32_MAX));
    EXPECT_EQ(Content(), "1:2147483647 100:1 ");
    EXPECT_EQ(m_package.GetItemAmountByTID(kFirstBagItem), INT32_MAX);
    EXPECT_EQ(m_package.FindItemByTID(kFirstBagItem)->m_uSlot, 1);

    const CtBag* first = m_package.GetBag(0);
    for (int32_t index = 1; index < 40; ++index) m_package.AddBag(index, "Item Bag", 2, 3, CtBag::kWholeGrid);
    EXPECT_EQ(m_package.GetBag(0), first);
    EXPECT_TRUE(Store(0, 1, kSecondBagItem));
    EXPECT_EQ(m_package.GetFreeSlotCount(1), 5);
    EXPECT_EQ(m_package.GetFreeSlotCount(40), -1);
    EXPECT_EQ(m_package.GetTotalUsedSlotCount(), 3);
}

TEST_F(PackageTest, MovesSwapAndNeverMerge) {
    const test::LogCapture log;
    Store(3, 30);
    Store(7, 70);
    m_package.OnRecvMoveItem(0, 3, 0, 7);
    EXPECT_EQ(Content(), "3:70 7:30 ");
    m_package.OnRecvMoveItem(0, 3, 0, 9);
    m_package.OnRecvMoveItem(0, 7, 0, 7);
    m_package.OnRecvMoveItem(5, 7, 5, 0);
    m_package.OnRecvMoveItem(0, 3, 0, 7);
    EXPECT_EQ(Content(), "7:30 9:70 ");
    EXPECT_TRUE(log.Contains("find Src item obj form slotindex<3> failed"));
}

TEST_F(PackageTest, ARequestThatCannotBeSentIsFalse) {
    EXPECT_FALSE(m_system.MoveItem(0, 0, 0, 1));
    EXPECT_FALSE(m_system.UseItem(0, 0));
    EXPECT_EQ(m_system.GetPackage(), nullptr);
}

TEST(ItemDescription, EmptyPiecesCountTowardsTheTwenty) {
    EXPECT_THAT(SplitDescription("a[CRLF][CRLF]b[CRLF]"), ElementsAre("a", "b"));
    std::string text = "[CRLF]";
    for (int piece = 0; piece < 25; ++piece) text += "x[CRLF]";
    EXPECT_EQ(SplitDescription(text).size(), 19u);
    // The second byte of this character is '['.
    EXPECT_EQ(SplitDescription("\x81[CRLF]b").size(), 1u);
    EXPECT_EQ(CtUIDescPannel::CountCharacters("[FF0000]ab玫瑰"_gbk), 4u);
}

TEST(ItemService, GivesAndTakesAllOrNothing) {
    constexpr uint32_t kRuby = 4001;
    devserver::DevServer server;
    auto& items = server.Get<devserver::ItemService>();
    const devserver::Account& bob = *server.GetAccounts().FindByAccount("bob");

    // The starter bag has 6 rubies in slot 8, and 34 free slots.
    EXPECT_FALSE(items.Give(bob, kRuby, 93 + 34 * 99 + 1));
    EXPECT_FALSE(items.Give(bob, kRuby, -1));
    EXPECT_FALSE(items.Take(bob, kRuby, 7));
    EXPECT_TRUE(items.Give(bob, kRuby, 100));
    EXPECT_EQ(items.GetSlot(bob, 8).count, 99);
    EXPECT_EQ(items.GetSlot(bob, 14).count, 7);
    EXPECT_TRUE(items.Take(bob, kRuby, 101));
    EXPECT_EQ(items.GetSlot(bob, 8), devserver::ItemStack{});
    EXPECT_EQ(items.Count(bob, kRuby), 5);
}

}  // namespace
}  // namespace X7::item
