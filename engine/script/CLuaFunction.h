// A held reference to a Lua function. Calls are protected: an error is reported and the caller goes on. The holder may
// delete it, or close its state, at any time, from inside the call too; after that a call does nothing.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/script/CLuaValue.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction : public GUtWeakTarget {
public:
    explicit CLuaFunction(std::shared_ptr<const CLuaReference> function) : m_pFunction(std::move(function)) {}

    // Keeps the results and returns their number. After an error it returns 0, and the error value is the only result.
    int Call(const std::vector<CLuaValue>& arguments = {});
    const std::vector<CLuaValue>& GetResults() const { return m_results; }
    int GetResultCount() const { return static_cast<int>(m_results.size()); }

    // Hands the results to the caller instead: `listener(x, y, key, down).IsTrue()`.
    template <class... Arguments>
    CLuaResults operator()(const Arguments&... arguments) const {
        return Invoke(std::array<CLuaValue, sizeof...(Arguments)>{CLuaValue(arguments)...});
    }

private:
    CLuaResults Invoke(std::span<const CLuaValue> arguments) const;

    std::shared_ptr<const CLuaReference> m_pFunction;
    std::vector<CLuaValue> m_results;
};

// Calls a hook if the script has it: `CallHook(m_pOnUpdate, ticks, elapsed)`.
template <class... Arguments>
CLuaResults CallHook(const std::unique_ptr<CLuaFunction>& hook, const Arguments&... arguments) {
    return hook ? (*hook)(arguments...) : CLuaResults();
}

}  // namespace X7
