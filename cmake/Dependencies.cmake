# The installed libraries. ./dev holds the list of their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)
find_program(TOLUA_GENERATOR tolua++5.1 REQUIRED)
add_library(Lua::tolua INTERFACE IMPORTED)
target_link_libraries(Lua::tolua INTERFACE ${TOLUA_LIBRARY} PkgConfig::LUA)

pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
find_package(absl REQUIRED)
