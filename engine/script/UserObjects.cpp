#include "engine/script/UserObjects.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/script/Lua.h"

namespace X7::lua {
namespace {

// Their addresses are keys in the registry.
char classesKey;   // type name -> NativeClass
char objectsKey;   // identity -> user object, weakly
char pointersKey;  // the PointerRecords
// In a class table: identity -> user object, for objects that the script also holds as an unrelated class.
char secondViewsKey;

struct Box {
    // tolua++ reads the first word of user data as the object. It finds none.
    void* unused = nullptr;
    const void* signature = &objectsKey;
    ObjectHandle handle;
};

// What each address that was pushed as light user data stands for.
class PointerRecords {
public:
    void Add(const ObjectHandle& handle) {
        if (m_handles.size() >= m_iSweepSize) {
            std::erase_if(m_handles, [](const auto& record) { return !record.second.IsAlive(); });
            m_iSweepSize = std::max(kFirstSweepSize, 2 * m_handles.size());
        }
        m_handles.insert_or_assign(handle.Address(), handle);
    }

    const ObjectHandle* Find(void* address) const {
        const auto found = m_handles.find(address);
        return found != m_handles.end() ? &found->second : nullptr;
    }

private:
    static constexpr size_t kFirstSweepSize = 256;

    std::unordered_map<void*, ObjectHandle> m_handles;
    size_t m_iSweepSize = kFirstSweepSize;
};

void GetByKey(lua_State* state, int table, void* key) {
    lua_pushlightuserdata(state, key);
    lua_rawget(state, table);
}

// Pops the value.
void SetByKey(lua_State* state, int table, void* key) {
    lua_pushlightuserdata(state, key);
    lua_insert(state, -2);
    lua_rawset(state, table);
}

void PushWeakTable(lua_State* state) {
    lua_newtable(state);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
}

PointerRecords& Records(lua_State* state) {
    GetByKey(state, LUA_REGISTRYINDEX, &pointersKey);
    auto* records = static_cast<PointerRecords*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return *records;
}

// Finalizers run in reverse order of creation, so this one comes after those of all scripts.
int CollectRecords(lua_State* state) {
    static_cast<PointerRecords*>(lua_touserdata(state, 1))->~PointerRecords();
    return 0;
}

Box* ToBox(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(Box)) return nullptr;
    auto* box = static_cast<Box*>(lua_touserdata(state, index));
    return box->signature == &objectsKey ? box : nullptr;
}

// Empties the box instead of destroying it, since a script can reach "__gc" through the class table.
int CollectBox(lua_State* state) {
    if (Box* box = ToBox(state, 1)) box->handle = {};
    return 0;
}

void PushNewBox(lua_State* state, const ObjectHandle& handle, int metatable) {
    Box* box = new (lua_newuserdata(state, sizeof(Box))) Box;
    box->handle = handle;
    lua_pushvalue(state, metatable);
    lua_setmetatable(state, -2);
    lua_pushvalue(state, TOLUA_NOPEER);
    lua_setfenv(state, -2);
}

// Pushes the table's user object for the handle, adding one if need be. A known object takes the new type when that is
// the more special one. False, and nothing pushed, when the table knows the object as an unrelated class.
bool PushSharedBox(lua_State* state, const ObjectHandle& handle, const char* type, int metatable, int table) {
    GetByKey(state, table, handle.Identity());
    Box* known = ToBox(state, -1);
    if (!known || !known->handle.IsAlive()) {
        lua_pop(state, 1);
        PushNewBox(state, handle, metatable);
        lua_pushvalue(state, -1);
        SetByKey(state, table, handle.Identity());
        return true;
    }
    tolua_Error ignored;
    if (tolua_isusertype(state, lua_gettop(state), type, 0, &ignored)) return true;
    if (!handle.Class()->IsA(*known->handle.Class())) {
        lua_pop(state, 1);
        return false;
    }
    known->handle = handle;
    lua_pushvalue(state, metatable);
    lua_setmetatable(state, -2);
    return true;
}

// Leaves the user object on top of the stack, above its working values.
void PushBox(lua_State* state, const ObjectHandle& handle, const char* type, int metatable) {
    if (handle.Identity()) {
        GetByKey(state, LUA_REGISTRYINDEX, &objectsKey);
        if (PushSharedBox(state, handle, type, metatable, lua_gettop(state))) return;

        GetByKey(state, metatable, &secondViewsKey);
        if (!lua_istable(state, -1)) {
            PushWeakTable(state);
            lua_pushvalue(state, -1);
            SetByKey(state, metatable, &secondViewsKey);
        }
        if (PushSharedBox(state, handle, type, metatable, lua_gettop(state))) return;
    }
    PushNewBox(state, handle, metatable);
}

// Pushes the type's class table, or nil.
const NativeClass* FindType(lua_State* state, const char* type) {
    GetByKey(state, LUA_REGISTRYINDEX, &classesKey);
    lua_getfield(state, -1, type);
    const auto* native = static_cast<const NativeClass*>(lua_touserdata(state, -1));
    lua_pop(state, 2);
    luaL_getmetatable(state, type);
    return native;
}

// tolua.cast(object or light user data, type): nil when the object is not of that type. A deleted object stays an
// object, so that its use raises the usual error.
int Cast(lua_State* state) {
    const char* type = luaL_checkstring(state, 2);
    if (const ObjectHandle* handle = ToHandle(state, 1); handle && handle->IsAlive()) {
        PushObject(state, *handle, type);
    } else if ((handle || lua_islightuserdata(state, 1)) && FindType(state, type)) {
        PushNewBox(state, {}, lua_gettop(state));
    } else {
        lua_pushnil(state);
    }
    return 1;
}

void DeclareName(lua_State* state, const char* type, const NativeClass& native) {
    luaL_getmetatable(state, type);
    lua_pushliteral(state, "__gc");
    lua_pushcfunction(state, CollectBox);
    lua_rawset(state, -3);

    GetByKey(state, LUA_REGISTRYINDEX, &classesKey);
    lua_pushlightuserdata(state, const_cast<NativeClass*>(&native));
    lua_setfield(state, -2, type);
    lua_pop(state, 2);
}

}  // namespace

void OpenUserObjects(lua_State* state) {
    new (lua_newuserdata(state, sizeof(PointerRecords))) PointerRecords;
    lua_newtable(state);
    lua_pushcfunction(state, CollectRecords);
    lua_setfield(state, -2, "__gc");
    lua_setmetatable(state, -2);
    SetByKey(state, LUA_REGISTRYINDEX, &pointersKey);
    lua_newtable(state);
    SetByKey(state, LUA_REGISTRYINDEX, &classesKey);
    PushWeakTable(state);
    SetByKey(state, LUA_REGISTRYINDEX, &objectsKey);

    tolua_open(state);
    lua_getglobal(state, "tolua");
    lua_pushcfunction(state, Cast);
    lua_setfield(state, -2, "cast");
    // Who owns an object is not for a script to change.
    for (const char* name : {"takeownership", "releaseownership"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);
}

void DeclareType(lua_State* state, const char* type, const NativeClass& native) {
    tolua_usertype(state, type);
    DeclareName(state, type, native);
    DeclareName(state, lua_pushfstring(state, "const %s", type), native);
    lua_pop(state, 1);
}

void PushObject(lua_State* state, const ObjectHandle& handle, const char* type) {
    const int result = lua_gettop(state) + 1;
    const NativeClass* native = FindType(state, type);
    const ObjectHandle typed = native ? handle.Cast(*native) : ObjectHandle();
    if (typed.IsAlive()) {
        PushBox(state, typed, type, result);
    } else {
        lua_pushnil(state);
    }
    lua_replace(state, result);
    lua_settop(state, result);
}

void PushPointer(lua_State* state, const ObjectHandle& handle) {
    if (!handle.Address()) return lua_pushnil(state);
    // The address of a deleted object may be another's by now, whose record must stay.
    if (handle.IsAlive()) Records(state).Add(handle);
    lua_pushlightuserdata(state, handle.Address());
}

const ObjectHandle* ToHandle(lua_State* state, int index) {
    if (lua_islightuserdata(state, index)) return Records(state).Find(lua_touserdata(state, index));
    const Box* box = ToBox(state, index);
    return box ? &box->handle : nullptr;
}

void ReleaseObject(lua_State* state, int index) {
    if (Box* box = ToBox(state, index); box && box->handle.IsOwned()) box->handle = {};
}

}  // namespace X7::lua
