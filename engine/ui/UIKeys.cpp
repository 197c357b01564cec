#include "engine/ui/UIKeys.h"

#include <cmath>

#include "engine/basic/IUI.h"

namespace X7 {

namespace {

constexpr float kLargestNumber = 32767;
constexpr const char* kAlignNames[] = {"Left", "Center", "Right"};

Quaternion Four(int first, int second, int third, int fourth) {
    return Quaternion(first, second, third, fourth);
}

}  // namespace

bool UIKeys::_Settle(bool valid) {
    m_eResult = valid ? Result::Stored : Result::BadValue;
    return valid;
}

// The file gives "1 20" and "0.5 20" different types, which mean the same here.
std::vector<float> UIKeys::_ReadNumbers() const {
    const TreeValue& value = m_pKey->GetValue();
    std::vector<float> numbers;
    if (const auto* whole = value.As<int32_t>()) numbers = {static_cast<float>(*whole)};
    if (const auto* single = value.As<float>()) numbers = {*single};
    if (const auto* pair = value.As<Vector2i>()) numbers = {static_cast<float>(pair->x), static_cast<float>(pair->y)};
    if (const auto* pair = value.As<Vector2f>()) numbers = {pair->x, pair->y};
    if (const auto* four = value.As<Quaternion>()) numbers = {four->x, four->y, four->z, four->w};

    const auto isSane = [](float number) { return std::abs(number) <= kLargestNumber; };
    if (!std::all_of(numbers.begin(), numbers.end(), isSane)) numbers.clear();
    return numbers;
}

bool UIKeys::_ReadText(const TreeValue& value, String& text) const {
    if (const auto* id = value.As<int32_t>()) {
        text = m_pTexts->GetText(*id);
        return true;
    }
    if (value.HasValue() && !value.IsString()) return false;
    text = value.ToString();
    // The file format leaves the quotes on a text that has nothing between them.
    if (text == "\"\"") text.Clear();
    return true;
}

bool UIKeys::operator()(const char* name, bool& value) {
    if (m_pOutput) m_pOutput->AddChildBool(name, value);
    return _Matches(name) && _Settle(m_pKey->GetValue().GetBool(value));
}

bool UIKeys::operator()(const char* name, float& value, float lowest, float highest) {
    if (m_pOutput) m_pOutput->AddChildFloat(name, value);
    if (!_Matches(name)) return false;
    const std::vector<float> numbers = _ReadNumbers();
    if (!_Settle(numbers.size() == 1 && numbers[0] >= lowest && numbers[0] <= highest)) return false;
    value = numbers[0];
    return true;
}

bool UIKeys::operator()(const char* name, int& value, int lowest, int highest) {
    if (m_pOutput) m_pOutput->AddChildInt(name, value);
    if (!_Matches(name)) return false;
    const int32_t* number = m_pKey->GetValue().As<int32_t>();
    if (!_Settle(number && *number >= lowest && *number <= highest)) return false;
    value = *number;
    return true;
}

bool UIKeys::operator()(const char* name, String& value) {
    if (m_pOutput) m_pOutput->AddChild(name, value);
    return _Matches(name) && _Settle(!m_pKey->GetValue().IsInt() && _ReadText(m_pKey->GetValue(), value));
}

bool UIKeys::operator()(const char* name, Color4ub& value) {
    if (m_pOutput) m_pOutput->AddChildColor(name, value);
    return _Matches(name) && _Settle(m_pKey->GetValue().GetColor4ub(value));
}

bool UIKeys::operator()(const char* name, Vector2i& value) {
    if (m_pOutput) m_pOutput->AddChildShort2(name, value);
    if (!_Matches(name)) return false;
    const std::vector<float> numbers = _ReadNumbers();
    if (!_Settle(numbers.size() == 2)) return false;
    value = Vector2i(numbers[0], numbers[1]);
    return true;
}

bool UIKeys::operator()(const char* name, std::optional<Vector2i>& value) {
    Vector2i point = value.value_or(Vector2i());
    if ((m_pOutput && !value) || !(*this)(name, point)) return false;
    value = point;
    return true;
}

bool UIKeys::operator()(const char* name, std::vector<Vector2i>& values) {
    if (m_pOutput) {
        for (Vector2i point : values) m_pOutput->AddChildShort2(name, point);
    }
    Vector2i point;
    if (m_pOutput || !(*this)(name, point)) return false;
    values.push_back(point);
    return true;
}

bool UIKeys::operator()(const char* name, UIInsets& value) {
    if (m_pOutput) m_pOutput->AddChildFloat4(name, Four(value.left, value.top, value.right, value.bottom));
    if (!_Matches(name)) return false;
    const std::vector<float> numbers = _ReadNumbers();
    if (!_Settle(!numbers.empty())) return false;
    const auto side = [&](size_t index) { return static_cast<int>(numbers[index % numbers.size()]); };
    value = {side(0), side(1), side(2), side(3)};
    return true;
}

bool UIKeys::operator()(const char* name, UIAnchor& value) {
    if (m_pOutput) m_pOutput->AddChildFloat2(name, {value.relative, value.absolute});
    if (!_Matches(name)) return false;
    const std::vector<float> numbers = _ReadNumbers();
    if (!_Settle(numbers.size() == 1 || numbers.size() == 2)) return false;
    value = {numbers.size() == 2 ? numbers.front() : 0, numbers.back()};
    return true;
}

bool UIKeys::operator()(const char* name, UIAlign& value) {
    String word = kAlignNames[static_cast<size_t>(value)];
    if (!(*this)(name, word)) return false;
    const auto found = std::find(std::begin(kAlignNames), std::end(kAlignNames), word);
    if (!_Settle(found != std::end(kAlignNames))) return false;
    value = static_cast<UIAlign>(found - kAlignNames);
    return true;
}

bool UIKeys::Rect(const char* name, Vector2i& origin, Vector2i& size) {
    if (m_pOutput) m_pOutput->AddChildFloat4(name, Four(origin.x, origin.y, size.x, size.y));
    if (!_Matches(name)) return false;
    const std::vector<float> numbers = _ReadNumbers();
    if (!_Settle(numbers.size() == 4 && numbers[2] >= 0 && numbers[3] >= 0)) return false;
    origin = Vector2i(numbers[0], numbers[1]);
    size = Vector2i(numbers[2], numbers[3]);
    return true;
}

bool UIKeys::Text(const char* name, String& value) {
    if (m_pOutput) m_pOutput->AddChild(name, value);
    return _Matches(name) && _Settle(_ReadText(m_pKey->GetValue(), value));
}

bool UIKeys::Texts(const char* name, const char* childName, std::vector<String>& values) {
    if (m_pOutput) {
        TreeNode& block = m_pOutput->AddChild(name);
        for (const String& text : values) block.AddChild(childName, text);
    }
    if (!_Matches(name)) return false;
    std::vector<String> texts;
    for (const TreeNode& child : m_pKey->Children()) {
        if (child.GetName() != childName || !_ReadText(child.GetValue(), texts.emplace_back())) return _Settle(false);
    }
    values = std::move(texts);
    return _Settle(true);
}

}  // namespace X7
