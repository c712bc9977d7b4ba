include(GoogleTest)

# vk_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A module library; its headers are included as "engine/<module>/X.h" or "<folder>/X.h" from the repo root.
function(vk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE vk_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# vk_tests(NAME SOURCES ... DEPS ...)
# One GoogleTest executable per module; each case becomes its own CTest test.
function(vk_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vk_test_main vk_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "VELLUMINK_ASSETS=${PROJECT_BINARY_DIR}/assets;VK_SHARED=${PROJECT_SOURCE_DIR}/../shared;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
               LABELS "${ARG_LABELS}")
endfunction()

# vk_bench(NAME SOURCES ... DEPS ...)
function(vk_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(VK_BUILD_BENCH)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main vk_warnings)
  endif()
endfunction()
