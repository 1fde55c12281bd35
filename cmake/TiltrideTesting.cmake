# tiltride_add_test(NAME SOURCES a.cpp b.cpp LIBS engine_core ...)
# One GoogleTest executable per tested folder; every test case becomes a CTest test. Each links
# the shared test support (tests/support).
function(tiltride_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# tiltride_add_bench(NAME SOURCES ... LIBS ...): a Google Benchmark program run by `make bench`.
function(tiltride_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY TILTRIDE_BENCHES ${name})
endfunction()
