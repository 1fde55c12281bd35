# tiltride_library(NAME [SOURCES a.cpp ...] [DEPENDS lib ...] [PRIVATE lib ...])
#
# One static library per folder of engine/ and game/. The order in which the folders are added
# (engine/CMakeLists.txt, game/CMakeLists.txt) is the layering: a library may depend only on
# libraries declared before it, so a dependency cycle cannot be written. Without SOURCES the
# library takes every .cpp of its folder.
#
# Each library's sources and headers are checked when it is built: an include from one of our
# folders is allowed only from the library's own folder and the folders of the libraries below
# it (directly or through them). A wrong include fails the build with the file and line.
function(tiltride_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})

  set(allowed ${folder})
  foreach(dep IN LISTS ARG_DEPENDS ARG_PRIVATE)
    if(dep MATCHES "^(engine|game|app)_")
      get_property(dep_folders GLOBAL PROPERTY TILTRIDE_FOLDERS_${dep})
      if(NOT dep_folders)
        message(FATAL_ERROR "${name} (${folder}) depends on ${dep}, which is not declared before it: "
          "the library order is the order of add_subdirectory in engine/ and game/, and a library "
          "may use only the ones above it in that list")
      endif()
      list(APPEND allowed ${dep_folders})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY TILTRIDE_FOLDERS_${name} ${allowed})

  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})

  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(checked ${ARG_SOURCES} ${headers})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DLIBRARY=${name}" "-DALLOWED=${allowed}" "-DFILES=${checked}"
            -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P ${TILTRIDE_CHECK_INCLUDES}
    DEPENDS ${checked} ${TILTRIDE_CHECK_INCLUDES}
    COMMENT "Checking the includes of ${name} against the library order"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

set(TILTRIDE_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
