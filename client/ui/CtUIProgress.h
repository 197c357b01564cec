// The waiting window: a line of text and an animation, which normally block what lies under them. Its layout has a
// frame named like the file.
#pragma once

#include <string>

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CtUISystem;
class UIFrame;
class UILabel;
class UIMovieClip;

class CtUIProgress : public GUtWeakTarget {
public:
    explicit CtUIProgress(CtUISystem& ui) : m_ui(ui) {}

    bool Show(int textID, const char* layout, bool passEvents);
    void SetText(int textID);
    // After a reset the next Show loads the layout again.
    void Close(bool reset);

private:
    bool Load(const std::string& path);

    CtUISystem& m_ui;
    GUtWeak<UIFrame> m_pWindow;
    GUtWeak<UILabel> m_pLabel;
    GUtWeak<UIMovieClip> m_pAnimation;
    std::string m_strLayout;
    bool m_bPassEvents = false;
};

}  // namespace X7
