# Shared compile settings and the helper that makes one layer's library from its folder.

add_library(quiver_warnings INTERFACE)
target_compile_options(quiver_warnings INTERFACE -Wall -Wextra)

if(QUIVER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# quiver_layer(<name> <folder> DEPS <libs...>)
# Every .cpp under <folder> belongs to the library; headers are included as "<folder>/...".
# Layer libraries register component and asset types from static initialisers, so every consumer
# links them whole (an unreferenced object file would otherwise be dropped with its registration).
# CMake wants one link feature per library in a link line, so every reference to a layer goes
# through quiver_wrap_deps().
set(QUIVER_LAYERS engine sdk framework modules game quiverapp)
function(quiver_wrap_deps out)
  set(result "")
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST QUIVER_LAYERS)
      list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND result "${dep}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(quiver_layer name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quiver_wrap_deps(ARG_DEPS ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE quiver_warnings)
endfunction()

# quiver_test_suite(<name> <folder> DEPS <libs...>)
# One GoogleTest executable per layer, built from every .cpp under tests/<folder>.
function(quiver_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quiver_wrap_deps(ARG_DEPS ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quiver_testsupport GTest::gtest GTest::gmock quiver_warnings)
  target_compile_definitions(${name} PRIVATE
    QUIVER_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUIVER_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder})
endfunction()
