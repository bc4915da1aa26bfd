# Every source folder is globbed so that adding a file never means editing a shared list.

function(trv_target_defaults target)
    target_compile_options(${target} PRIVATE ${TROTVALE_WARNINGS})
    target_compile_definitions(${target} PRIVATE TROTVALE_ASSET_DIR="${TROTVALE_ASSET_DIR}")
endfunction()

# trv_engine_module(name DEPS a b c): a static library from engine/<name>/*.cpp,
# or an interface library when the folder holds headers only.
function(trv_engine_module name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    set(target engine_${name})
    if(srcs)
        add_library(${target} STATIC ${srcs})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        trv_target_defaults(${target})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
