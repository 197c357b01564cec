#include "engine/ui/UISkin.h"

#include "engine/render/IFont.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITexture.h"
#include "engine/ui/UILayoutReader.h"

namespace X7 {

namespace {

constexpr const char* kFaceNode = "Face";
constexpr const char* kTextureKey = "Texture";
constexpr const char* kLookKeys[] = {"Hover", "Pressed", "Pressed Hover", "Disabled"};
constexpr int kLargestOutset = 255;

}  // namespace

Vector2i UIFace::GetOrigin(UILook look) const {
    if (look == UILook::PressedHover && !HasLook(look)) look = UILook::Pressed;
    return look == UILook::Normal ? m_vOrigin : m_aLooks[static_cast<size_t>(look) - 1].value_or(m_vOrigin);
}

void UIFace::Keys(UIKeys& keys) {
    keys.Rect("Rect", m_vOrigin, m_vSize);
    keys("Border", m_border);
    keys("Outset", m_iOutset, 0, kLargestOutset);
    for (size_t look = 0; look < m_aLooks.size(); ++look) keys(kLookKeys[look], m_aLooks[look]);
    keys("Frame", m_aFrames);
    if (keys.Text("Text", m_strText)) m_strWideText = WString(m_strText);
    keys("Font", m_strFont);
    keys("Color", m_color);
}

UISkin::UISkin(IGraphics* graphics, String name) : m_pGraphics(graphics), m_strName(std::move(name)) {}

UISkin::~UISkin() = default;

ITexture* UISkin::GetTexture() const {
    return m_pTexture;
}

const UIFace* UISkin::FindFace(const String& name) const {
    const auto found = m_faces.find(name);
    return found == m_faces.end() ? nullptr : &found->second;
}

void UISkin::Load(const TreeNode& node, UILayoutReader& reader) {
    const UILayoutReader::Place inSkin(reader, node);
    m_bSerializable = reader.IsSerializable();
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() != kFaceNode) {
            reader.ReadKey(child, [this](UIKeys& keys) {
                if (keys(kTextureKey, m_strTexture) && m_pGraphics) m_pTexture = m_pGraphics->GetTexture(m_strTexture);
            });
            continue;
        }
        const UILayoutReader::Place inFace(reader, child);
        UIFace& face = m_faces[child.GetValue().ToString()] = UIFace();
        face.m_pSkin = this;
        for (const TreeNode& key : child.Children()) reader.ReadKey(key, [&](UIKeys& keys) { face.Keys(keys); });
        if (m_pGraphics) face.m_pFont = m_pGraphics->GetFont(face.m_strFont);
    }
}

void UISkin::Save(TreeNode& parent) const {
    TreeNode& node = parent.AddChild(kNodeName, m_strName);
    node.AddChild(kTextureKey, m_strTexture);
    for (const auto& [name, face] : m_faces) {
        UIKeys keys = UIKeys::Writing(node.AddChild(kFaceNode, name));
        UIFace(face).Keys(keys);
    }
}

}  // namespace X7
