# The layers, one folder of src/ each, in the order of ARCHITECTURE.md: a layer includes only those before it
# and links the one just before. tests/layers/ holds the sources to that.
set(ORVANC_LAYERS platform foundation model builtins machine codegen frontend)

# orvanc_add_layer(NAME SOURCES file... [USES target...])
# Makes the library orvanc_NAME from one folder of src/, on top of the layer before it.
function(orvanc_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    list(FIND ORVANC_LAYERS ${name} index)
    if(index LESS 0)
        message(FATAL_ERROR "src/${name}/ is no layer: add it to ORVANC_LAYERS in cmake/layers.cmake")
    endif()
    if(index GREATER 0)
        math(EXPR index "${index} - 1")
        list(GET ORVANC_LAYERS ${index} below)
        list(APPEND arg_USES orvanc_${below})
    endif()
    add_library(orvanc_${name} STATIC ${arg_SOURCES})
    target_include_directories(orvanc_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvanc_${name} PUBLIC ${arg_USES} PRIVATE orvanc_warnings)
endfunction()
