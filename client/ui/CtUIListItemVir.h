// What one entry of a CtUIListEx shows, by the index of the row's part that shows it.
#pragma once

#include <cstdint>
#include <map>

#include "engine/basic/String.h"

namespace X7 {

class CtUIListItemVir {
public:
    struct SkinFace {
        String skin;
        String face;
    };

    explicit CtUIListItemVir(int32_t id) : m_iID(id) {}
    virtual ~CtUIListItemVir() = default;

    int32_t GetId() const { return m_iID; }

    void SetLabel(int part, String text) { m_labels[part] = std::move(text); }
    // An empty name shows no picture.
    void SetPicture(int part, String texture) { m_pictures[part] = std::move(texture); }
    void SetSubPicture(int part, String skin, String face) { m_subPictures[part] = {std::move(skin), std::move(face)}; }

    const std::map<int, String>& GetLabels() const { return m_labels; }
    const std::map<int, String>& GetPictures() const { return m_pictures; }
    const std::map<int, SkinFace>& GetSubPictures() const { return m_subPictures; }

private:
    // The list finds its items by ID, so it alone changes one.
    friend class CtUIListEx;

    void SetId(int32_t id) { m_iID = id; }
    void Clear() {
        m_labels.clear();
        m_pictures.clear();
        m_subPictures.clear();
    }

    int32_t m_iID;
    std::map<int, String> m_labels;
    std::map<int, String> m_pictures;
    std::map<int, SkinFace> m_subPictures;
};

}  // namespace X7
