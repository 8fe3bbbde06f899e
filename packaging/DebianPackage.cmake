# `cpack -G DEB` in the build tree makes quibrel_VERSION_ARCH.deb for Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quibrel)
set(CPACK_PACKAGE_VENDOR "Quibrel developers")
set(CPACK_PACKAGE_CONTACT "Quibrel developers <maintainers@users.noreply.c-seed-206659ee.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for semiconductor carrier statistics")
# Lines of at most 79 characters, as Debian's descriptions have them.
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a host crystal (Si, Ge, GaAs) and up to two donor and two acceptor
species; for every temperature of a sweep Quibrel finds the Fermi level from
charge neutrality and shows the electron and hole densities as a log, a table
and charts. The user interface is Japanese. Includes quibrel-sweep, which
computes a saved run from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the binaries link (Qt base and Charts, the C++ runtime) come from
# dpkg-shlibdeps, with the versions the build saw. The rest are loaded only at run time: the
# platform plugins that open windows, the fonts the windows are drawn in, and Qt's Japanese
# translations for its own buttons and file dialogs.
# {fmt} (taken header-only), fast_float and nlohmann-json are compiled in: build dependencies
# (tools/setup.sh), not Depends; their licences are in doc/copyright.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-ebgaramond")
include(CPack)
