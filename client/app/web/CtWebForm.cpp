#include "client/app/web/CtWebForm.h"

#include "platform/Text.h"

namespace {

constexpr std::string_view kEmptyPage = "about:blank";

// A JavaScript string literal in which every character is escaped, so that no text can end it.
std::string Literal(std::string_view text) {
    std::string literal = "'";
    for (char16_t unit : platform::GbkToUtf16(text)) literal += platform::Printf("\\u%04X", unit);
    return literal + "'";
}

}  // namespace

bool CtWebBrowserBase::InPlaceActivate(uint64_t parent) {
    if (!m_pControl) m_pControl = platform::WebView::Create(parent, [this] { OnDocumentComplete(); });
    return HasControl();
}

void CtWebBrowserBase::SetRect(const CtWebRect& rect) {
    if (m_pControl) m_pControl->Move(rect.position, rect.size);
}

void CtWebBrowserBase::SetVisible(bool visible) {
    if (m_pControl) m_pControl->SetVisible(visible);
}

bool CtWebBrowserBase::Navigate(std::string_view url) {
    if (!m_pControl) return false;
    m_pControl->Navigate(url.empty() ? kEmptyPage : url);
    return !url.empty();
}

std::optional<std::string> CtWebBrowserBase::WithMember(std::string_view name, const std::string& rest) {
    if (!m_pControl) return std::nullopt;
    const std::string key = Literal(name);
    return m_pControl->Evaluate("if (!(" + key + " in window)) throw 0; String(window[" + key + "]" + rest + ")");
}

std::optional<std::string> CtWebBrowserBase::CallScriptMethod(std::string_view name,
                                                              const std::vector<std::string>& arguments) {
    std::string call = "(";
    for (const std::string& argument : arguments) call += Literal(argument) + ',';
    return WithMember(name, call + ')');
}

std::optional<std::string> CtWebBrowserBase::GetScriptProperty(std::string_view name) {
    return WithMember(name, "");
}

bool CtWebBrowserBase::SetScriptProperty(std::string_view name, std::string_view value) {
    return WithMember(name, " = " + Literal(value)).has_value();
}

void CtWebForm::Create(uint64_t parent, const CtWebRect& rect) {
    InPlaceActivate(parent);
    Move(rect);
}

void CtWebForm::Move(const CtWebRect& rect) {
    SetRect(rect);
    Show();
}
