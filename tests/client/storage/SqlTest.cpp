#include <numeric>

#include <gmock/gmock.h>

#include "client/app/sql/SqlDatabase.h"
#include "client/app/sql/SqlText.h"

using testing::StrEq;
using testing::ThrowsMessage;

#define EXPECT_SQL_ERROR(expression, message) \
    EXPECT_THAT([&] { expression; }, ThrowsMessage<SqlException>(StrEq(message)))

TEST(Sql, ReadsBackWhatWasBound) {
    SqlDatabase db;
    db.Open("test.db");
    db.ExecuteOrThrow("create table t(Name, Amount, Data)");
    SqlStatement insert = db.Prepare("insert into t values(?,?,?)");
    const uint8_t blob[] = {0, 1};
    EXPECT_EQ(insert.With("\x81\\'", 2.5, std::span<const uint8_t>(blob)).Execute(), 1);
    insert.BindNull(2);
    insert.Execute();

    SqlQuery row = db.Query("select * from t");
    EXPECT_STREQ(row.ColumnText("Name"), "\x81\\'");
    EXPECT_EQ(row.ColumnDouble(1), 2.5);
    EXPECT_THAT(row.ColumnBlob("Data"), testing::ElementsAre(0, 1));
    row.Advance();
    EXPECT_EQ(row.ColumnInt("Amount", 7), 7);

    SqlTable table = db.QueryTable("select Amount from t");
    EXPECT_EQ(table.CellInt("Amount"), 2);
    table.SelectRow(1);
    EXPECT_TRUE(table.CellIsNull(0));
    EXPECT_EQ(db.QueryScalar("select null"), 0);
    EXPECT_FALSE(db.HasTable("x' or '1'='1" + std::string(200, ' ')));
}

TEST(Sql, NamesItsErrors) {
    SqlDatabase db;
    EXPECT_SQL_ERROR(db.Open("missing/test.db"), "SQLITE_CANTOPEN[14]: unable to open database file");
    EXPECT_SQL_ERROR(db.Query("select 1"), "SQL_WRAPPER_ERROR[1000]: Database not open");
    db.Open("test.db");
    EXPECT_SQL_ERROR(db.Query("nonsense"), "SQLITE_ERROR[1]: ");
    EXPECT_SQL_ERROR(db.Query("select 1 as A").ColumnInt("a"), "SQL_WRAPPER_ERROR[1000]: Invalid field name requested");
    EXPECT_SQL_ERROR(db.QueryTable("select 1").CellText(1), "SQL_WRAPPER_ERROR[1000]: Invalid field index requested");
    EXPECT_SQL_ERROR(db.QueryScalar("select 1 where 0"), "SQL_WRAPPER_ERROR[1000]: Invalid scalar query");
    EXPECT_SQL_ERROR(db.Prepare("select 1").Bind(1, 1), "SQLITE_RANGE[25]: Error binding int param");
    EXPECT_EQ(db.Execute("nonsense"), 0);
    EXPECT_TRUE(db.LastExecuteFailed());
}

TEST(Sql, EncodesBinaryAsQuotableText) {
    SqlBlobText blob;
    EXPECT_EQ(blob.GetEncoded(), "x");
    blob.SetBinary(std::vector<uint8_t>{0, 1, 39});
    EXPECT_EQ(blob.GetEncoded(), "\x02\xFE\xFF\x25");

    std::vector<uint8_t> all(256);
    std::iota(all.begin(), all.end(), 0);
    blob.SetBinary(all);
    EXPECT_EQ(blob.GetEncoded().find_first_of(std::string("'\0", 2)), std::string::npos);
    EXPECT_THAT(blob.GetBinary(), testing::ElementsAreArray(all));

    for (const char* bad : {"", "a\x01", "a\x01\x04"}) EXPECT_EQ(DecodeBinaryText(bad, all), -1);
    EXPECT_STREQ(SqlFormatBuffer().Format("'%q'", "it's"), "'it''s'");
}
