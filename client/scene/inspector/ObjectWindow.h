// The inspector's window on one game object, which is chosen by its number or picked with the mouse.
#pragma once

#include "client/scene/inspector/InspectorWindow.h"

namespace X7 {

class GameObject;

class ObjectWindow : public InspectorWindow {
public:
    explicit ObjectWindow(CtUISystem& ui);

    // Does nothing unless picking is on.
    void Pick(Vector2i position);

private:
    void BindWidgets() override;
    void BindMoves();
    void OnOpen() override;
    void OnClose() override { m_bPicking = false; }
    void OnObjectGo(const char* button, const char* box, size_t count,
                    std::function<void(GameObject&, const Numbers&)> apply);

    void Select(GameObject* object);
    void ShowMaterial();
    void WritePickLine(const String& text);

    GUtWeak<GameObject> m_pSelected;
    float m_fSeconds = 1.0f;
    bool m_bPicking = false;
};

}  // namespace X7
