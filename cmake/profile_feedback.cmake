# With GCC, the compiler can be optimised by a profile of its own work: the branches it takes, the calls it
# makes often and the code it never runs then guide the inlining and the layout, and optimising across its
# objects at the link does the rest. That makes a compile of a 2,000-line mission 5 to 8 % faster, with the same
# bytes out.
#
# It takes two builds of the same sources with the same options, which `./dev build --profiled` makes: one with
# ORVANC_PROFILE=GENERATE, which writes its counts beside its objects (a .gcda file for each) as it runs, and,
# once that has compiled the test scripts and the examples and the counts are copied to the same places in the
# other, one with ORVANC_PROFILE=USE. The counts name no path, so a folder may lie anywhere. A source that
# changed after its counts were taken is compiled with GCC's warning, and its changed functions are optimised
# as if there were no profile.

if(NOT ORVANC_PROFILE)
    return()
endif()
if(NOT ORVANC_PROFILE MATCHES "^(GENERATE|USE)$")
    message(FATAL_ERROR "ORVANC_PROFILE is OFF, GENERATE or USE, not ${ORVANC_PROFILE}: "
        "`./dev build --profiled` makes a profiled compiler")
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    message(FATAL_ERROR "ORVANC_PROFILE needs GCC")
endif()

set(targets orvanc orvanc_program_timers)
list(TRANSFORM ORVANC_LAYERS PREPEND orvanc_ OUTPUT_VARIABLE layers)
list(APPEND targets ${layers})

if(ORVANC_PROFILE STREQUAL GENERATE)
    foreach(target IN LISTS targets)
        target_compile_options(${target} PRIVATE -fprofile-generate)
    endforeach()
    target_link_options(orvanc PRIVATE -fprofile-generate)
    return()
endif()

# A file that the program doesn't link has no counts, which is no fault; `./dev build --profiled` stops if the
# training left none at all.
include(CheckIPOSupported)
check_ipo_supported()
foreach(target IN LISTS targets)
    target_compile_options(${target} PRIVATE -fprofile-use -Wno-missing-profile -Wno-error=coverage-mismatch)
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
endforeach()
