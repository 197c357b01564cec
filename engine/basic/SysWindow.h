// The engine's window on the desktop. It turns the desktop's events into calls on one IEventReceiver.
#pragma once

#include <atomic>
#include <bitset>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/basic/IWindow.h"
#include "engine/basic/Key.h"
#include "platform/Window.h"

namespace X7 {

class SysWindow : public IWindow {
public:
    // A subclass that overrides DestroyContext closes the window in its own destructor.
    ~SysWindow() override;

    bool Create(std::string_view title, int x, int y, int width, int height,
                uint32_t style = WindowStyle::Windowed) override;
    void Close() override;

    void SetEventReceiver(IEventReceiver* receiver) override { m_pReceiver = receiver; }
    bool SetGraphics(IGraphics* graphics) override;

    void SetTitle(std::string_view title) override;
    bool SetPosition(Vector2i position) override;
    bool SetSize(Vector2i size, bool adjust = true) override;
    bool SetStyle(uint32_t style) override;
    void SetFocus() override;
    void ShowCursor(bool show) override { platform::ShowCursor(show); }
    void SetTextInputArea(Vector2i position, Vector2i size) override;

    uint64_t GetHandle() const override { return m_pWindow ? m_pWindow->GetNativeId() : 0; }
    String GetTitle() const override { return m_strTitle; }
    Vector2i GetPosition() const override { return _IsFullScreen() ? Vector2i() : m_vPosition; }
    Vector2i GetSize(bool client = true) const override;
    uint32_t GetStyle() const override { return m_pWindow ? m_uStyle : m_uPreviousStyle; }
    bool IsMinimized() const override { return m_bMinimized; }

    bool PumpMessages() override;
    // The next PumpMessages handles it as if the desktop had sent it. Any thread may post.
    void PostMessage(platform::Event event);
    void BeginFrame() override { m_lock.lock(); }
    void EndFrame() override { m_lock.unlock(); }

    bool Load(const TreeNode& node) override;
    bool Save(TreeNode& parent) const override;

    bool CreateContext() override { return true; }
    void DestroyContext() override {}

protected:
    virtual bool UsesOpenGl() const { return false; }
    // The desktop changed the client size; the receiver hears of it next.
    virtual void OnClientResized() {}

    platform::Window* GetDesktopWindow() const { return m_pWindow.get(); }
    IGraphics* GetGraphics() const { return m_pGraphics; }

private:
    bool _IsFullScreen() const { return m_uStyle == WindowStyle::FullScreen; }
    bool _IsOwnerThread() const { return m_ownerThread == std::this_thread::get_id(); }
    platform::Window::Placement _GetPlacement() const;
    void _Apply(Vector2i position, Vector2i size, uint32_t style);
    void _ReadBackSize();
    void _ReportSize();
    void _Destroy();

    void _OnEvent(const platform::Event& event);
    void _OnInput(const platform::Event& event);
    void _OnMouseMove(Vector2i position);
    void _OnKey(const platform::Event& event);
    void _OnText(std::u16string_view text);
    void _OnResized();

    std::unique_ptr<platform::Window> m_pWindow;
    std::atomic<std::thread::id> m_ownerThread;
    // Re-entrant, because work queued for a frame may load a "Window" node.
    std::recursive_mutex m_lock;
    IEventReceiver* m_pReceiver = nullptr;
    IGraphics* m_pGraphics = nullptr;

    String m_strTitle;
    uint32_t m_uSamples = 0;
    uint32_t m_uStyle = WindowStyle::None;
    uint32_t m_uPreviousStyle = WindowStyle::None;
    bool m_bMinimized = false;
    // These two are for the windowed styles, and wait while the window is full screen.
    Vector2i m_vPosition;
    Vector2i m_vSize;
    Vector2i m_vScreenSize;

    Vector2i m_vMouse;
    bool m_bMouseKnown = false;
    bool m_bComposing = false;
    std::bitset<Key::kCount> m_heldKeys;

    std::mutex m_postLock;
    std::deque<platform::Event> m_postedEvents;
};

}  // namespace X7
