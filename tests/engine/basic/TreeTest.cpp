#include <gtest/gtest.h>

#include "engine/basic/ByteBuffer.h"
#include "engine/basic/TreeNode.h"
#include "engine/basic/ValueText.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

using namespace X7;
using namespace std::string_view_literals;
using Type = TreeValue::Type;

namespace {

// The tree on one line: name=value{children}, with '|' for the line breaks of an array.
std::string Outline(const TreeNode& node) {
    String text = node.GetName();
    if (node.GetValue().HasValue()) node.GetValue().WriteText(text += '=');
    for (const TreeNode& child : node.Children()) (text += &child == &node.GetChild(0) ? '{' : ',') += Outline(child);
    if (node.HasChildren()) text += '}';
    text.Replace("\n\t", "\n");
    text.Replace("\n", "|");
    return text.Str();
}

TreeNode SampleTree() {
    TreeNode root("Root");
    root.AddChild("Title", "游戏大厅"_gbk).AddChild("Url", "http://example.com/a?b={1}|~");
    root.GetChild(0).GetValue().MakeString() += "\x81\x7B\x81\x7D\x81\x5C";
    root.AddChild("Quote", "他说\"你好\"啊 }"_gbk);
    root.AddChildBool("On", true);
    root.AddChildInt("Count", -7);
    root.AddChildShort2("Size", {800, -600});
    root.AddChildFloat("Scale", 0.5f);
    root.AddChildFloat2("Anchor", {1, 2});
    root.AddChildFloat3("Position", Vector3f(1, 2, 3));
    root.AddChildFloat4("Rotation", Quaternion(1, 2, 3, 4));
    root.AddChildColor("Tint", {1, 2, 3, 250});
    root.AddChild("Lines").GetValue().MakeStringArray() = {"", " padded ", "12", "a//b}", "消息"_gbk};
    root.AddChild("One").GetValue().MakeStringArray() = {"x"};
    root.AddChild("Flags").GetValue().MakeBoolArray() = {true, false};
    root.AddChild("Large").GetValue().MakeUIntArray() = {4000000000, 1};
    root.AddChild("Colors").GetValue().MakeColorArray() = {Color4ub(0, 1, 2, 3)};
    return root;
}

TEST(TreeValue, InfersTypes) {
    const struct {
        const char* text;
        Type type;
        const char* printed;
    } cases[] = {
        {"", Type::None, ""},
        {"\"\"", Type::String, "\"\""},
        {"\"1\"", Type::String, "1"},
        {"tRUE", Type::Bool, "true"},
        {"12abc", Type::Int, "12"},
        {"4294967295", Type::Int, "-1"},
        {"0x1F", Type::Int, "0"},
        {"0xZZZZZZZZ", Type::Int, "0"},
        {"0xFF3300", Type::Float3, "1.000000 0.200000 0.000000"},
        {"0x0A0b0C0d", Type::Color, "0x0a0b0c0d"},
        {"1.5", Type::Float, "1.500000"},
        {"1.5.2", Type::String, "1.5.2"},
        {"info.png", Type::String, "info.png"},
        {"1 65538", Type::Short2, "1 2"},
        {"1.5 2", Type::Float2, "1.500000 2.000000"},
        {"1.5  2.5", Type::String, "1.5  2.5"},
        {"1 2 3 4", Type::Float4, "1.000000 2.000000 3.000000 4.000000"},
        {"0 5 0 north", Type::Float4, "0.000000 0.000000 0.000000 1.000000"},
        {"1 2 3 4 5", Type::UShort, "1"},
        {"1 2 3 4 x", Type::String, "1 2 3 4 x"},
    };
    for (const auto& sample : cases) {
        TreeValue value;
        EXPECT_EQ(TreeValue::InferFromText(sample.text, &value), sample.type) << sample.text;
        EXPECT_EQ(value.ToString().View(), sample.printed);
    }
}

TEST(TreeValue, GettersConvertOrLeaveTheOutputAlone) {
    TreeValue value;
    int32_t number = 9;
    Color4ub color;
    value.SetFloat3({1, 0.5f, -1});
    EXPECT_FALSE(value.GetInt(number));
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(value.GetColor4ub(color));
    EXPECT_EQ(color, Color4ub(255, 128, 0, 255));

    bool flag = false;
    value.SetFloat(0.25f);
    EXPECT_TRUE(value.GetBool(flag) && flag);
    EXPECT_TRUE(value.GetInt(number) && number == 0);

    EXPECT_FALSE(value.MakeIntArray().HasItems() || value.HasValue() || value.IsInt());
    value.MakeIntArray().Add(1);
    EXPECT_EQ(value.MakeIntArray().GetCount(), 1u);
}

TEST(ValueText, MatricesGoRowByRow) {
    Matrix43 matrix;
    EXPECT_FALSE(FromText("1 2 3 4 5 6 7 8 9 10 11", matrix));
    ASSERT_TRUE(FromText("1 2 3 4 5 6 7 8 9 10 11 12", matrix));
    EXPECT_EQ(matrix.GetTranslation(), Vector3f(4, 8, 12));
    EXPECT_TRUE(ToText(Matrix44(matrix)).EndsWithNoCase("12.000000 0.000000 0.000000 0.000000 1.000000"));
}

TEST(TreeText, WritesItsLayout) {
    TreeNode root("Root");
    root.GetValue().SetInt(1);
    root.AddChild("Name", "box");
    root.AddChild("");
    root.AddChild("Empty", "");
    Array<int32_t>& numbers = root.AddChild("Numbers").GetValue().MakeIntArray();
    for (int i = 0; i < 17; ++i) numbers.Add(i);
    root.AddChildFloat2("Size", {2, 3});
    root.AddChild("Child").AddChildBool("Flag", true);

    ASSERT_TRUE(root.SaveFile("tree.Txt"));
    EXPECT_EQ(platform::ReadFile("tree.Txt"),
              "//X7A\n\nRoot = 1\n{\n\tName = \"box\"\n\tEmpty\n\n"
              "\tNumbers = Int[]\n\t{\n\t\t0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n\t\t16\n\t}\n\n"
              "\tSize = 2.000000 3.000000\n\n\tChild\n\t{\n\t\tFlag = true\n\t}\n}\n");
}

TEST(TreeText, ReadsWhatPeopleWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"// note\nR{ A = 1 // one\r\n Two Words\n B = a//b\n}", "R{A=1,Two Words,B=\"a\"}"},
        {"R { // note\tA\n}", "R{A}"},
        {"R { P = 1 2\n{ C } D }", "R{P=1 2{C},D}"},
        {"R { A { B = \"x\" } C = \"}\" // \"y\"\n}", "R{A{B=\"x\"},C=\"}\"}"},
        {"R = \"a[] b\"", "R=\"a[] b\""},
        {"R { A = 5\" disk\n B = 2 }", "R{A=\"5\" disk\",B=2}"},
        {"R = ushort[] { 1 x // 7\n 65539 }", "R=UShort[]|{|1 0 3|}"},
        {"R = [] {\n 1 2\n\n bad\n}", "R=Short2[]|{|1 2|0 0|}"},
        {"R = Float4[] { bad }", "R=Float4[]|{|0.000000 0.000000 0.000000 1.000000|}"},
        // A bad child ends its own block only.
        {"R { A { B\n C = Int[] {} D } E }", "R{A{B},E}"},
    };
    for (const auto& [text, outline] : cases) {
        TreeNode root;
        EXPECT_TRUE(root.ParseText(text)) << text;
        EXPECT_EQ(Outline(root), outline);
    }
    for (const char* text : {"", "= 1", "R { A { }", "R = Int[] { }"}) EXPECT_FALSE(TreeNode().ParseText(text)) << text;
}

TEST(TreeBinary, WritesItsRecords) {
    TreeNode root("R");
    root.AddChildShort2("S", {1, -2});
    root.AddChild("");
    root.AddChild("A").GetValue().MakeStringArray() = {"ab", ""};
    root.AddChild("L", std::string(255, 'x'));
    ByteBuffer bytes;
    ASSERT_TRUE(root.WriteBinary(bytes));
    const std::string_view head =
        "\1R\0\3"
        "\1S\5\1\0\xFE\xFF\0"
        "\1A\x1B\4\0\0\0\2ab\0\0"
        "\1L\x0B\xFF\xFF\0\0\0"sv;
    EXPECT_EQ(bytes.View(), std::string(head) + std::string(255, 'x') + '\0');
}

TEST(TreeBinary, RefusesMalformedValues) {
    const auto parses = [](std::string_view record) { return TreeNode().Parse(record.data(), record.size(), true); };
    EXPECT_TRUE(parses("\1R\x1B\0\0\0\0\0"sv));
    EXPECT_TRUE(parses("\1R\xF4\2\0\0\0ab\0"sv));
    EXPECT_FALSE(parses("\1R\x12\3\0\0\0abc\0"sv));
    EXPECT_FALSE(parses("\1R\x12\xFC\xFF\xFF\xFF\0"sv));
    EXPECT_FALSE(parses("\1R\x0C\0\0\0\0\0"sv));
    EXPECT_FALSE(parses("\1R\x10\0\0\0\0\0"sv));
    EXPECT_FALSE(parses("\1R\0\xFF\xFF\xFF\xFF\xFF"sv));
}

TEST(TreeFile, BothFormsReloadEqual) {
    for (const char* name : {"scene.cs", "scene.bcs"}) {
        TreeNode loaded;
        ASSERT_TRUE(SampleTree().SaveFile(name));
        ASSERT_TRUE(loaded.LoadFile(name));
        EXPECT_EQ(Outline(loaded), Outline(SampleTree()));
        EXPECT_TRUE(loaded == SampleTree()) << name;
    }
    EXPECT_FALSE(SampleTree().SaveFile("/dev/full"));
    EXPECT_FALSE(TreeNode().SaveFile("unnamed.cs"));
}

TEST(TreeFile, EveryTruncatedBinaryFails) {
    ASSERT_TRUE(SampleTree().SaveFile("whole"));
    const std::string whole = platform::ReadFile("whole").value();
    EXPECT_EQ(whole.find("Root"), whole.npos);
    for (size_t size = 0; size < whole.size(); ++size) {
        platform::WriteFile("cut", whole.substr(0, size));
        EXPECT_FALSE(TreeNode().LoadFile("cut")) << size;
    }
}

TEST(TreeFile, NestingIsBounded) {
    const auto nested = [](unsigned levels, bool binary) {
        std::string data;
        for (unsigned i = 1; i < levels; ++i) data += binary ? "\1N\0\1"sv : "N{"sv;
        data += binary ? std::string("\1N\0\0"sv) : "N" + std::string(levels - 1, '}');
        return TreeNode().Parse(data.data(), data.size(), binary);
    };
    for (const bool binary : {false, true}) {
        EXPECT_TRUE(nested(TreeNode::kMaxDepth, binary));
        EXPECT_FALSE(nested(TreeNode::kMaxDepth + 1, binary));
    }
}

TEST(TreeFile, TakesTheFirstCandidateThatExists) {
    platform::CreateDirectories("a.x");
    TreeNode loaded;
    for (const char* name : {"a.cs", "a.x.cs", "a.bcs", "a.x.bcs"}) {
        ASSERT_TRUE(TreeNode(name).SaveFile(name));
        ASSERT_TRUE(loaded.LoadFile("a.x"));
        EXPECT_EQ(loaded.GetName(), name);
    }
    platform::WriteFile("a", "neither form");
    EXPECT_FALSE(loaded.LoadFile("a"));
    EXPECT_EQ(loaded.GetName(), "a.x.bcs");
}

}  // namespace
