# orvanc_add_layer(NAME SOURCES file... [USES target...])
# Makes the library orvanc_NAME from one folder of src/.
function(orvanc_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(orvanc_${name} STATIC ${arg_SOURCES})
    target_include_directories(orvanc_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvanc_${name} PUBLIC ${arg_USES} PRIVATE orvanc_warnings)
endfunction()
