// A web page shown inside the client's window. Where no browser engine can be had, a form has no control: it shows
// nothing, and its operations report failure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WebView.h"

struct CtWebRect {
    platform::Point position;
    platform::Point size;
};

class CtWebBrowserBase {
public:
    virtual ~CtWebBrowserBase() = default;

    virtual void OnDocumentComplete() {}

    bool HasControl() const { return m_pControl != nullptr; }
    void SetRect(const CtWebRect& rect);
    // An empty address shows an empty page, and gives false.
    bool Navigate(std::string_view url);

    // These act on the page's window object, with texts as values. A name that the page lacks, or a script error,
    // gives nothing or false.
    std::optional<std::string> CallScriptMethod(std::string_view name, const std::vector<std::string>& arguments = {});
    std::optional<std::string> GetScriptProperty(std::string_view name);
    bool SetScriptProperty(std::string_view name, std::string_view value);

protected:
    // Makes the control, unless there is one.
    bool InPlaceActivate(uint64_t parent);
    void SetVisible(bool visible);

private:
    std::optional<std::string> WithMember(std::string_view name, const std::string& rest);

    std::unique_ptr<platform::WebView> m_pControl;
};

class CtWebForm : public CtWebBrowserBase {
public:
    // `parent` is the native handle of the client's window, and the rectangle lies in its client area.
    void Create(uint64_t parent, const CtWebRect& rect);
    // It shows the form too.
    void Move(const CtWebRect& rect);
    void Show() { SetVisible(true); }
    // The page stays loaded.
    void Hide() { SetVisible(false); }
};
