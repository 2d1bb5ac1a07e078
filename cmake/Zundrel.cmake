# Shared build helpers: every target of the project goes through these so warnings stay uniform.

# GCC 12 reports -Wrestrict falsely inside std::string's operator+ at -O2 and above (its bug 105329), so that
# one warning is off for GCC; every other warning stays an error.
function(zundrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local -Wno-restrict>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
endfunction()

# Adds every direct or nested module folder (one holding a CMakeLists.txt) under root, in sorted order.
function(zundrel_add_subdirectories root)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${root}/*CMakeLists.txt)
  list(SORT lists)
  foreach(file ${lists})
    get_filename_component(dir ${file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# zundrel_library(name [INTERFACE] SOURCES ... DEPS ...): a module library rooted at the repository top,
# so includes read "engine/core/SceneObject.h".
function(zundrel_library name)
  cmake_parse_arguments(ARG "INTERFACE" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_features(${name} INTERFACE cxx_std_20)
  else()
    add_library(${name} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_features(${name} PUBLIC cxx_std_20)
    zundrel_warnings(${name})
  endif()
endfunction()

# zundrel_test(name [GL] SOURCES ... DEPS ...): one GoogleTest executable, registered with CTest. GL: its
# cases open windows and GL contexts, so they run with a display and Mesa's software renderer.
function(zundrel_test name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  zundrel_warnings(${name})
  if(ARG_GL)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)
  endif()
  # Cases of parameterised tests are named by their generators; the bytes of GetParam() stay out of the names.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ZUNDREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# zundrel_bench(name SOURCES ... DEPS ...): one Google Benchmark executable.
function(zundrel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  zundrel_warnings(${name})
endfunction()

# The game's areas. Each area folder holds interface/ (header-only: its I-types, events and records) and the
# implementation everywhere else below it, except the sub-areas named in EXCLUDE, which are areas of their own.
#   zundrel_area(game_player DEPS game_player_interface foundation_interface ... EXCLUDE sub/folder)
# defines <name>_interface (INTERFACE, from interface/) and <name> (the implementation).
function(zundrel_area name)
  cmake_parse_arguments(ARG "" "" "DEPS;INTERFACE_DEPS;EXCLUDE" ${ARGN})
  add_library(${name}_interface INTERFACE)
  target_include_directories(${name}_interface INTERFACE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_interface INTERFACE engine_core engine_async engine_events ${ARG_INTERFACE_DEPS})
  target_compile_features(${name}_interface INTERFACE cxx_std_20)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/interface/")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${name}_interface ${ARG_DEPS})
    zundrel_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_interface ${ARG_DEPS})
  endif()
endfunction()
