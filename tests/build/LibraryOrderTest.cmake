# A library's file that includes from a library above it fails the check, naming the file and
# the include; one that includes from below and from outside passes.
function(check_includes name text allowed result_var output_var)
  set(file ${WORK}/${name})
  file(WRITE ${file} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIBRARY=game_core "-DALLOWED=${allowed}"
                          -DFILES=${file} -DROOT=${WORK} -DSTAMP=${WORK}/${name}.stamp -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

check_includes(Below.cpp "#include \"engine/core/Log.h\"\n#include <vector>\n#include \"game/core/X.h\"\n"
               "game/core;engine/core" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "includes from below were refused:\n${output}")
endif()

check_includes(Above.cpp "#include \"game/core/X.h\"\n  #  include \"game/ride/PlayerControls.h\"\n"
               "game/core;engine/core" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "an include of the rider from game/core passed the check")
endif()
if(NOT output MATCHES "Above.cpp: includes \"game/ride/PlayerControls.h\"")
  message(FATAL_ERROR "the fault does not name the file and the include:\n${output}")
endif()
