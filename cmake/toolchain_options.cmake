set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Warnings stop only the test builds, so that a newer compiler never stops a user.
add_library(orvanc_warnings INTERFACE)
target_compile_options(orvanc_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow $<$<BOOL:${ORVANC_TESTS}>:-Werror>)

# With optimisation, GCC 12 sees overlapping copies in ordinary sums of std::string.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(orvanc_warnings INTERFACE -Wno-restrict)
endif()

if(ORVANC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORVANC_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Debian's CMake does not look in lib32 by itself, which is where the 32-bit zlib is.
set_property(GLOBAL PROPERTY FIND_LIBRARY_USE_LIB32_PATHS ON)

# Some 64-bit kernels cannot run 32-bit programs; the tests then go through an emulator.
if(ORVANC_TESTS AND CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    include(CheckCXXSourceRuns)
    check_cxx_source_runs("int main() { return 0; }" ORVANC_RUNS_32_BIT_PROGRAMS)
    if(NOT ORVANC_RUNS_32_BIT_PROGRAMS)
        find_program(ORVANC_QEMU qemu-i386 REQUIRED)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANC_QEMU})
    endif()
endif()

# Generated code is 32-bit x86, so whatever executes it is built for that processor only.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(__i386__ "" ORVANC_RUNS_SCRIPTS)
