#include "engine/basic/TreeNode.h"

#include "engine/basic/ByteBuffer.h"
#include "engine/basic/Path.h"
#include "engine/basic/Scramble.h"
#include "engine/basic/TreeSyntax.h"
#include "engine/basic/TreeTextReader.h"

namespace X7 {
namespace {

constexpr std::string_view kTextHeader = "//X7A";
// "X7B" and the end-of-file byte. It also seeds the scrambling of the body.
constexpr uint32_t kBinaryMagic = 0x1A423758;
constexpr uint32_t kScrambleKeyLength = 32;

std::optional<String> FindTreeFile(const String& name) {
    const String stem = RemoveExtension(name);
    for (const String& candidate : {name, name + ".bcs", stem + ".bcs", name + ".cs", stem + ".cs"}) {
        if (FileExists(candidate)) return candidate;
    }
    return std::nullopt;
}

void ScrambleBody(ByteBuffer& file) {
    ScrambleData(file.GetData() + sizeof kBinaryMagic, file.GetSize() - sizeof kBinaryMagic, kBinaryMagic,
                 kScrambleKeyLength);
}

bool ReadFileBytes(ByteBuffer& file, TreeNode& root) {
    ByteCursor cursor(file.View());
    if (uint32_t magic = 0; cursor.Read(magic) && magic == kBinaryMagic) {
        ScrambleBody(file);
        return root.ReadBinary(cursor);
    }
    return file.View().starts_with(kTextHeader) && root.ParseText(file.View().substr(kTextHeader.size()));
}

bool IsNamed(const std::unique_ptr<TreeNode>& node) {
    return node->GetName().IsNotEmpty();
}

}  // namespace

TreeNode::TreeNode(const TreeNode& other) : m_strName(other.m_strName), m_value(other.m_value) {
    m_aChildren.reserve(other.GetChildCount());
    for (const TreeNode& child : other.Children()) m_aChildren.push_back(std::make_unique<TreeNode>(child));
}

// By value, since the other may be one of this node's own descendants.
TreeNode& TreeNode::operator=(TreeNode other) {
    m_strName = std::move(other.m_strName);
    m_value = std::move(other.m_value);
    m_aChildren = std::move(other.m_aChildren);
    return *this;
}

bool TreeNode::operator==(const TreeNode& other) const {
    return m_strName == other.m_strName && m_value == other.m_value &&
           std::equal(m_aChildren.begin(), m_aChildren.end(), other.m_aChildren.begin(), other.m_aChildren.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

void TreeNode::Clear() {
    *this = TreeNode();
}

bool TreeNode::LoadFile(std::string_view name) {
    const std::optional<String> path = FindTreeFile(name);
    ByteBuffer file;
    return path && file.LoadFile(*path) && ReadFileBytes(file, *this);
}

bool TreeNode::LoadFromMemory(const void* data, size_t size) {
    ByteBuffer file;
    file.WriteBytes(data, size);
    return ReadFileBytes(file, *this);
}

bool TreeNode::SaveFile(std::string_view name) const {
    const String path = name;
    if (path.EndsWithNoCase(".cs") || path.EndsWithNoCase(".txt")) {
        String text = String(kTextHeader) + "\n\n";
        return WriteText(text) && text.SaveFile(path);
    }
    ByteBuffer file;
    file.Write(kBinaryMagic);
    if (!WriteBinary(file)) return false;
    ScrambleBody(file);
    return file.SaveFile(path);
}

bool TreeNode::Parse(const void* data, size_t size, bool binary) {
    ByteCursor cursor(data, size);
    return binary ? ReadBinary(cursor) : ParseText({static_cast<const char*>(data), size});
}

bool TreeNode::ParseText(std::string_view text) {
    return TreeTextReader(text).ReadRoot(*this);
}

bool TreeNode::WriteText(String& out, unsigned depth) const {
    if (m_strName.IsEmpty() || depth >= kMaxDepth) return false;
    syntax::Indent(out, depth);
    out += m_strName;
    if (m_value.HasValue()) m_value.WriteText(out += " = ", depth);
    out += '\n';
    if (!HasChildren()) return true;

    syntax::Indent(out, depth);
    out += "{\n";
    bool previousIsBig = false;
    for (const auto& child : m_aChildren) {
        if (!IsNamed(child)) continue;
        const bool isBig = child->HasChildren() || child->m_value.IsArray();
        if ((isBig || previousIsBig) && child != m_aChildren.front()) out += '\n';
        if (!child->WriteText(out, depth + 1)) return false;
        previousIsBig = isBig;
    }
    syntax::Indent(out, depth);
    out += "}\n";
    return true;
}

bool TreeNode::ReadBinary(ByteCursor& cursor, unsigned depth) {
    Clear();
    uint32_t childCount = 0;
    if (depth >= kMaxDepth || !cursor.ReadString(m_strName) || !m_value.ReadBinary(cursor) ||
        !cursor.ReadLength(childCount))
        return false;
    for (uint32_t i = 0; i < childCount; ++i) {
        if (AddChild({}).ReadBinary(cursor, depth + 1)) continue;
        RemoveLastChild();
        return false;
    }
    return true;
}

bool TreeNode::WriteBinary(ByteBuffer& out, unsigned depth) const {
    if (m_strName.IsEmpty() || depth >= kMaxDepth) return false;
    out.WriteString(m_strName);
    m_value.WriteBinary(out);
    out.WriteLength(std::count_if(m_aChildren.begin(), m_aChildren.end(), IsNamed));
    return std::all_of(m_aChildren.begin(), m_aChildren.end(),
                       [&](const auto& child) { return !IsNamed(child) || child->WriteBinary(out, depth + 1); });
}

}  // namespace X7
