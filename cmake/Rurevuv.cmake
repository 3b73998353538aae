# Helpers shared by the build files.

# Headers nearly every translation unit parses; precompiled in the test configuration
# (RUREVUV_PCH) once for all libraries and once for all test programs, by the two owner targets
# below, whose precompiled headers the others reuse (a header of every target costs more than a
# small target's batch).
set(RUREVUV_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <sstream>
    <string> <vector>)
set(RUREVUV_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# rurevuv_pch_owner(<name> <header lists...>): an object library of one empty unit that only makes
# the precompiled header of the named lists. A target reusing it must compile with the same flags
# and definitions (the compiler refuses the header otherwise, and -Winvalid-pch fails the build).
function(rurevuv_pch_owner name)
  set(unit ${CMAKE_BINARY_DIR}/pch_owner.cpp)
  if(NOT EXISTS ${unit})
    file(WRITE ${unit} "// Compiled only to make the precompiled headers that other targets reuse.\n")
  endif()
  add_library(${name} OBJECT ${unit})
  set(headers)
  foreach(list IN LISTS ARGN)
    list(APPEND headers ${${list}})
  endforeach()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()
if(RUREVUV_PCH)
  rurevuv_pch_owner(rurevuv_pch_std RUREVUV_PCH_STD)
endif()

# The targets compiled as position-independent code for Qt make headers of their own, with Qt's.
set(RUREVUV_OWN_PCH ui_qt test_ui_qt)

# rurevuv_speed_up(<target> <owner>): the precompiled header of the owner (rurevuv_pch_std or
# rurevuv_pch_test), and forms kept out of the unity batches (each form has its own help topic and
# control constants).
function(rurevuv_speed_up target owner)
  if(RUREVUV_PCH AND NOT target IN_LIST RUREVUV_OWN_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "Form\\.cpp$")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# rurevuv_platform_library(<target> <folder>): a static library of every .cpp under <folder>,
# or nothing when the folder holds no sources yet.
function(rurevuv_platform_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  rurevuv_speed_up(${target} rurevuv_pch_std)
endfunction()

# rurevuv_test_definitions(<target>): where a test program finds the sources, the fixtures and its
# output folder.
function(rurevuv_test_definitions target)
  target_compile_definitions(${target} PRIVATE
    RUREVUV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    RUREVUV_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    RUREVUV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
endfunction()

# rurevuv_test(<name> <folder> <libs...>): one GoogleTest executable of every .cpp under
# tests/<folder>, with the shared test main that gives each run its own user folder.
function(rurevuv_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} rurevuv_test_main GTest::gtest GTest::gmock)
  rurevuv_speed_up(${name} rurevuv_pch_test)
  rurevuv_test_definitions(${name})
  add_dependencies(${name} share_data)
  # Listing the tests of a large program in the sanitizer build takes seconds on a busy machine:
  # the default of 5 s registers no test at all when it runs out.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
