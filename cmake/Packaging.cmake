# Debian packages, made by `cpack -G DEB` in the build tree (scripts/package):
# kestrel (the window, kestrel-cli, the mapper scripts, the catalogues, the
# docs) and kestrel-devsim (the simulated device, under libexec: a tool for
# trying and testing, not a program for the user's PATH). Their dependencies
# come from the libraries the programs link (dpkg-shlibdeps).
include(GNUInstallDirs)
# Whoever builds packages for others names themselves here.
set(KESTREL_PACKAGE_MAINTAINER "Kestrel developers <kestrel-dev@example.org>" CACHE STRING
  "The Maintainer of the Debian packages")

# Each package's copyright and changelog, where Debian's tools look for them.
function(kestrel_package_notes package component)
  set(dir "${CMAKE_BINARY_DIR}/packaging/${package}")
  set(PACKAGE "${package}")
  set(VERSION "${PROJECT_VERSION}")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/copyright.in" "${dir}/copyright" COPYONLY)
  set(MAINTAINER "${KESTREL_PACKAGE_MAINTAINER}")
  # The version has no Debian revision: a native package, whose changelog is
  # changelog.gz.
  configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "${dir}/changelog" @ONLY)
  # gzip -9n: no name or time stamp, so the same sources give the same file.
  execute_process(COMMAND gzip -9nf "${dir}/changelog" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot compress ${dir}/changelog")
  endif()
  install(FILES "${dir}/copyright" "${dir}/changelog.gz"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()

kestrel_package_notes(kestrel kestrel)
kestrel_package_notes(kestrel-devsim devsim)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/kestrel.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT kestrel)

set(CPACK_PACKAGE_NAME kestrel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${KESTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kestrel devsim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_KESTREL_PACKAGE_NAME kestrel)
set(CPACK_DEBIAN_KESTREL_DESCRIPTION "Famicom/NES cartridge backup and flashing with the Cartlink
Kestrel drives the Cartlink, a USB cartridge reader/writer for Famicom/NES
cartridges that shows itself as a small removable disk. It backs up an
owned cartridge into a .nes image, reads the battery save RAM into a .sav
file and writes one back, writes a .nes image into a rewritable cartridge,
identifies the inserted cartridge from a built-in catalogue and updates the
device's firmware, from a window (kestrel) or a shell (kestrel-cli).")
# The file dialogs' own texts, and glyphs for the Chinese and Japanese window.
set(CPACK_DEBIAN_KESTREL_PACKAGE_RECOMMENDS "qttranslations5-l10n, fonts-droid-fallback | fonts-noto-cjk")
set(CPACK_DEBIAN_KESTREL_PACKAGE_SUGGESTS "kestrel-devsim")
set(CPACK_DEBIAN_DEVSIM_PACKAGE_NAME kestrel-devsim)
set(CPACK_DEBIAN_DEVSIM_DESCRIPTION "simulated Cartlink for trying and testing Kestrel
A FUSE volume that speaks the Cartlink's file protocol over emulated
cartridge boards, flash chips and battery RAM, so that Kestrel can be tried
without the device. It is installed as
/usr/libexec/kestrel/kestrel-devsim.")
set(CPACK_DEBIAN_DEVSIM_PACKAGE_DEPENDS "fuse3")
# cpack installs what is built and builds nothing itself: scripts/package
# builds the programs first, and the package test runs beside other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
