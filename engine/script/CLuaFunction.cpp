#include "engine/script/CLuaFunction.h"

#include "engine/script/CLuaReference.h"
#include "engine/script/CLuaState.h"

namespace X7 {

int CLuaFunction::Call(const std::vector<CLuaValue>& arguments) {
    const GUtWeak<CLuaFunction> self = this;
    CLuaResults results = Invoke(arguments);
    const int count = results.failed ? 0 : static_cast<int>(results.values.size());
    if (self) m_results = std::move(results.values);
    return count;
}

CLuaResults CLuaFunction::Invoke(std::span<const CLuaValue> arguments) const {
    CLuaState* host = m_pFunction->GetState();
    if (!host) return {};
    m_pFunction->Push(host->GetLuaState());
    return host->CallTop(arguments);
}

}  // namespace X7
