// Checks of script packages, written in Lua and judged in C++.
#pragma once

#include <initializer_list>
#include <string>

#include <gmock/gmock.h>

#include "engine/script/CLuaState.h"

namespace test {

// Runs a piece of Lua and gives its error message, or "" when it had none.
inline std::string ScriptError(X7::CLuaState& state, const std::string& text) {
    std::string message;
    state.SetEventHandler([&message](const char* error) { message = error; });
    state.Run(text);
    state.SetEventHandler(nullptr);
    return message;
}

// Runs a piece of Lua, which states what it expects with assert().
inline void ExpectRuns(X7::CLuaState& state, const std::string& text) {
    EXPECT_EQ(ScriptError(state, text), "") << text;
}

inline void ExpectTrue(X7::CLuaState& state, std::initializer_list<const char*> expressions) {
    for (const std::string expression : expressions) ExpectRuns(state, "assert(" + expression + ")");
}

inline void ExpectRaises(X7::CLuaState& state, const std::string& text, const std::string& message) {
    EXPECT_THAT(ScriptError(state, text), testing::HasSubstr(message)) << text;
}

// Calls every method and sets every variable of some objects, inherited ones included, with nil, wrong and extreme
// arguments. The sanitizers judge. `objects` and `skipped` are the insides of Lua tables: "a, b" and "Quit = true".
inline void AbuseBindings(X7::CLuaState& state, const std::string& objects, const std::string& skipped = "") {
    ExpectRuns(state, "local objects, skipped = {" + objects + "}, {" + skipped + "}" + R"(
        local none = {}
        local values = {none, 0, 1, -1, 0.5, 70000, 2^31, -2^63, 1e300, 1/0, 0/0, "", "text", true, {}, io.stdout}
        for _, object in ipairs(objects) do values[#values + 1] = object end
        local function value(v) if v ~= none then return v end end

        local function abuse(method, object)
            pcall(method)
            pcall(method, object)
            for _, a in ipairs(values) do
                a = value(a)
                pcall(method, a)
                pcall(method, object, a)
                for _, b in ipairs({none, 1, -1e300, "text", true, object}) do
                    b = value(b)
                    pcall(method, object, a, b)
                    pcall(method, object, b, a)
                    pcall(method, object, b, a, a)
                    pcall(method, object, a, a, a, b)
                end
            end
        end

        for _, object in ipairs(objects) do
            local class = getmetatable(object)
            while class do
                for name, method in pairs(class) do
                    local isMethod = type(method) == "function" and name ~= "delete" and not name:find("^__")
                    if isMethod and not skipped[name] then abuse(method, object) end
                end
                for name in pairs(rawget(class, ".get") or none) do
                    for _, v in ipairs(values) do pcall(function() object[name] = value(v) return object[name] end) end
                end
                class = getmetatable(class)
            end
        end)");
}

}  // namespace test
