# A manual page written by help2man from a program's own --help, with an include file's sections added;
# compressed, as Debian installs manual pages. Without help2man the page is left out.
find_program(HELP2MAN help2man)

function(rsadesk_add_manual_page target include_file)
  if(NOT HELP2MAN)
    message(STATUS "help2man not found: no manual page for ${target}")
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    # Run by name from PATH, so the usage line shows the name and not the build folder.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "PATH=$<TARGET_FILE_DIR:${target}>:$ENV{PATH}"
            ${HELP2MAN} --no-info --locale=C.UTF-8
            --include=${include_file} --output=${page} ${target}
    COMMAND gzip -9nf ${page}
    DEPENDS ${target} ${include_file}
    COMMENT "Writing the manual page ${target}.1"
    VERBATIM)
  add_custom_target(${target}-manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
