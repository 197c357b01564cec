#include "engine/basic/SysWindow.h"

#include <optional>

#include "engine/basic/IEventReceiver.h"
#include "engine/basic/Log.h"
#include "engine/basic/TreeNode.h"
#include "platform/Clock.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr Vector2i kDefaultSize(1024, 768);
constexpr std::chrono::milliseconds kMinimizedPause(5);

Vector2i ToVector(platform::Point point) {
    return {point.x, point.y};
}

platform::Point ToPoint(Vector2i vector) {
    return {vector.x, vector.y};
}

platform::WindowFrame FrameOf(uint32_t style) {
    if (style == WindowStyle::FullScreen) return platform::WindowFrame::FullScreen;
    const bool caption = style == WindowStyle::Windowed || style == WindowStyle::WindowedAlias;
    return caption ? platform::WindowFrame::Caption : platform::WindowFrame::Borderless;
}

bool IsAvailable(uint32_t style) {
    return style != WindowStyle::None && style != WindowStyle::Child;
}

struct WindowNode {
    String title;
    Vector2i size;
    Vector2i position;
    uint32_t samples = 0;
    std::optional<uint32_t> style;

    explicit WindowNode(const TreeNode& node) {
        for (const TreeNode& child : node.Children()) {
            const String& key = child.GetName();
            const TreeValue& value = child.GetValue();
            bool fullScreen = false;
            if (key == "Name" || key == "Title") title = value.ToString();
            if (key == "Size") value.GetShort2(size);
            if (key == "Position") value.GetShort2(position);
            if (key == "Sample") value.GetUInt(samples);
            if (key == "Full Screen" && value.GetBool(fullScreen)) {
                style = fullScreen ? WindowStyle::FullScreen : WindowStyle::Windowed;
            }
        }
    }
};

}  // namespace

SysWindow::~SysWindow() {
    SysWindow::Close();
}

bool SysWindow::Create(std::string_view title, int x, int y, int width, int height, uint32_t style) {
    if (m_pWindow || title.empty() || !IsAvailable(style)) return false;

    const std::lock_guard lock(m_lock);
    m_strTitle = title;
    m_uStyle = style;
    m_vPosition = {x, y};
    m_vSize = {width, height};
    m_pWindow = platform::Window::Create({title, _GetPlacement(), UsesOpenGl(), static_cast<int>(m_uSamples)},
                                         [this](const platform::Event& event) { _OnEvent(event); });
    if (m_pWindow) {
        m_ownerThread = std::this_thread::get_id();
        _ReadBackSize();
    }
    if (!m_pWindow || (m_pGraphics && !CreateContext())) {
        debug_out.Error("SysWindow::Create() Error!", "%s", platform::LastWindowError().c_str());
        if (m_pGraphics) InfoBox("Failed to initialize the graphics controller. Shutting down.");
        _Destroy();
        return false;
    }
    m_pWindow->Show();
    m_pWindow->Focus();
    _ReportSize();
    return true;
}

void SysWindow::Close() {
    if (!m_pWindow) return;
    m_uPreviousStyle = m_uStyle;
    m_pReceiver = nullptr;
    platform::ShowCursor(true);
    DestroyContext();
    _Destroy();
}

void SysWindow::_Destroy() {
    m_pWindow.reset();
    m_ownerThread = std::thread::id();
    m_uStyle = WindowStyle::None;
    m_bMinimized = m_bComposing = false;
}

bool SysWindow::SetGraphics(IGraphics* graphics) {
    if (m_pWindow && m_pGraphics) {
        if (graphics) return true;
        DestroyContext();
    }
    m_pGraphics = graphics;
    return !m_pWindow || !graphics || CreateContext();
}

void SysWindow::SetTitle(std::string_view title) {
    if (m_pWindow) m_pWindow->SetTitle(title);
}

bool SysWindow::SetPosition(Vector2i position) {
    if (_IsFullScreen() || position == m_vPosition) {
        m_vPosition = position;
        return true;
    }
    if (!_IsOwnerThread()) return false;
    _Apply(position, m_vSize, m_uStyle);
    return true;
}

bool SysWindow::SetSize(Vector2i size, bool adjust) {
    if (_IsFullScreen() || size == m_vSize) {
        m_vSize = size;
        return true;
    }
    if (!_IsOwnerThread()) return false;
    if (!adjust) size -= ToVector(m_pWindow->GetFrameSize());
    if (size.x <= 0 || size.y <= 0) return false;
    _Apply(m_vPosition, size, m_uStyle);
    _ReportSize();
    return true;
}

bool SysWindow::SetStyle(uint32_t style) {
    if (style == m_uStyle) return true;
    if (!_IsOwnerThread() || !IsAvailable(style)) return false;
    _Apply(m_vPosition, m_vSize, style);
    _ReportSize();
    return true;
}

void SysWindow::SetFocus() {
    if (_IsOwnerThread()) m_pWindow->Focus();
}

void SysWindow::SetTextInputArea(Vector2i position, Vector2i size) {
    if (_IsOwnerThread()) m_pWindow->SetTextInputArea(ToPoint(position), ToPoint(size));
}

Vector2i SysWindow::GetSize(bool client) const {
    const Vector2i size = _IsFullScreen() ? m_vScreenSize : m_vSize;
    return client || !m_pWindow ? size : size + ToVector(m_pWindow->GetFrameSize());
}

platform::Window::Placement SysWindow::_GetPlacement() const {
    return {ToPoint(m_vPosition), ToPoint(m_vSize), FrameOf(m_uStyle)};
}

void SysWindow::_Apply(Vector2i position, Vector2i size, uint32_t style) {
    const std::lock_guard lock(m_lock);
    m_vPosition = position;
    m_vSize = size;
    m_uStyle = style;
    m_pWindow->Place(_GetPlacement());
    m_pWindow->Focus();
    _ReadBackSize();
}

// The desktop may grant less than was asked for.
void SysWindow::_ReadBackSize() {
    if (_IsFullScreen()) {
        m_vScreenSize = ToVector(platform::GetScreenSize());
        return;
    }
    const Vector2i granted = ToVector(m_pWindow->GetClientSize());
    if (granted.x < m_vSize.x || granted.y < m_vSize.y) m_vSize = granted;
}

void SysWindow::_ReportSize() {
    if (m_pReceiver) m_pReceiver->OnResize(GetSize());
}

void SysWindow::PostMessage(platform::Event event) {
    const std::lock_guard lock(m_postLock);
    m_postedEvents.push_back(std::move(event));
}

bool SysWindow::PumpMessages() {
    if (!_IsOwnerThread()) return m_ownerThread != std::thread::id();

    platform::PumpEvents();
    std::unique_lock lock(m_postLock);
    while (!m_postedEvents.empty()) {
        const platform::Event event = std::move(m_postedEvents.front());
        m_postedEvents.pop_front();
        lock.unlock();
        if (m_pWindow) _OnEvent(event);
        lock.lock();
    }
    lock.unlock();
    if (m_bMinimized) platform::Sleep(kMinimizedPause);
    return m_pWindow != nullptr;
}

bool SysWindow::Load(const TreeNode& node) {
    const WindowNode keys(node);
    if (m_pWindow) {
        if (keys.size.IsZero() && !keys.style) return false;
        return (keys.size.IsZero() || SetSize(keys.size)) && (!keys.style || SetStyle(*keys.style));
    }
    m_uSamples = keys.samples;
    const Vector2i size = keys.size.IsZero() ? kDefaultSize : keys.size;
    return Create(keys.title, keys.position.x, keys.position.y, size.x, size.y,
                  keys.style.value_or(WindowStyle::Windowed));
}

bool SysWindow::Save(TreeNode& parent) const {
    if (m_strTitle.IsEmpty()) return false;
    TreeNode& node = parent.AddChild("Window");
    node.AddChild("Title", m_strTitle);
    node.AddChildShort2("Position", m_vPosition);
    node.AddChildShort2("Size", m_vSize);
    node.AddChildBool("Full Screen", GetStyle() == WindowStyle::FullScreen);
    return true;
}

}  // namespace X7
