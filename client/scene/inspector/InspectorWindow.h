// One window of the debug inspector: rows of an input box, which shows a value, and a "Go" button, which applies what
// was typed into it.
#pragma once

#include <functional>
#include <initializer_list>

#include "client/ui/CtUIDialog.h"
#include "engine/basic/Quaternion.h"

namespace X7 {

class CtScene;

class InspectorWindow : public CtUIDialog {
public:
    bool Initialize() override;
    void Toggle();

protected:
    // The numbers of a box, as many as its button asked for.
    struct Numbers {
        float values[4] = {};

        float operator[](size_t index) const { return values[index]; }
        Vector3f ToVector() const { return {values[0], values[1], values[2]}; }
    };

    InspectorWindow(CtUISystem& ui, const char* name);

    virtual void BindWidgets() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() {}

    // The current stage's first active scene, or null.
    static CtScene* GetActiveScene();

    void OnGo(const char* button, std::function<void()> apply);
    // Nothing is applied unless the box begins with `count` numbers.
    void OnGo(const char* button, const char* box, size_t count, std::function<void(const Numbers&)> apply);
    // For the box that holds how long a move takes. `seconds` must be a member.
    void BindSeconds(const char* box, float& seconds);
    void OnCheck(const char* checkbox, std::function<void(bool checked)> apply);
    bool IsChecked(const char* checkbox) const;

    String ReadText(const char* box) const;
    void WriteText(const char* box, const String& text);
    void WriteText(std::initializer_list<const char*> boxes, const String& text);
    void WriteNumber(const char* box, float value);
    void WriteVector(const char* box, const Vector3f& value, const char* format = "%f  %f  %f");

private:
    bool ReadNumbers(const char* box, size_t count, Numbers& numbers) const;
    void Open();

    const char* m_pName;
    // Outlasts the widgets.
    bool m_bShown = false;
};

}  // namespace X7
