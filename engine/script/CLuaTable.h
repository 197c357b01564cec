// A held reference to a Lua table. Once its state is closed it reads as empty and takes no values.
#pragma once

#include <memory>

#include "engine/script/CLuaValue.h"

namespace X7 {

class CLuaTable {
public:
    explicit CLuaTable(std::shared_ptr<const CLuaReference> table) : m_pTable(std::move(table)) {}

    // Both honour metatables. An error in one is reported, and gives nil or false.
    CLuaValue Get(const CLuaValue& key) const;
    bool Set(const CLuaValue& key, const CLuaValue& value) const;

    const std::shared_ptr<const CLuaReference>& GetReference() const { return m_pTable; }

private:
    std::shared_ptr<const CLuaReference> m_pTable;
};

}  // namespace X7
