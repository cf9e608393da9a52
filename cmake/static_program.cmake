# Loading shared libraries takes longer than compiling a small script. So the program is linked statically
# where that works, which it does not with sanitizers or without a static zlib.
option(ORVANC_STATIC "Link the compiler statically if the toolchain can" ON)

block(PROPAGATE ORVANC_PROGRAM_LINK_OPTIONS ZLIB_LIBRARY_RELEASE)
    find_library(ORVANC_STATIC_ZLIB ${CMAKE_STATIC_LIBRARY_PREFIX}z${CMAKE_STATIC_LIBRARY_SUFFIX})
    if(ORVANC_STATIC AND ORVANC_STATIC_ZLIB AND NOT ORVANC_SANITIZE)
        include(CheckCXXSourceCompiles)
        set(CMAKE_REQUIRED_LINK_OPTIONS -static)
        set(CMAKE_REQUIRED_LIBRARIES ${ORVANC_STATIC_ZLIB})
        check_cxx_source_compiles([[
            #include <string>
            #include <zlib.h>
            int main() { return std::string(zlibVersion()).empty(); }]] ORVANC_LINKS_STATICALLY)
        if(ORVANC_LINKS_STATICALLY)
            set(ORVANC_PROGRAM_LINK_OPTIONS -static)
            set(ZLIB_LIBRARY_RELEASE ${ORVANC_STATIC_ZLIB})
        endif()
    endif()
endblock()
