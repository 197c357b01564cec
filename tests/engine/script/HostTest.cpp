#include <gtest/gtest.h>

#include "engine/script/CLuaScript.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptLoader.h"
#include "platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptChecks.h"

namespace X7 {
namespace {

using test::ExpectRaises;
using test::ExpectRuns;
using test::ExpectTrue;

std::string TextOf(const CLuaValue& value) {
    std::string text = "(no text)";
    value.GetString(text);
    return text;
}

class HostTest : public testing::Test {
protected:
    void TearDown() override {
        if (script) {
            EXPECT_EQ(lua_gettop(script->GetLuaState()), 0);
        }
    }

    std::unique_ptr<CLuaScript> script = std::make_unique<CLuaScript>();
    CLuaState& state = script->GetState();
    test::LogCapture log;
};

TEST_F(HostTest, ExecuteTellsItsFailuresApartAndLogsThePlace) {
    platform::WriteFile("good.es", "#!lua\nanswer = SD_PLATFORM");
    platform::WriteFile("syntax.es", "x = 1\nx = = 2");
    platform::WriteFile("runtime.es", "\n\nmissing()");

    EXPECT_EQ(script->Execute("GOOD.es"), 0);
    EXPECT_EQ(TextOf(state.GetGlobal("answer")), "Windows");
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(script->Execute("none.es"), -1);
    EXPECT_EQ(script->Execute("syntax.es"), -2);
    EXPECT_EQ(script->Execute("runtime.es"), -2);
    for (const char* line : {"CLuaScript::Execute fail to open script file none.es",
                             "syntax.es:2:", "fail to parse script file syntax.es", "Lua Err Message: runtime.es:3:"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(HostTest, ScriptsLoadOtherFilesByTheProgramsPathRules) {
    platform::CreateDirectories("Lib");
    platform::WriteFile("Lib/Both.es", "return 'es'");
    platform::WriteFile("Lib/Both.lua", "return 'lua'");
    platform::WriteFile("Lib/Only.lua", "return ..., 2");
    platform::WriteFile("Lib/Bad.es", "return return");

    ExpectTrue(state, {"require('lib.both') == 'es'", "require('lib/only') == 'lib/only'",
                       R"(select(2, dofile('lib\\only.lua')) == 2)", R"(loadfile('lib\\both.lua')() == 'lua')",
                       "select(2, loadfile('none')) == 'cannot open none'",
                       R"(io.open('lib\\both.es'):read('*a') == "return 'es'")"});
    ExpectRaises(state, "require('none')", "no file './none.es'");
    ExpectRaises(state, "require('lib.bad')", "bad.es:1:");
    ExpectRaises(state, "dofile('none')", "cannot open none");

    lua::SetScriptFileLoader([](std::string_view path) { return "return '" + std::string(path) + "'"; });
    ExpectTrue(state, {"require('packed') == './packed.es'"});
    lua::SetScriptFileLoader(nullptr);
}

TEST_F(HostTest, ValuesCrossInBothDirections) {
    enum class Kind { Third = 3 };
    ExpectRuns(state, R"(
        function Describe(...)
            local parts = {}
            for i = 1, select('#', ...) do parts[i] = type((select(i, ...))) .. ':' .. tostring((select(i, ...))) end
            return table.concat(parts, ' '), -7.9, false, {name = 'row'}, 'a\0b'
        end)");
    const CLuaResults results = script->Call("Describe", int16_t{-3}, 4000000000u, 0.5f, true, "a", GUtString("b"),
                                             Kind::Third, static_cast<CLuaScript*>(nullptr));

    EXPECT_EQ(TextOf(results[0]),
              "number:-3 number:4000000000 number:0.5 boolean:true string:a string:b number:3 nil:nil");
    int number = 0;
    bool flag = true;
    EXPECT_TRUE(results[1].GetInt(number) && number == -7);
    EXPECT_TRUE(!results[1].GetBool(flag) && flag);
    EXPECT_TRUE(results[2].GetBool(flag) && !flag);
    EXPECT_EQ(TextOf(results[3].GetTable()->Get("name")), "row");
    EXPECT_EQ(TextOf(results[4]), std::string("a\0b", 3));
    EXPECT_TRUE(results[5].IsNil());
    EXPECT_TRUE(script->Call("Missing", 1).values.empty());
}

TEST_F(HostTest, FindsOnlyFunctions) {
    ExpectRuns(state, R"(
        ui = setmetatable({Number = 1}, {__index = {Key = function(down) return down end}})
        strict = setmetatable({}, {__index = function() error('undeclared') end}))");
    EXPECT_TRUE(CallHook(state.GetTableFunction("ui", "Key"), true).IsTrue());
    EXPECT_FALSE(CallHook(state.GetTableFunction("ui", "Key"), 1).IsTrue());
    EXPECT_FALSE(state.GetTableFunction("ui", "Number"));
    EXPECT_FALSE(state.GetTableFunction("print", "Key"));
    EXPECT_FALSE(state.GetTableFunction("none", "Key"));
    EXPECT_FALSE(state.GetTableFunction("strict", "Key"));
    EXPECT_FALSE(state.GetGlobalFunction("ui"));
}

TEST_F(HostTest, AFailedCallGivesZeroAndTheErrorValue) {
    ExpectRuns(state, "function Pair() return 1, 2 end function Fail(value) error(value, 0) end");
    const auto fail = state.GetGlobalFunction("Fail");
    EXPECT_EQ(state.GetGlobalFunction("Pair")->Call(), 2);

    EXPECT_EQ(fail->Call({2.5}), 0);
    EXPECT_TRUE(log.Contains("Lua Err Number: 2.500000"));
    EXPECT_FALSE((*fail)(true).IsTrue());

    ExpectRuns(state, "function ErrorHandler(message) return 'handled ' .. message end");
    EXPECT_EQ(fail->Call({"oops"}), 0);
    ASSERT_EQ(fail->GetResultCount(), 1);
    EXPECT_EQ(TextOf(fail->GetResults()[0]), "handled oops");
    EXPECT_TRUE(log.Contains("Lua Err Message: handled oops"));
}

std::function<void(lua_State*)> nativeAction;

int RunNativeAction(lua_State* state) {
    nativeAction(state);
    return 0;
}

TEST_F(HostTest, ACallMayDeleteItsFunctionAndItsState) {
    lua_register(script->GetLuaState(), "Native", RunNativeAction);
    ExpectRuns(state, "function Hook() Native() return {}, 2 end");
    auto hook = state.GetGlobalFunction("Hook");
    const auto survivor = state.GetGlobalFunction("Hook");
    const CLuaTable globals = state.GetGlobals();
    nativeAction = [&](lua_State*) {
        hook.reset();
        script.reset();
    };

    EXPECT_EQ(hook->Call(), 2);
    EXPECT_EQ(survivor->Call(), 0);
    EXPECT_TRUE(globals.Get("Hook").IsNil());
}

TEST_F(HostTest, WhatACoroutineHandsOverOutlivesIt) {
    std::unique_ptr<CLuaFunction> kept;
    nativeAction = [&](lua_State* coroutine) {
        EXPECT_EQ(CLuaState::From(coroutine), &state);
        kept = CLuaValue::FromStack(coroutine, 1).GetFunction();
        EXPECT_TRUE((*kept)().IsTrue());
    };
    lua_register(script->GetLuaState(), "Native", RunNativeAction);
    ExpectRuns(state, "coroutine.wrap(function() Native(function() return true end) end)() collectgarbage()");
    EXPECT_TRUE(CallHook(kept).IsTrue());
}

}  // namespace
}  // namespace X7
