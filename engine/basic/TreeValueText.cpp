// A value's text form: type inference for scalars, and the array notation.
#include "engine/basic/TreeSyntax.h"
#include "engine/basic/TreeValue.h"
#include "engine/basic/ValueText.h"
#include "platform/Gbk.h"

namespace X7 {
namespace {

using namespace syntax;
using Type = TreeValue::Type;

// By Type.
constexpr std::string_view kTypeNames[] = {"",      "Bool",   "Int",    "UInt",   "UShort", "Short2",
                                           "Float", "Float2", "Float3", "Float4", "Color",  "String"};
constexpr size_t kIntegersPerLine = 16;

// Arrays of these hold several to a line.
template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

template <class T>
bool TryAs(std::string_view text, TreeValue& value) {
    T scalar{};
    if (!FromText(text, scalar)) return false;
    value.Make<T>() = scalar;
    return true;
}

// For text without blanks and dots.
bool InferWord(std::string_view text, TreeValue& value) {
    constexpr size_t kRgbLength = std::string_view("0xRRGGBB").size();
    constexpr size_t kRgbaLength = std::string_view("0xRRGGBBAA").size();
    if (platform::gbk::EqualNoCase(text, "true") || platform::gbk::EqualNoCase(text, "false"))
        return TryAs<bool>(text, value);
    if (text.size() >= kRgbLength && text.starts_with("0x")) {
        if (text.size() < kRgbaLength ? TryAs<Vector3f>(text, value) : TryAs<Color4ub>(text, value)) return true;
    }
    return TryAs<int32_t>(text, value);
}

bool InferNumbers(std::string_view text, TreeValue& value) {
    const auto dots = std::count(text.begin(), text.end(), '.');
    switch (std::count(text.begin(), text.end(), ' ')) {
        case 0: return dots == 0 ? InferWord(text, value) : dots == 1 && TryAs<float>(text, value);
        case 1: return dots == 0 ? TryAs<Vector2i>(text, value) : TryAs<Vector2f>(text, value);
        case 2: return !text.starts_with("0x") && TryAs<Vector3f>(text, value);
        case 3: return TryAs<Quaternion>(text, value);
        default: return text.find_first_not_of("0123456789 \t") == text.npos && TryAs<uint16_t>(text, value);
    }
}

// The runs that start at a word byte and last while the test holds, without the blanks at their ends.
template <class Test>
std::vector<std::string_view> SplitRuns(std::string_view text, Test continues) {
    std::vector<std::string_view> runs;
    for (size_t start = 0, end = 0; (start = FindIf(text, end, IsWord)) < text.size();) {
        end = SkipWhile(text, start, continues);
        std::string_view run = text.substr(start, end - start);
        while (IsBlank(run.back())) run.remove_suffix(1);
        runs.push_back(run);
    }
    return runs;
}

template <class T>
void AddElements(std::string_view line, Array<T>& array) {
    std::string bare(line);
    std::erase(bare, '"');
    if constexpr (std::is_same_v<T, String>) {
        array.Add(IsQuoted(line) ? line.substr(1, line.size() - 2) : bare);
    } else if constexpr (kIsInteger<T>) {
        for (const std::string_view word : SplitRuns(bare, IsWord)) FromText(word, array.Add());
    } else {
        FromText(bare, array.Add());
    }
}

template <class Scalar>
void AddElements(std::string_view, Scalar&) {}

template <class Stored>
String ScalarText(const Stored& stored) {
    if constexpr (requires { ToText(stored); }) {
        return ToText(stored);
    } else {
        return {};
    }
}

template <class Scalar>
void WriteStored(String& out, const Scalar& scalar, unsigned) {
    out += ScalarText(scalar);
}

void WriteStored(String& out, const String& text, unsigned) {
    ((out += '"') += text) += '"';
}

template <class T>
void WriteStored(String& out, const Array<T>& array, unsigned depth) {
    constexpr size_t kPerLine = kIsInteger<T> ? kIntegersPerLine : 1;
    out += "[]\n";
    Indent(out, depth);
    out += "{\n";
    for (size_t i = 0; i < array.GetCount(); ++i) {
        if (i % kPerLine == 0) Indent(out, depth + 1);
        WriteStored(out, array[i], depth);
        out += (i + 1) % kPerLine == 0 || i + 1 == array.GetCount() ? '\n' : ' ';
    }
    Indent(out, depth);
    out += '}';
}

}  // namespace

String TreeValue::ToString() const {
    return std::visit([](const auto& stored) { return ScalarText(stored); }, m_storage);
}

Type TreeValue::InferFromText(std::string_view text, TreeValue* target) {
    if (text.empty()) return Type::None;
    TreeValue scratch;
    TreeValue& value = target ? *target : scratch;
    if (IsQuoted(text) && text.size() > 2) {
        value.SetString(text.substr(1, text.size() - 2));
    } else if (!InferNumbers(text, value)) {
        value.SetString(text);
    }
    return value.GetElementType();
}

bool TreeValue::ParseText(std::string_view text) {
    Clear();
    const size_t brackets = text.substr(0, FindIf(text, 0, IsLow)).find("[]");
    if (brackets != text.npos && text.ends_with('}')) {
        const size_t open = SkipWhile(text, brackets + 2, IsBlank);
        if (text[open] == '{')
            return _ParseArray(text.substr(0, brackets), text.substr(open + 1, text.size() - open - 2));
    }
    return InferFromText(text, this) != Type::None;
}

bool TreeValue::_ParseArray(std::string_view typeName, std::string_view body) {
    const std::vector<std::string_view> lines = SplitRuns(body, std::not_fn(IsLineBreak));
    if (lines.empty()) return false;

    const auto named = std::find(std::begin(kTypeNames) + 1, std::end(kTypeNames), String(typeName));
    _Reset(named != std::end(kTypeNames) ? static_cast<Type>(named - kTypeNames) : InferFromText(lines.front()), true);
    for (const std::string_view line : lines)
        std::visit([line](auto& stored) { AddElements(line, stored); }, m_storage);
    if (!HasValue()) Clear();
    return HasValue();
}

void TreeValue::WriteText(String& out, unsigned depth) const {
    if (IsArray()) out += kTypeNames[static_cast<size_t>(GetElementType())];
    std::visit([&](const auto& stored) { WriteStored(out, stored, depth); }, m_storage);
}

}  // namespace X7
