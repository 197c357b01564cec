#include <optional>

#include <gtest/gtest.h>

#include "tests/engine/script/Sample.h"
#include "tests/support/ScriptChecks.h"

namespace {

using test::ExpectRaises;
using test::ExpectRuns;
using test::ExpectTrue;
using X7::CLuaValue;

class BindingTest : public testing::Test {
protected:
    BindingTest() {
        tolua_sample_open(lua.GetLuaState());
        tolua_extension_open(lua.GetLuaState());
        wheel->id = 5;
        gShape = &*wheel;
        lua.SetGlobal("pointer", &*wheel);
        ExpectRuns(lua, "shape = gShape");
    }

    X7::CLuaState lua;
    // A new wheel takes the address of the old one.
    std::optional<Wheel> wheel{std::in_place};
};

TEST_F(BindingTest, ADeletedObjectRaisesHoweverTheScriptGotIt) {
    Shape other;
    lua.SetGlobal("other", CLuaValue::Object(&other, "Shape"));
    ExpectRuns(lua, "cast = tolua.cast(pointer, 'Circle'); member = shape.center; copy = shape:GetCenter()");
    wheel.reset();

    for (const char* use : {"shape:GetId()", "cast:GetId()", "tolua.cast(pointer, 'Shape'):GetId()",
                            "tolua.cast(shape, 'Circle'):GetId()", "Shape.GetId(nil)"}) {
        ExpectRaises(lua, use, "invalid 'self' in function 'GetId'");
    }
    ExpectRaises(lua, "cast.radius = 1", "invalid 'self' in accessing variable 'radius'");
    ExpectRaises(lua, "return member.x", "invalid 'self' in accessing variable 'x'");
    ExpectRaises(lua, "shape:Join(('long'):rep(99), '')", "invalid 'self' in function 'Join'");
    ExpectRaises(lua, "other:SetPartner(shape)", "error in function 'SetPartner'.\n     argument #2 is a deleted");
    ExpectRaises(lua, "other:SetCenter(member)", "error in function 'SetCenter'.");
    ExpectRaises(lua, "IdOf(shape)", "error in function 'IdOf'.");
    ExpectTrue(lua, {"copy.x == 0"});
}

TEST_F(BindingTest, ANewObjectAtTheSameAddressDoesNotReviveTheOldOne) {
    wheel.emplace().id = 6;
    ExpectTrue(lua, {"gShape:GetId() == 6", "gShape ~= shape"});
    ExpectRaises(lua, "shape:GetId()", "invalid 'self'");
    ExpectRaises(lua, "tolua.cast(pointer, 'Shape'):GetId()", "invalid 'self'");
}

TEST_F(BindingTest, ManyDeadPointersDoNotDisturbALivingOne) {
    for (int round = 0; round < 3; ++round) {
        std::vector<Shape> shapes(300);
        for (Shape& shape : shapes) lua.SetGlobal("last", &shape);
        if (round == 0) ExpectRuns(lua, "first = last");
    }
    ExpectTrue(lua, {"tolua.cast(pointer, 'Shape'):GetId() == 5"});
    ExpectRaises(lua, "tolua.cast(first, 'Shape'):GetId()", "invalid 'self'");
}

TEST_F(BindingTest, ARecordEndsWithItsOwner) {
    lua.SetGlobal("record", CLuaValue::PartOf(*wheel, &wheel->center));
    ExpectRuns(lua, "point = tolua.cast(record, 'Point'); point.x = 4");
    EXPECT_EQ(wheel->center.x, 4);
    wheel.reset();
    ExpectRaises(lua, "point.x = 5", "invalid 'self'");
}

TEST_F(BindingTest, AnObjectKeepsItsIdentityAndItsMostSpecialType) {
    ExpectRuns(lua,
               "shape.note = 'mine'; asWheel = tolua.cast(pointer, 'Wheel'); asCircle = tolua.cast(shape, 'Circle')");
    ExpectTrue(lua, {"rawequal(shape, asWheel)", "rawequal(gShape, shape)", "gShape.note == 'mine'",
                     "tolua.type(gShape) == 'Wheel'", "asWheel.spokes == 12", "tolua.type(asCircle) == 'Circle'",
                     "asCircle.radius == 2", "rawequal(asCircle, tolua.cast(pointer, 'Circle'))"});
}

TEST_F(BindingTest, CastsAreCheckedAndMoveTheAddress) {
    PriceRow row;
    gRow = &row;
    ExpectTrue(lua, {"tolua.cast(pointer, 'Shape'):GetId() == 5", "IdOf(tolua.cast(pointer, 'Circle')) == 5",
                     "tolua.cast(pointer, 'Point') == nil", "tolua.cast(pointer, 'Nothing') == nil",
                     "tolua.cast(nil, 'Shape') == nil", "tolua.cast(io.stdout, 'Shape') == nil",
                     "tolua.cast(gRow, 'PriceRow').price == 30", "tolua.cast(gRow, 'StockRow') == nil",
                     "FindPriceRow().rowId == 7"});
    StockRow stock;
    gRow = &stock;
    ExpectTrue(lua, {"FindPriceRow() == nil"});
    EXPECT_EQ(lua.GetGlobal("shape").GetPointer<Wheel>(), &*wheel);
    EXPECT_EQ(lua.GetGlobal("pointer").GetPointer<Shape>(), &*wheel);
    EXPECT_EQ(lua.GetGlobal("pointer").GetPointer<Row>(), nullptr);
}

TEST_F(BindingTest, ScriptValuesAreDeletedOnceAndNotTooEarly) {
    const int before = Point::living;
    ExpectRuns(lua, R"(
        sum = Point(1) + Point:new(2) + Point:new_local(4)
        tip = Segment().tip
        assert(tolua.type(tolua.cast(shape, 'Wheel'):GetTread()) == 'Tread')
        collectgarbage()
        tip.x = 3
        assert(sum.x == 7 and tip.x == 3))");
    EXPECT_EQ(Point::living, before + 2);
    ExpectRuns(lua, "sum:delete(); Point.__gc(tip); Point.__gc(tip); shape.center:delete()");
    EXPECT_EQ(Point::living, before);
    ExpectRaises(lua, "sum:delete()", "invalid 'self'");
}

TEST_F(BindingTest, ConvertsArguments) {
    ExpectRuns(lua, R"(
        for given, stored in pairs{[-2.9] = -2, ["12"] = 12, [0xFFFFFFFF] = -1, [2^32 + 3] = 3} do
            shape.id = given
            assert(shape.id == stored, given)
        end
        shape.id, shape.key, shape.center.x = 0/0, 65537, 1e300
        shape:SetPartner(shape)
        assert(shape:GetPartner() == shape)
        shape:SetPartner(nil))");
    ExpectTrue(lua, {"shape.id == 0", "shape.key == 1", "shape.center.x < 1/0", "shape:GetPartner() == nil",
                     "shape:Join(nil, nil) == ''", "shape:Join(1, 'b') == '1b'", "shape:IsNull(nil)",
                     "shape:IsNull(nil, nil)", "not shape:IsNull('')", "select(2, shape:Advance(4)) == 5"});
}

TEST_F(BindingTest, BadCallsRaiseLuaErrors) {
    ExpectRaises(lua, "shape:SetCenter(nil)", "error in function 'SetCenter'.");
    ExpectRaises(lua, "shape:SetCenter(shape)", "argument #2 is 'Shape'; 'const Point' expected.");
    ExpectRaises(lua, "shape:GetId(1)", "error in function 'GetId'.");
    ExpectRaises(lua, "Shape.GetId(pointer)", "error in function 'GetId'.");
    ExpectRaises(lua, "gShape = 3", "invalid type in variable assignment.");
    ExpectRaises(lua, "shape:Throw()", ":1: native call failed: out of chalk");
    ExpectRaises(lua, "Circle['.get'].radius(Point())", "invalid 'self'");

    lua.SetGlobal("gone", CLuaValue::Object(std::make_unique<Shape>().get(), "Shape"));
    test::AbuseBindings(lua, "shape, gone, Point(), Segment()");
}

}  // namespace
