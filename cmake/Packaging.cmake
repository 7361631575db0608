# The Debian package (cpack -G DEB): Debian's own files, then CPack's settings.

set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/rsadesk)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(rsadesk-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${package_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rsadesk)
set(CPACK_PACKAGE_VENDOR "rsadesk developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "rsadesk developers <rsadesk@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The standard Qt dialogs speak Russian only with Qt's own translations, which no library links to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# The task sheets are painted in a font with Cyrillic letters, which Qt finds but no library links to.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "textbook RSA on small keys, with a Russian interface
rsadesk lets students and teachers work through textbook RSA: it finds primes
in a range and tests numbers for primality, builds a key from two primes,
computes powers modulo R and inverses step by step, and encrypts and decrypts
files block by block. The window is in Russian; the same operations are
available from the command line as rsadesk-cli.")
include(CPack)
