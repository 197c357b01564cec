// The one window that the engine draws into and takes its input from. Only the thread that created it may change it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/basic/String.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IEventReceiver;
class IGraphics;
class TreeNode;

// Scripts pass these as numbers. Every other value is a window without a border.
namespace WindowStyle {
enum : uint32_t {
    None = 0,  // there is no window
    Windowed = 2,
    WindowedAlias = 3,
    Child = 4,  // inside another program's window, which this platform does not offer
    FullScreen = 5,
};
}  // namespace WindowStyle

class IWindow : public GUtWeakTarget {
public:
    static constexpr char kTypeName[] = "Window";

    virtual ~IWindow() = default;

    virtual const char* GetTypeName() const { return kTypeName; }
    // Compares the address, not the text.
    virtual bool IsOfType(const char* typeName) const { return typeName == kTypeName; }

    virtual bool Create(std::string_view title, int x, int y, int width, int height,
                        uint32_t style = WindowStyle::Windowed) = 0;
    virtual void Close() = 0;

    // Neither is owned. The rendering context exists while there are both a window and a graphics device.
    virtual void SetEventReceiver(IEventReceiver* receiver) = 0;
    virtual bool SetGraphics(IGraphics* graphics) = 0;

    // Changes the caption alone: GetTitle and Save keep the title given at creation.
    virtual void SetTitle(std::string_view title) = 0;
    virtual bool SetPosition(Vector2i position) = 0;
    // With `adjust` the size is the client area's; without, it includes the frame.
    virtual bool SetSize(Vector2i size, bool adjust = true) = 0;
    virtual bool SetStyle(uint32_t style) = 0;
    virtual void SetFocus() = 0;
    virtual void ShowCursor(bool show) = 0;
    // Where the player is typing, so that the input method shows its candidates beside it.
    virtual void SetTextInputArea(Vector2i position, Vector2i size) = 0;

    // The window's id on the X server, or 0.
    virtual uint64_t GetHandle() const = 0;
    virtual String GetTitle() const = 0;
    virtual Vector2i GetPosition() const = 0;
    virtual Vector2i GetSize(bool client = true) const = 0;
    // After Close, the style that the window had.
    virtual uint32_t GetStyle() const = 0;
    virtual bool IsMinimized() const = 0;

    // Delivers the waiting input to the receiver. False once the window is closed.
    virtual bool PumpMessages() = 0;
    // These hold the window's lock between them. The same thread may still change or close the window meanwhile.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // Reads a "Window" node, which opens the window if there is none, and appends one to `parent`.
    virtual bool Load(const TreeNode& node) = 0;
    virtual bool Save(TreeNode& parent) const = 0;

    virtual bool CreateContext() = 0;
    virtual void DestroyContext() = 0;
};

}  // namespace X7
