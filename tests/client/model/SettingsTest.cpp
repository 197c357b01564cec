#include <fstream>

#include <gtest/gtest.h>

#include "client/model/Settings.h"

namespace X7 {
namespace {

void RunGlobals(const std::string& text) {
    std::ofstream("globals.es") << "local path, option = tolua.cast(path, 'Pathes'), tolua.cast(option, 'Option')\n"
                                << text;
    LoadGlobals("globals.es");
}

TEST(Settings, AScriptFillsThemUpToItsFirstError) {
    GetPathes() = {};
    GetOption() = {};
    LoadGlobals("missing.es");
    RunGlobals("option.single = false; this is no Lua");
    EXPECT_TRUE(GetOption().forceupdate && GetOption().single && GetOption().fps == 60);

    RunGlobals(R"(
        path.script = "script/"
        path.gmScript = path.script .. "gm/"
        option.fps, option.loglevel, option.forceupdate = 30.5, 2.9, false
        path.log = select(2, pcall(function() path.ui = nil end))
        path.config = 5
        path.table = "never")");
    EXPECT_EQ(GetPathes().gmScript, "script/gm/");
    EXPECT_EQ(std::tie(GetOption().fps, GetOption().loglevel, GetOption().forceupdate), std::tuple(30.5f, 2, false));
    EXPECT_NE(GetPathes().log.find("invalid type in variable assignment."), std::string::npos);
    EXPECT_EQ(GetPathes().config + GetPathes().table, "");
}

}  // namespace
}  // namespace X7
