-- Loaded into the tolua++ generator. It rewrites the generated code to go through engine/script/Binding.h, so that no
-- argument of a script can crash the program. A call that no rule catches does not compile: engine/script/Lua.h
-- poisons the unsafe ones.

_basic["TextOrNil"] = "textornil"
_basic["StrictText"] = "stricttext"
_basic_ctype.stricttext = "const char*"

-- Each rule is a pattern and its replacement. They apply in order.
local function apply(code, rules)
    for _, rule in ipairs(rules) do
        code = code:gsub(rule[1], rule[2])
    end
    return code
end

local frame = {
    { '#include "tolua%+%+.h"', '#include "engine/script/Binding.h"' },
    { "\n/%* function to register type %*/", "\nusing namespace X7;\n%0" },
    -- Keeps equal input giving equal output, for the compiler cache.
    { "%*%* Generated automatically[^\n]*", "** Generated. Do not edit." },
    -- An owned object brings its own deleter.
    { "static int tolua_collect_[%w_]+ %(lua_State%* tolua_S%)\n%b{}", "" },
    { "#ifdef __cplusplus\n([^#]*)#else\n[^#]*#endif\n", "%1" },
    { "\n *#ifdef __cplusplus\n( *tolua_cclass[^\n]*)\n *#else\n[^\n]*\n *#endif", "\n%1" },
}

local registration = {
    { 'tolua_usertype%(tolua_S,"([^"]+)"%)', 'lua::DeclareType(tolua_S,"%1",lua::ClassOf<%1>())' },
    { 'tolua_cclass%(tolua_S,("[^"]+"),"([^"]+)","",[%w_]+%)', 'lua::DeclareClass<%2,void>(tolua_S,%1,"%2","")' },
    { 'tolua_cclass%(tolua_S,("[^"]+"),"([^"]+)","([^"]+)",[%w_]+%)', 'lua::DeclareClass<%2,%3>(tolua_S,%1,"%2","%3")' },
    { '(tolua_function%(tolua_S,"[^"]+",)([%w_]+)%)', "%1lua::Guarded<%2>)" },
    { '(tolua_variable%(tolua_S,"[^"]+",)([%w_]+),', "%1lua::Guarded<%2>," },
    { "(tolua_variable%([^\n]*,)(tolua_set[%w_]+)%)", "%1lua::Guarded<%2>)" },
    { "(tolua_constant%(tolua_S,\"[^\"]+\",)([^\n]+)%);", "%1static_cast<lua_Number>(%2));" },
}

local arguments = {
    { "!tolua_isusertype%(", "!lua::IsLiveObject(" },
    { 'tolua_error%(tolua_S,"#', 'lua::RaiseArgumentError(tolua_S,"#' },
    { "%(([^()\n]+)%*%)  tolua_tousertype%(tolua_S,(%d+),0%)", "lua::ToObject<%1>(tolua_S,%2)" },
    { "%(([^()\n]+)%*%)  tolua_tousertype%(", "lua::ToObject<%1>(" },
    { "%(([^()\n]+)%)  (tolua_tonumber%b())", "lua::Narrow<%1>(%2)" },
    -- Nil is "" unless the parameter's default is null.
    { "tolua_tostring(%b())", function(list)
        local nullable = list:find(",NULL%)$") or list:find(",nullptr%)$")
        return (nullable and "tolua_tostring" or "tolua_tocppstring") .. list
    end },
    { "tolua_istextornil", "tolua_isstring" },
    { "tolua_totextornil", "tolua_tostring" },
    { "tolua_isstricttext", "lua::IsStrictText" },
    { "tolua_(%a+)stricttext", "tolua_%1cppstring" },
}

local results = {
    { "void%* tolua_obj = Mtolua_new(%b());%s*tolua_pushusertype%(tolua_S,tolua_obj,",
      "lua::PushOwned(tolua_S,Mtolua_new%1," },
    { "[%w_:]+%* tolua_ret = %b()  Mtolua_new(%b());%s*tolua_pushusertype%(tolua_S,%(void%*%)tolua_ret,",
      "lua::PushOwned(tolua_S,Mtolua_new%1," },
    { " *tolua_register_gc%b();\n", "" },
    { "Mtolua_delete%(self%)", "lua::ReleaseObject(tolua_S,1)" },
    { "tolua_ret = %(([^()\n]+)%*%)  ([^\n]+);(%s*tolua_pushusertype)", "tolua_ret = lua::Result<%1>(%2);%3" },
    { 'tolua_pushusertype%(tolua_S,%(void%*%)&([^\n]+),"const ', 'lua::PushConstant(tolua_S,%1,"' },
    { "tolua_pushusertype%(tolua_S,%(void%*%)&", "lua::PushPart(tolua_S," },
    { 'tolua_pushusertype%(tolua_S,%(void%*%)([^\n]+),"([^"]+)"%)', 'lua::PushBorrowed(tolua_S,lua::Result<%2>(%1),"%2")' },
}

-- "self" keeps the plain type check, so that a deleted one gets the "invalid 'self'" error. That error is raised before
-- the arguments are converted, because a Lua error skips their destructors.
local function checkSelfFirst(body)
    local guard = "#ifndef TOLUA_RELEASE\n( *if %(!self%)[^\n]*\n)#endif\n"
    if not body:find("%* self = ") then return body end
    body = body:gsub("!lua::IsLiveObject%(tolua_S,1,", "!tolua_isusertype(tolua_S,1,")
    local check = body:match(guard)
    if not check then return body end
    return (body:gsub(guard, ""):gsub("%* self = [^\n]*\n", function(line) return line .. check end, 1))
end

local function harden(code)
    -- The generated luaopen_<name> would take the place of the library's own.
    assert(not (" base debug io math os package string table "):find(" " .. flags.n .. " "),
           "a package cannot have the name of a Lua library")
    for _, unsafe in ipairs({ "tolua_array(", "tolua_touserdata(", "tolua_tofield" }) do
        assert(not code:find(unsafe, 1, true), "arrays and void* cannot be bound safely; bind an accessor")
    end
    for _, rules in ipairs({ frame, registration, arguments, results }) do
        code = apply(code, rules)
    end
    return (code:gsub("\nstatic int tolua_[%w_]+%(lua_State%* tolua_S%)\n.-\n}\n", checkSelfFirst))
end

-- The generator reports errors but exits with 0, so the final file only appears when all went well.
function post_output_hook()
    _OUTPUT:flush()
    local generated = assert(io.open(flags.o))
    local code = harden(generated:read("*a"))
    generated:close()

    local output = assert(io.open((flags.o:gsub("%.raw$", "")), "w"))
    assert(output:write(code))
    assert(output:close())
end
