#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtStringTableLoader.h"
#include "zumi/Utility/GUtTable.h"

namespace {

std::string Join(std::span<const GUtString> cells) {
    std::string text;
    for (const GUtString& cell : cells) text += cell.Str() + '|';
    return text;
}

struct Entry : GUtTableEntry {
    void ReadRow(std::span<const GUtString> cells, int firstColumn) override {
        text = Join(cells.subspan(firstColumn));
    }
    std::string text;
};

struct Loader : GUtTableLoader {
    std::unique_ptr<GUtTableEntry> CreateEntry() override { return std::make_unique<Entry>(); }

    std::string Describe() const {
        std::string all;
        for (GUtTableEntry* entry : GetEntries()) {
            all += std::to_string(entry->EntryID()) + '=' + static_cast<Entry*>(entry)->text;
        }
        return all;
    }
};

TEST(GUtTable, Grammar) {
    const struct {
        const char *afterDimension, *cells, *error;
    } cases[] = {
        {"1,3 RawData: ,,c", "||c|", nullptr},
        {"1,3 RawData: a, Table: 1 Dimension: 1,1 RawData: z", "a|||", nullptr},
        {"1,3 RawData: a,\"#\",\":\"", "a|#|:|", nullptr},
        {"1,2 RawData: a,\"Table:\"", "a|Table:|", nullptr},
        {"1,2 RawData: a Table: 1", "", "size mismatch with dimension!(tID=0,i=1). (file: t.tab, Line:2)"},
        {"1,1 RawData: a,b", "", "size mismatch"},
        {"1,2 RawData: a b", "", "Rawdata format error!"},
        {"1,2 RawData: a,b:c", "", "Find colon at the tail"},
        {"1,2 RawData: a,\",\"", "", "Find comma token"},
        {"1,2 RawData: a,\"\x95\"", "", "Can't find second quote"},
        {"1,1 RawData: a Table: 0", "a|", "TableID duplicated(tID=0)"},
        {"2,1 RawData: a", "", "Diamension format error"},
        {"2,1,0 RawData: a", "", "invalid number"},
        {"2,65536,65536 RawData: a,", "", "invalid number"},
        {"2,4000,4000 RawData: a,", "", "size mismatch"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.afterDimension);
        test::LogCapture log;
        platform::WriteFile("t.tab", std::string("stray text table: 0\nDIMENSION: ") + expected.afterDimension);
        GUtTable file;
        EXPECT_EQ(file.Load("t"), !expected.error);
        EXPECT_EQ(file.GetTable(0) ? Join(file.GetTable(0)->GetCells()) : "", expected.cells);
        EXPECT_TRUE(!expected.error || log.Contains(expected.error));
    }
}

TEST(GUtTable, TextAndBinaryGiveTheSameEntries) {
    platform::WriteFile("items.tab",
                        "# 物品\r\nTable: 0\r\nDimension: 2,3,3\r\nRawData:\r\n"
                        "7,\t\"金币, 银币\",, # 注\r\n2,,\"a\r\nb\",\r\n7,repeated,id\r\n"_gbk);
    const std::string expected = "2=|a\nb|7=金币, 银币||"_gbk;
    Loader loader;
    ASSERT_TRUE(loader.LoadTable("items", 0));
    EXPECT_EQ(loader.Describe(), expected);

    GUtTable file;
    ASSERT_TRUE(file.Load("items") && file.Save("items.tab", true));
    platform::WriteFile("items.tab", "");
    ASSERT_TRUE(loader.LoadTable("items", 0));
    EXPECT_EQ(loader.Describe(), expected);

    GUtStringTableLoader strings(5);
    ASSERT_TRUE(strings.LoadTable(file, 0));
    EXPECT_EQ(*strings.GetString(2, 1), "repeated");
    EXPECT_EQ(strings.GetString(2, 3), nullptr);
}

TEST(GUtTable, SavesOnlyTextThatReadsBack) {
    GUtTable file;
    file.AddTable(std::make_unique<GUtTableListData>(4, std::vector{2, 2}, std::vector<GUtString>{"a", "b", "c"}));
    ASSERT_TRUE(file.Save("t", false));
    for (const char* cell : {"\"", ",", "\x95"}) {
        file.GetTable(0)->SetCell(0, cell);
        EXPECT_FALSE(file.Save("t", false));
    }
    const std::string lineBreak = "\n" + std::string(11, ' ');
    EXPECT_EQ(platform::ReadFile("t.tab"), "Table: 4\n   Dimension: 2,2,2\n   RawData: \"a\",\"b\"" + lineBreak +
                                               ",\"c\",\"\"" + lineBreak + lineBreak + "\n\n");
}

TEST(GUtTable, DistrustsBinaryCounts) {
    const auto loads = [](std::vector<int32_t> words) {
        GUtFile("t.btb", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE | GUtFile::MODE_COMPRESS)
            .Write(words.data(), words.size() * sizeof(int32_t));
        return GUtTable().Load("t");
    };
    EXPECT_TRUE(loads({1, 0, 1, 1, 0}));
    EXPECT_FALSE(loads({INT32_MAX, 0, 1, 1, 0}));
    EXPECT_FALSE(loads({1, 0, INT32_MAX, 1, 0}));
    EXPECT_FALSE(loads({1, 0, 1, 16000000, 0}));
    EXPECT_FALSE(loads({1, 0, 2, -1, -1, 0}));
    EXPECT_FALSE(loads({1, 0, 1, 1, -1}));
}

TEST(GUtTableLoader, ReportsTablesThatItCouldNotLoad) {
    test::LogCapture log;
    platform::WriteFile("t.tab", "Table: 0 Dimension: 1,1 RawData: a Table: 1 Dimension: 2,1,2 RawData: 5,b");
    Loader flat, rows;
    EXPECT_FALSE(flat.LoadTable("t", 0) || flat.LoadTable("t", 2) || log.Contains("ok."));
    GUtTableLoader::BatchItem items[] = {{0, &flat}, {1, &rows}};
    EXPECT_FALSE(GUtTableLoader::BatchLoadTable("t", items));
    EXPECT_TRUE(!items[0].loaded && items[1].loaded);
    EXPECT_EQ(rows.Describe(), "5=b|");
}

}  // namespace
