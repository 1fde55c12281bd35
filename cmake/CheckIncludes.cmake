# Run by tiltride_library at build time: every include of one of our folders in FILES must come
# from a folder in ALLOWED (the library's own and those of the libraries below it).
set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(engine|game|app)/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    get_filename_component(from ${included} DIRECTORY)
    list(FIND ALLOWED ${from} at)
    if(at EQUAL -1)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(APPEND faults "\n  ${shown}: includes \"${included}\", but ${LIBRARY} does not depend on the library of ${from}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes against the library order:${faults}\n"
    "A library may include only from the libraries it depends on, which come before it in "
    "engine/CMakeLists.txt or game/CMakeLists.txt (see docs/architecture.md).")
endif()
file(WRITE ${STAMP} "")
