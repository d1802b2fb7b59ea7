# The Debian package that ./dev package builds with CPack. dpkg-shlibdeps computes the libraries
# the programs link; what they load or ask for at run time without linking it (the window
# system's platform plugin, the fonts) the caller computes and passes in
# MIRSEKDOF_RUNTIME_PACKAGES.
set(MIRSEKDOF_RUNTIME_PACKAGES "" CACHE STRING
    "Debian packages the programs use at run time without linking them, comma-separated")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirsekdof)
set(CPACK_PACKAGE_VENDOR Fotrima)
set(CPACK_PACKAGE_CONTACT "Fotrima <mirsekdof@fotrima.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Depth of field calculator for photographers")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a camera or film format, a lens, an f-stop, a unit and a reference circle of confusion,
type the distance to the subject and read the near and far limits of sharpness, the hyperfocal
distance and the total depth of field. Hyperfocal and depth-of-field charts for any lenses,
distances and f-stops sort, print, and come as CSV from the command-line calculator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.fotrima.example/mirsekdof)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lens database: lensfun's library, and its data files, which the programs read at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "liblensfun1, liblensfun-data-v1")
if(MIRSEKDOF_RUNTIME_PACKAGES)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${MIRSEKDOF_RUNTIME_PACKAGES}")
endif()
include(CPack)
