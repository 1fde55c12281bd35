# Builds the .deb from the build's install rules and checks what apt will see: the files a
# desktop needs and a dependency on each runtime library the game links or loads.
# cmake -DCPACK_CONFIG=.../CPackConfig.cmake -DOUTPUT=... -P CheckDebPackage.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND cpack --config "${CPACK_CONFIG}" -G DEB -B "${OUTPUT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs "${OUTPUT}/tiltride_*.deb")
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no single .deb (${debs}):\n${output}")
endif()
# CPack only warns when it cannot work out the library dependencies.
if(output MATCHES "SHLIBDEPS option is not available|dpkg-shlibdeps: error")
  message(FATAL_ERROR "the library dependencies were not worked out:\n${output}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Depends OUTPUT_VARIABLE depends)
foreach(needed libsdl2-2.0 libepoxy0 libbullet libopenal1 libsqlite3-0 libstdc++6
               fonts-dejavu-core libgl1)
  string(FIND "${depends}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents)
foreach(path ./usr/bin/tiltride ./usr/share/applications/tiltride.desktop
             ./usr/share/icons/hicolor/48x48/apps/tiltride.png
             ./usr/share/icons/hicolor/256x256/apps/tiltride.png)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package holds no ${path}:\n${contents}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUTPUT}")
