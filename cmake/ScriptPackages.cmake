# tezro_script_packages(<target> [<folder>]): turns every <name>.pkg of the folder (by default this one) into bindings
# and compiles them into the target. Each gives `int tolua_<name>_open(lua_State*)`. Declarations that several packages
# share go into *.pki files beside them, included with $pfile. See docs/script-packages.md.
function(tezro_script_packages target)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARGN})
    set(hooks ${PROJECT_SOURCE_DIR}/cmake/HardenBindings.lua)
    file(GLOB packages CONFIGURE_DEPENDS ${folder}/*.pkg)
    file(GLOB shared CONFIGURE_DEPENDS ${folder}/*.pki)
    foreach(package IN LISTS packages)
        cmake_path(GET package STEM name)
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.cpp)
        # The generator exits with 0 after an error, so the missing output has to fail the step.
        add_custom_command(OUTPUT ${source} DEPENDS ${package} ${shared} ${hooks}
            COMMAND rm -f ${source}
            COMMAND ${TOLUA_GENERATOR} -q -L ${hooks} -n ${name} -o ${source}.raw ${package}
            COMMAND test -f ${source}
            WORKING_DIRECTORY ${folder} COMMENT "Generating the script package ${name}" VERBATIM)
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS
            "-Wno-unused-function;-Wno-unused-parameter;-Wno-ignored-qualifiers")
        target_sources(${target} PRIVATE ${source})
    endforeach()
endfunction()
