#include "client/script/UtilityLibrary.h"

#include "client/app/web/CtWebFormRegistry.h"
#include "engine/basic/IWindow.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Core.h"
#include "engine/script/Binding.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "zumi/Utility/GUtFileEx.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/main/GUtMachineInfo.h"

namespace X7 {
namespace {

int PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int PushFlag(lua_State* state, bool flag) {
    lua_pushboolean(state, flag);
    return 1;
}

int PushSize(lua_State* state, platform::Point size) {
    lua_pushinteger(state, size.x);
    lua_pushinteger(state, size.y);
    return 2;
}

platform::Point PointAt(lua_State* state, int index) {
    return {lua::Narrow<int32_t>(lua_tonumber(state, index)), lua::Narrow<int32_t>(lua_tonumber(state, index + 1))};
}

// Answers with what `Test` says of the first argument, or false when that is no text.
template <bool (*Test)(std::string_view)>
int AskAboutText(lua_State* state) {
    const char* text = lua_tostring(state, 1);
    return PushFlag(state, text && Test(text));
}

int GetCPU(lua_State* state) {
    // Measuring takes half a second.
    static const GUtInfoText text = GUtGetCpuIdText(GUtCpuIdInfo());
    return PushText(state, text);
}

int GetPlatform(lua_State* state) {
    const GUtOSVersion version;
    for (uint32_t number : {version.GetMajor(), version.GetMinor(), version.GetBuild()}) lua_pushnumber(state, number);
    lua_pushinteger(state, version.GetPlatform());
    return 4 + PushText(state, GUtGetOSServicePack());
}

int GetScreenDots(lua_State* state) {
    return PushSize(state, platform::GetScreenSize());
}

int GetWorkAreaDots(lua_State* state) {
    return PushSize(state, platform::GetWorkAreaSize());
}

int GetVGACard(lua_State* state) {
    const std::string name = gCore && gCore->GetGraphics() ? gCore->GetGraphics()->GetRendererName() : "";
    return name.empty() ? 0 : PushText(state, platform::gbk::ToUpper(name));
}

int GetCurDirectory(lua_State* state) {
    return PushText(state, GUtGetCurrentDir());
}

// Scripts have always had false from these two, whatever happened.
int OpenExplorerEx(lua_State* state) {
    const char* name = lua_tostring(state, 1);
    const char* address = lua_tostring(state, 6);
    const uint64_t parent = gCore && gCore->GetWindow() ? gCore->GetWindow()->GetHandle() : 0;
    if (name && address && parent != 0) {
        CtWebFormRegistry::GetInstance().Open(name, {PointAt(state, 2), PointAt(state, 4)}, address, parent);
    }
    return PushFlag(state, false);
}

int CloseExplorerEx(lua_State* state) {
    if (const char* name = lua_tostring(state, 1)) CtWebFormRegistry::GetInstance().Hide(name);
    return PushFlag(state, false);
}

}  // namespace

int OpenUtilityLibrary(lua_State* state) {
    using lua::Guarded;
    static constexpr luaL_Reg kFunctions[] = {{"GetCPU", Guarded<GetCPU>},
                                              {"GetPlatform", Guarded<GetPlatform>},
                                              {"GetScreenDots", Guarded<GetScreenDots>},
                                              {"GetWorkAreaDots", Guarded<GetWorkAreaDots>},
                                              {"GetVGACard", Guarded<GetVGACard>},
                                              {"GetCurDirectory", Guarded<GetCurDirectory>},
                                              {"IsFileExist", Guarded<AskAboutText<GUtFileExists>>},
                                              {"IsDirExist", Guarded<AskAboutText<GUtDirExists>>},
                                              {"OpenExplorer", Guarded<AskAboutText<platform::OpenOnDesktop>>},
                                              {"OpenExplorerEx", Guarded<OpenExplorerEx>},
                                              {"CloseExplorerEx", Guarded<CloseExplorerEx>},
                                              {nullptr, nullptr}};
    luaL_register(state, "Utility", kFunctions);
    return 1;
}

}  // namespace X7
