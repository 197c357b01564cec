// A callback that dies with its owner, a GUtWeakTarget: once the owner is gone, the delegate is empty.
//
//     Delegate<bool(int)> onKey{this, &Dialog::OnKey};
//     Delegate<bool(int)> onKey{this, [this](int key) { return OnKey(key); }};
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

template <class Signature>
class Delegate;

template <class Result, class... Arguments>
class Delegate<Result(Arguments...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // `function` is a member function of the owner, or anything callable. Without an owner the delegate is empty.
    template <std::derived_from<GUtWeakTarget> Owner, class Function>
    Delegate(Owner* owner, Function function) : m_pOwner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_pThunk = std::make_shared<const Thunk>(std::bind_front(function, owner));
        } else {
            m_pThunk = std::make_shared<const Thunk>(std::move(function));
        }
    }

    // For a function that refers to nothing that could die before the delegate does.
    template <class Function>
    static Delegate Unowned(Function function) {
        struct Immortal : GUtWeakTarget {};
        static const Immortal* const owner = new Immortal;
        return Delegate(owner, std::move(function));
    }

    template <class Owner, class Function>
    void Bind(Owner* owner, Function function) {
        *this = Delegate(owner, std::move(function));
    }
    void clear() { *this = nullptr; }

    bool IsEmpty() const { return !m_pThunk || !m_pOwner.Get(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsBoundTo(const GUtWeakTarget* owner) const { return !IsEmpty() && m_pOwner.Get() == owner; }

    // An empty delegate does nothing and gives Result(). The function may rebind or destroy the delegate and its owner.
    Result operator()(Arguments... arguments) const {
        if (IsEmpty()) return Result();
        const std::shared_ptr<const Thunk> running = m_pThunk;
        return (*running)(std::forward<Arguments>(arguments)...);
    }

private:
    using Thunk = std::function<Result(Arguments...)>;

    GUtWeak<const GUtWeakTarget> m_pOwner;
    std::shared_ptr<const Thunk> m_pThunk;
};

}  // namespace X7
