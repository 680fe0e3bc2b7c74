# The Debian package "vorlan": what the install rules put under /usr (Vorlan, vorlan-gen, Update, the
# help file, the menu entry and the icon). Built by scripts/package.sh with cpack -G DEB.
set(VORLAN_PACKAGE_MAINTAINER "Vorlan developers" CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VORLAN_PACKAGE_MAINTAINER}")
# The control file's long description, in lines of its usual width.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Delphi code generator for SQL Server databases\n"
  "Vorlan reads the tables of a Microsoft SQL Server database and writes an\n"
  "Object Pascal source tree for Delphi: entity units, data-access units over\n"
  "ADO, add, modify and query forms, a data module and a project.\n"
  "\n"
  "Vorlan is the desktop program, vorlan-gen the same generator without\n"
  "windows; Update brings a copy of the generator up to date from an update\n"
  "server.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the programs link come from the binaries; what they load at run time is named: the
# ODBC driver for SQL Server and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tdsodbc, qt6-translations-l10n")
# Passwords go to the desktop's credential store when there is one (QtKeychain through libsecret).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsecret-1-0, gnome-keyring | kwalletmanager")

include(CPack)
