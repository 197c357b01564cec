# One function per kind of target. Each takes the sources of its folder, so adding a file needs no edit.

set(TEZRO_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# A target that only holds a precompiled header for others to reuse.
function(tezro_precompiled_header name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tezro_precompiled_header(standard_headers ${TEZRO_STANDARD_HEADERS})

add_library(sanitizer_options OBJECT cmake/SanitizerOptions.cpp)

function(_tezro_set_up target headers)
    get_target_property(type ${target} TYPE)
    if(TEZRO_SANITIZERS AND type STREQUAL EXECUTABLE)
        target_link_libraries(${target} PRIVATE sanitizer_options)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# tezro_library(<name> [LINKS <library>...] [EXCLUDE <regex>]): every source in and below this folder.
function(tezro_library name)
    cmake_parse_arguments(arg "" "EXCLUDE" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    _tezro_set_up(${name} standard_headers)
endfunction()

# tezro_program(<name> SOURCES <file>... [LINKS <library>...])
function(tezro_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    _tezro_set_up(${name} standard_headers)
endfunction()

# tezro_test(<name> <folder> [LINKS <library>...] [NEEDS <target>...]): the program <name>_test, from the folder's
# *Test.cpp files. CTest knows each test as <name>.<Suite>.<Test> and runs it in a process of its own.
function(tezro_test name folder)
    if(NOT TEZRO_TESTS)
        return()
    endif()
    cmake_parse_arguments(arg "" "" "LINKS;NEEDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*Test.cpp)
    add_executable(${name}_test ${sources})
    target_link_libraries(${name}_test PRIVATE test_main ${arg_LINKS})
    if(arg_NEEDS)
        add_dependencies(${name}_test ${arg_NEEDS})
    endif()
    _tezro_set_up(${name}_test test_headers)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# tezro_fuzzer(<Name> [LINKS <library>...]): the program fuzz_<Name>, from <Name>Fuzzer.cpp. Without libFuzzer it is
# a test that replays corpus/<Name>/.
function(tezro_fuzzer name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    tezro_program(fuzz_${name} SOURCES ${name}Fuzzer.cpp LINKS fuzz_main ${arg_LINKS})
    if(TEZRO_TESTS)
        add_test(NAME corpus.${name} COMMAND fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()

# tezro_benchmark(<group> <source> [LINKS <library>...]): the program bench_<group>.
function(tezro_benchmark group source)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    tezro_program(bench_${group} SOURCES ${source} LINKS test_support benchmark::benchmark ${arg_LINKS})
endfunction()
