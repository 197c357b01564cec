#include "engine/ui/UILayoutReader.h"

#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidgets.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

struct Pivot {
    const char* name;
    Vector2f point;
};

constexpr Pivot kPivots[] = {
    {"Top Left", {0, 0}},    {"Top", {0.5f, 0}},       {"Top Right", {1, 0}},
    {"Left", {0, 0.5f}},     {"Center", {0.5f, 0.5f}}, {"Right", {1, 0.5f}},
    {"Bottom Left", {0, 1}}, {"Bottom", {0.5f, 1}},    {"Bottom Right", {1, 1}},
};

}  // namespace

struct UILayoutReader::WidgetState {
    Vector2f pivot;
    Vector2i position;
    Vector2i size;
    int unnamedChildren = 0;

    // The shorthands that set all four anchors.
    UIKeys::Result ReadPlacement(UIKeys keys, UIRegion& region) {
        UIInsets margins;
        String pivotName;
        if (keys("Margins", margins)) {
            region.SetRect(0, 0, 1, 1, false);
            region.Adjust(margins.left, margins.top, -margins.right, -margins.bottom);
        } else if (keys("Anchor", pivotName)) {
            const auto isNamed = [&](const Pivot& candidate) { return pivotName == candidate.name; };
            const Pivot* found = std::find_if(std::begin(kPivots), std::end(kPivots), isNamed);
            if (found == std::end(kPivots)) return UIKeys::Result::BadValue;
            pivot = found->point;
            PlaceAtPivot(region);
        } else if (keys.Rect("Rect", position, size) || keys("Position", position) || keys("Size", size)) {
            PlaceAtPivot(region);
        }
        return keys.GetResult();
    }

    void PlaceAtPivot(UIRegion& region) const {
        const float left = position.x - size.x * pivot.x;
        const float top = position.y - size.y * pivot.y;
        region.SetLeft(pivot.x, left);
        region.SetTop(pivot.y, top);
        region.SetRight(pivot.x, left + size.x);
        region.SetBottom(pivot.y, top + size.y);
    }
};

const IUI& UILayoutReader::_GetTexts() const {
    return m_root;
}

void UILayoutReader::ReadUI(const TreeNode& node) {
    for (const TreeNode& entry : node.Children()) {
        _ReadEntry(entry);
        m_root._OnResourcesChanged();
    }
}

void UILayoutReader::_ReadEntry(const TreeNode& entry) {
    UIResources& resources = *m_root.m_pResources;
    const String& key = entry.GetName();
    const String name = entry.GetValue().ToString();

    if (key == "Layout") {
        for (const TreeNode& widget : entry.Children()) {
            UIArea* area = _ReadChild(m_root.m_desktop, widget, widget.GetValue().ToString());
            if (area) area->m_bSerializable = m_bSerializable;
        }
    } else if (key == "LoadSkin" || key == "LoadSound") {
        _Include(name);
    } else if (key != UISkin::kNodeName && key != "Sound" && key != "Style") {
        ReadKey(entry, [&](UIKeys& keys) {
            keys("Serializable", m_bSerializable);
            resources.Keys(keys);
        });
    } else if (name.IsEmpty()) {
        _Fail("a name is missing for", key);
    } else if (key == UISkin::kNodeName) {
        m_root.GetSkin(name)->Load(entry, *this);
    } else {
        (key == "Sound" ? resources.m_soundSets : resources.m_styles)[name] = {entry, m_bSerializable};
    }
}

// Every layout names the skin that it needs, so a file is read only once.
void UILayoutReader::_Include(const String& path) {
    std::unordered_set<String>& included = m_root.m_pResources->m_includedFiles;
    if (included.contains(path)) return;

    TreeNode node;
    if (!node.LoadFile(path)) return _Fail("cannot read the file", path);
    included.insert(path);

    UILayoutReader reader(m_root, path);
    reader.m_bSerializable = m_bSerializable;
    reader.ReadUI(node);
    m_bSucceeded &= reader.HasSucceeded();
}

UIArea* UILayoutReader::_ReadChild(UIArea& parent, const TreeNode& node, const String& name) {
    if (!IsWidgetType(node.GetName())) {
        _Fail("unknown widget type", node.GetName());
    } else if (name.IsEmpty()) {
        _Fail("a name is missing for the top-level", node.GetName());
    } else if (UIArea* child = parent.GetOrCreateChild(node.GetName(), name, false);
               !child->IsOfClass(node.GetName())) {
        _Fail("a widget of another type already has the name", name);
    } else {
        ReadWidget(*child, node);
        return child;
    }
    return nullptr;
}

void UILayoutReader::ReadWidget(UIArea& area, const TreeNode& node) {
    // A layout that is loaded again shows what it showed the first time.
    area.SetAlpha(1);
    WidgetState state;
    _ReadBody(area, node, state);
    area.GetRegion().SetDirty();
    area.OnLoaded();

    const bool hasSkin = m_root.m_pResources->m_strDefaultSkin.IsNotEmpty();
    if (hasSkin && area.GetFace().IsNotEmpty() && !area.GetPicture().Resolve()) {
        const Place place(*this, node);
        _Fail("unknown face", area.GetFace());
    }
}

void UILayoutReader::_ReadBody(UIArea& area, const TreeNode& node, WidgetState& state) {
    const Place place(*this, node);
    for (const TreeNode& key : node.Children()) {
        if (IsWidgetType(key.GetName())) {
            // Numbering the unnamed lets a second load find them again.
            const bool named = key.GetValue().HasValue();
            _ReadChild(area, key,
                       named ? key.GetValue().ToString() : String::Formatted("#%d", ++state.unnamedChildren));
        } else if (key.GetName() == "Style") {
            _ReadStyle(area, key.GetValue().ToString(), state);
        } else if (const auto placed = state.ReadPlacement(UIKeys::Reading(key, m_root), area.GetRegion());
                   placed != UIKeys::Result::UnknownKey) {
            _Report(key, placed);
        } else {
            ReadKey(key, [&](UIKeys& keys) { area.Keys(keys); });
        }
    }
}

void UILayoutReader::_ReadStyle(UIArea& area, const String& name, WidgetState& state) {
    const auto& styles = m_root.m_pResources->m_styles;
    const auto found = styles.find(name);
    if (found == styles.end()) return _Fail("unknown style", name);

    const TreeNode& style = found->second.node;
    if (std::find(m_aPlace.begin(), m_aPlace.end(), &style) != m_aPlace.end())
        return _Fail("endless use of the style", name);
    _ReadBody(area, style, state);
}

void UILayoutReader::_Report(const TreeNode& key, UIKeys::Result result) {
    if (result == UIKeys::Result::UnknownKey) _Fail("unknown key", key.GetName());
    if (result == UIKeys::Result::BadValue) _Fail("wrong value for", key.GetName());
}

void UILayoutReader::_Fail(const char* what, const String& name) {
    String place = m_strFile;
    for (const TreeNode* node : m_aPlace) {
        place += " > ";
        place += node->GetName();
        if (node->GetValue().HasValue()) place.AppendFormat(" \"%s\"", node->GetValue().ToString().c_str());
    }
    debug_out.Error("UIRoot::LoadUI() Error!", "%s: %s \"%s\"", place.c_str(), what, name.c_str());
    m_bSucceeded = false;
}

}  // namespace X7
