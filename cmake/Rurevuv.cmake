# Helpers shared by the build files.

# Headers nearly every translation unit parses; precompiled once per target in the test
# configuration (RUREVUV_PCH).
set(RUREVUV_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <sstream>
    <string> <vector>)
set(RUREVUV_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# rurevuv_speed_up(<target> <header lists...>): precompiled headers of the named lists, and forms
# kept out of the unity batches (each form has its own help topic and control constants).
function(rurevuv_speed_up target)
  if(RUREVUV_PCH)
    set(headers)
    foreach(list IN LISTS ARGN)
      list(APPEND headers ${${list}})
    endforeach()
    if(headers)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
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
  rurevuv_speed_up(${target} RUREVUV_PCH_STD)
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
  rurevuv_speed_up(${name} RUREVUV_PCH_STD RUREVUV_PCH_TEST)
  target_compile_definitions(${name} PRIVATE
    RUREVUV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    RUREVUV_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    RUREVUV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  add_dependencies(${name} share_data)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
