# The Debian package, built by CPack from the install rules (`make package`). Its
# dependencies are worked out from the libraries the game links (dpkg-shlibdeps), plus what it
# loads by path or at run time: the fonts it draws text with and the OpenGL library that
# libepoxy opens.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiltride)
set(CPACK_PACKAGE_VENDOR "Tiltride")
set(CPACK_PACKAGE_CONTACT "Tiltride maintainers <maintainers@users.noreply.c-seed-897f70cf.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "motorbike traffic-racing game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ride a motorbike down an endless four-lane road through traffic: hold the throttle\n"
    "through four gears, brake into a drift, lean across the lanes, charge a wheelie and\n"
    "pass cars close at speed for bonus score. Four modes, three locations, four bikes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
include(CPack)
