# The browser build (`make web`): the same targets compiled by emscripten. The libraries
# with code (SDL2, Bullet, SQLite) come from TILTRIDE_WEB_DEPS, where web/build-deps built
# them from Debian's source packages; the header-only ones (GLM, nlohmann/json, CLI11, stb)
# and OpenAL Soft's extension headers are Debian's own, seen through a folder that holds
# only them, since the host's /usr/include as a whole would hide emscripten's C library.
# OpenGL ES 3.0 (WebGL 2) and OpenAL are emscripten's.

set(TILTRIDE_WEB_DEPS "" CACHE PATH "Folder of web/build-deps (its prefix/ holds the libraries)")
if(NOT EXISTS "${TILTRIDE_WEB_DEPS}/prefix/lib/libSDL2.a")
  message(FATAL_ERROR "TILTRIDE_WEB_DEPS must name the folder web/build-deps built; `make web` does it")
endif()
set(web_prefix "${TILTRIDE_WEB_DEPS}/prefix")
set(web_host "${CMAKE_BINARY_DIR}/host-headers")

foreach(entry include/glm include/nlohmann include/CLI include/stb include/AL
              share/cmake/glm share/cmake/nlohmann_json share/cmake/CLI11)
  if(NOT EXISTS "/usr/${entry}")
    message(FATAL_ERROR "/usr/${entry} is missing: the Debian packages of the desktop build provide it")
  endif()
  get_filename_component(parent "${web_host}/${entry}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "/usr/${entry}" "${web_host}/${entry}" SYMBOLIC)
endforeach()
list(PREPEND CMAKE_FIND_ROOT_PATH "${web_prefix}" "${web_host}")

# pkg-config sees the built libraries and the web's stand-in for libepoxy, nothing of the host.
set(web_pkgconfig "${CMAKE_BINARY_DIR}/pkgconfig")
file(WRITE "${web_pkgconfig}/epoxy.pc"
  "Name: epoxy\nDescription: OpenGL ES 3.0 as emscripten links it (web/include/epoxy/gl.h)\n"
  "Version: 1.5.10\nCflags:\nLibs:\n")
set(ENV{PKG_CONFIG_LIBDIR} "${web_prefix}/lib/pkgconfig:${web_pkgconfig}")
set(ENV{PKG_CONFIG_PATH} "")

# The browser's OpenAL is emscripten's JavaScript one; its headers are OpenAL Soft's, so the
# extension names the audio code checks for are declared (the browser has none of them).
set(OPENAL_INCLUDE_DIR "${web_host}/include/AL" CACHE PATH "")
set(OPENAL_LIBRARY "-lopenal" CACHE STRING "")
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
set_target_properties(OpenAL::OpenAL PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${web_host}/include"
  INTERFACE_LINK_LIBRARIES "-lopenal"
  INTERFACE_LINK_OPTIONS "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/OpenALExtensions.js")

# web/include: the stand-ins above and what emscripten's libc++ 13 lacks of C++20, included
# in every C++ file so the game's code stays plain C++20.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include" "${web_host}/include")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/web/include/LibcxxCompat.h>")
# clang 14 warns that it will stop taking coroutines from std::experimental, which is where
# this libc++ keeps them (web/include/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game reports bad files and arguments with exceptions. emscripten's JavaScript-based
# ones, not WebAssembly's: the browser's frame loop leaves main by a JavaScript exception,
# which WebAssembly's exceptions would unwind through main's destructors, ending the game's
# engine while the page still runs its frames.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emscripten's JavaScript tools load their modules (acorn) from Debian's node folder; say so
# at each link, also when the node on the PATH is not Debian's.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
