include(GoogleTest)

# vk_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A module library; its headers are included as "engine/<module>/X.h" or "<folder>/X.h" from the repo root.
function(vk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE vk_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# The shared test inputs (pictures, benchmark generators); a worktree outside the main
# checkout points this at them with -DVK_SHARED_DIR=….
set(VK_SHARED_DIR "${PROJECT_SOURCE_DIR}/../shared" CACHE PATH "Folder of the shared test inputs")

# vk_tests(NAME SOURCES ... DEPS ...)
# One GoogleTest executable per module; each case becomes its own CTest test. Every test gets
# a data folder of its own; a binary that links an app library also has the app's session
# state reset around each test.
function(vk_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vk_test_main vk_warnings)
  if(ARG_DEPS MATCHES "(^|;)app_")
    target_link_libraries(${name} PRIVATE vk_app_test_state)
  endif()
  # Parametrised cases are named by their suite's name generator, never by their values' bytes.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS "${ARG_LABELS}")
  # The environment is set by a script run after discovery: gtest_discover_tests would split
  # a list-valued ENVIRONMENT into separate property names and keep only the first variable.
  # The software GL driver starts a raster thread per core in every test; CTest already runs
  # the tests side by side, so two each keep the machine from drowning in threads.
  set(env "VELLUMINK_ASSETS=${PROJECT_BINARY_DIR}/assets;VK_SHARED=${VK_SHARED_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=2")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE ${script} "foreach(t IN LISTS ${name}_TESTS)\n  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${env}\")\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# vk_bench(NAME SOURCES ... DEPS ...)
# Every benchmark runs inside a temporary folder of its own (bench/support/BenchMain.cpp).
function(vk_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(VK_BUILD_BENCH)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} vk_bench_main vk_warnings)
  endif()
endfunction()
