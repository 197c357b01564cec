// Ties a dialog to its layout: it finds the widgets, binds the handlers and reports the first thing that is missing.
//
//     WidgetBinder bind(*this, {.layout = "sample", .window = "Sample Window",
//                               .errorTitle = "SampleDialog::Initialize() Error!", .missing = "no sample window"});
//     m_pTotal = bind.Find<UILabel>("Total");                                // may be missing
//     bind.Click("Close Button", &SampleDialog::HideWindow, ClickRule::AnyButRight);
//
//     auto page = bind.Within<UIFrame>("Page", "find Page failed");          // must be there
//     page.OnKey(page.GetWidget(), ConsumeAllKeys);
//     m_pAmount = page.Input("Amount", AcceptDigitsOnly);
//     page.Click(page.Require<UIButton>("Ok Button"), [this] { Confirm(1); });
//     return bind.Complete();
//
// A handler is a member function of the owner or anything callable. It takes the slot's arguments, the widget alone, or
// nothing; one that returns nothing consumes the event. It ends with its owner. A null widget is skipped, and after a
// failure nothing more is found or reported.
#pragma once

#include "client/ui/CtUIDialog.h"
#include "client/ui/WidgetLookup.h"
#include "engine/ui/UIWidgets.h"

namespace X7 {

struct DialogLayout {
    // In the UI directory. Null when someone else loads the widgets.
    const char* layout = nullptr;
    const char* window = nullptr;
    const char* windowType = UIWindow::kTypeName;
    // Of every failure line.
    const char* errorTitle = "";
    // The line for a missing window. Here and elsewhere, null fails without a line.
    const char* missing = nullptr;
    bool showBox = true;
};

// The half of WidgetBinder that is the same for every owner.
class WidgetFinder {
public:
    // What the look-ups search.
    UIArea* GetWidget() const { return HasFailed() ? nullptr : m_pScope.Get(); }

    template <class Widget>
    Widget* Find(std::string_view name) const {
        return FindChild<Widget>(GetWidget(), name);
    }
    template <class Widget>
    Widget* Require(std::string_view name, const char* missing = nullptr) {
        return Check(Find<Widget>(name), missing);
    }
    // Anywhere in the UI.
    template <class Widget>
    Widget* RequireTop(std::string_view name, const char* missing = nullptr) {
        return Check(GetWidget() ? FindTop<Widget>(GetWidget()->GetRoot(), name) : nullptr, missing);
    }

    // Fails unless `result` is true or a pointer to something, and hands it back.
    template <class Result>
    Result Check(Result result, const char* failure = nullptr) {
        if (!result) Fail(failure);
        return result;
    }
    bool HasFailed() const { return m_pProgress->failed; }
    // False after a failure. Otherwise the dialog is ready from here on.
    bool Complete();

protected:
    WidgetFinder(CtUIDialog& dialog, const DialogLayout& layout);
    explicit WidgetFinder(UIArea* scope) : m_pScope(scope) {}

    void SetScope(UIArea* scope) { m_pScope = scope; }

private:
    struct Progress {
        CtUIDialog* dialog = nullptr;
        DialogLayout layout;
        bool failed = false;
    };

    void Fail(const char* line);

    GUtWeak<UIArea> m_pScope;
    // Shared with the binders of the inner frames.
    std::shared_ptr<Progress> m_pProgress = std::make_shared<Progress>();
};

template <class Owner>
class WidgetBinder : public WidgetFinder {
public:
    // These two begin a dialog's Initialize. The second is for a frame that is already loaded.
    WidgetBinder(Owner& dialog, const DialogLayout& layout) : WidgetFinder(dialog, layout), m_pOwner(&dialog) {}
    WidgetBinder(Owner& dialog, const char* frame)
        : WidgetBinder(dialog, DialogLayout{.window = frame, .windowType = UIFrame::kTypeName}) {}
    // For rows made later, and for owners that are no dialogs.
    WidgetBinder(Owner& owner, UIArea* scope) : WidgetFinder(scope), m_pOwner(&owner) {}

    // Binders for what is under another widget. Their failures are this one's.
    WidgetBinder Under(UIArea* widget) const {
        WidgetBinder inner = *this;
        inner.SetScope(widget);
        return inner;
    }
    template <class Widget>
    WidgetBinder Within(std::string_view name, const char* missing = nullptr) {
        return Under(Require<Widget>(name, missing));
    }
    template <class Widget>
    WidgetBinder WithinTop(std::string_view name, const char* missing = nullptr) {
        return Under(RequireTop<Widget>(name, missing));
    }

    // Consumes every key of the widget, and calls the handler for those that are a click.
    template <class Handler>
    void Click(UIArea* widget, Handler handler, ClickRule rule = ClickRule::LeftRelease) {
        OnKey(widget, [owner = m_pOwner, handler, rule](UIArea* area, Vector2i position, uint16_t key, bool pressed) {
            if (IsClick(area, position, key, pressed, rule)) Call(owner, handler, area);
        });
    }
    template <class Handler>
    UIButton* Click(std::string_view name, Handler handler, ClickRule rule = ClickRule::LeftRelease) {
        UIButton* button = Find<UIButton>(name);
        Click(button, handler, rule);
        return button;
    }
    template <class Handler>
    UIInput* Input(std::string_view name, Handler charHandler) {
        UIInput* input = Find<UIInput>(name);
        OnChar(input, charHandler);
        return input;
    }

    void OnKey(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onKey, handler); }
    void OnChar(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onChar, handler); }
    void OnFocus(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onFocus, handler); }
    void OnMouseOver(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onMouseOver, handler); }
    void OnMouseMove(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onMouseMove, handler); }
    void OnScroll(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onScroll, handler); }
    void OnTooltip(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onTooltip, handler); }
    void OnValueChange(UIArea* widget, auto handler) { Bind(widget, &UIEventHandler::m_onValueChange, handler); }

private:
    template <class Handler, class... Arguments>
    void Bind(UIArea* widget, Delegate<bool(Arguments...)> UIEventHandler::*slot, Handler handler) {
        if (!widget) return;
        (widget->GetEvents().*slot).Bind(m_pOwner, [owner = m_pOwner, handler](Arguments... arguments) {
            if constexpr (std::is_base_of_v<CtUIDialog, Owner>) {
                if (!owner->IsReady()) return false;
            }
            return Call(owner, handler, arguments...);
        });
    }

    template <class Handler, class... Rest>
    static bool Call(Owner* owner, const Handler& handler, UIArea* widget, Rest... rest) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Call(owner, std::bind_front(handler, owner), widget, rest...);
        } else if constexpr (std::is_invocable_v<const Handler&, UIArea*, Rest...>) {
            return IsConsumed([&] { return handler(widget, rest...); });
        } else if constexpr (std::is_invocable_v<const Handler&, UIArea*>) {
            return IsConsumed([&] { return handler(widget); });
        } else {
            return IsConsumed(handler);
        }
    }

    template <class Function>
    static bool IsConsumed(const Function& function) {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return true;
        } else {
            return function();
        }
    }

    Owner* m_pOwner;
};

}  // namespace X7
