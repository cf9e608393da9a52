# With GCC, the compiler can be optimised by a profile of its own work: the branches it takes, the calls it
# makes often and the code it never runs guide the inlining and the layout, and the link optimises across the
# objects. A compile of a 2,000-line mission then takes about 6 % fewer instructions, with the same bytes out.
#
# That takes two builds, which `./dev build` makes in turn. The one with ORVANC_PROFILE=GENERATE counts its
# work as it runs, in a .gcda file beside each of its objects; once it has compiled the test scripts and the
# examples, the counts go to the same places in the one with ORVANC_PROFILE=USE. No option names a path, so the
# folders may lie anywhere. Counts that no longer fit a source, because it changed or was built with other
# options, bring a warning at most, and its functions are optimised as if they had none.

if(NOT ORVANC_PROFILE)
    return()
endif()
if(NOT ORVANC_PROFILE MATCHES "^(GENERATE|USE)$")
    message(FATAL_ERROR "ORVANC_PROFILE is OFF, GENERATE or USE, not ${ORVANC_PROFILE}: "
        "`./dev build` makes a profiled compiler")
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

# A file that the program doesn't link has no counts, which is no fault; but none at all means no training.
file(GLOB_RECURSE counts ${PROJECT_BINARY_DIR}/src/*.gcda)
if(NOT counts)
    message(WARNING "ORVANC_PROFILE=USE finds no counts in ${PROJECT_BINARY_DIR}, so the compiler is built "
        "without a profile: `./dev build` trains it first")
endif()
include(CheckIPOSupported)
check_ipo_supported()
foreach(target IN LISTS targets)
    target_compile_options(${target} PRIVATE -fprofile-use -Wno-missing-profile -Wno-error=coverage-mismatch)
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
endforeach()
