# tiltride_add_fuzzer(NAME SOURCES a.cpp LIBS engine_serial ...): a libFuzzer harness, built
# only with -DTILTRIDE_FUZZ=ON under clang (`make fuzz`). The folder that holds the harness
# also holds its seed corpus in corpus/ and, when it has one, its dictionary NAME.dict.
function(tiltride_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.dir "${CMAKE_CURRENT_SOURCE_DIR}\n")
endfunction()
