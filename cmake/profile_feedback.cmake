# With ORVANC_PROFILE, GCC optimises the compiler by a profile of its own work, and across its objects at the
# link: the branches it takes, the calls it makes often and the code it never runs then guide the inlining and
# the layout. That makes a compile of a 2,000-line mission about 8 % faster, with the same bytes out.
#
# The profile comes from a second, instrumented build of the same sources in training/, which compiles the
# test scripts and the examples once each. Every object of the compiler depends on the profile, so a change
# to a source builds the training anew, runs it again and then recompiles the compiler with the new profile.
# The tests link the same libraries without optimising across objects, which would only slow their builds.

if(NOT ORVANC_PROFILE)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    message(STATUS "ORVANC_PROFILE needs GCC, so the compiler is built without a profile")
    return()
endif()

set(training ${PROJECT_BINARY_DIR}/training)
set(profile ${PROJECT_BINARY_DIR}/profile)
set(trained ${PROJECT_BINARY_DIR}/profile.stamp)

# A new file joins these lists when CMake next runs, as it does once a CMakeLists.txt names the file.
file(GLOB_RECURSE compiler_sources
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.txt)
file(GLOB training_scripts ${PROJECT_SOURCE_DIR}/tests/scripts/*/*.oc ${PROJECT_SOURCE_DIR}/examples/*.oc)
file(GLOB training_includes ${PROJECT_SOURCE_DIR}/tests/scripts/*/*.inc ${PROJECT_SOURCE_DIR}/examples/*.inc)

# The file names of the profile are those of the objects, from the top of each build directory down.
add_custom_command(OUTPUT ${trained}
    COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${training} -G ${CMAKE_GENERATOR} --log-level=WARNING
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
        "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -fprofile-generate=${profile} -fprofile-prefix-path=${training}"
        -DCMAKE_EXE_LINKER_FLAGS=-fprofile-generate=${profile}
    COMMAND ${CMAKE_COMMAND} --build ${training} --target orvanc
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile}
    COMMAND ${CMAKE_COMMAND} -DORVANC=${training}/orvanc "-DSCRIPTS=${training_scripts}"
        -P ${PROJECT_SOURCE_DIR}/cmake/train.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${trained}
    DEPENDS ${compiler_sources} ${training_scripts} ${training_includes} ${PROJECT_SOURCE_DIR}/cmake/train.cmake
    COMMENT "Training the compiler on the test scripts and the examples"
    VERBATIM)
add_custom_target(orvanc_training DEPENDS ${trained})

# Inlining by the profile, GCC 12 sees a resize of std::vector write past an allocation it has just sized,
# both in the objects and at the link.
set(quiet)
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(quiet -Wno-stringop-overflow)
endif()

# The tests link these libraries too, and that stays an ordinary link.
add_link_options(-fno-lto)
target_link_options(orvanc PRIVATE -flto=auto ${quiet})

foreach(target IN ITEMS orvanc orvanc_program_timers LISTS ORVANC_LAYERS)
    if(NOT target MATCHES "^orvanc")
        set(target orvanc_${target})
    endif()
    # Code that the training never runs has no profile, which is no fault.
    target_compile_options(${target} PRIVATE
        -fprofile-use=${profile} -fprofile-prefix-path=${PROJECT_BINARY_DIR} -Wno-missing-profile
        -flto=auto -ffat-lto-objects ${quiet})
    add_dependencies(${target} orvanc_training)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${trained})
endforeach()
