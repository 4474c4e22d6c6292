# The page the "Accessibility settings" link opens on Linux: what synthetic input needs. It is
# copied beside the built program (help/, where a build-tree run finds it) and installed under
# the data directory; the program finds it relative to its own location in both.
include(GNUInstallDirs)
set(tolvo_help_page ${CMAKE_CURRENT_LIST_DIR}/help/synthetic-input.html)
add_custom_target(tolvo_help_page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:tolvo>/help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tolvo_help_page}
        $<TARGET_FILE_DIR:tolvo>/help/synthetic-input.html
    DEPENDS ${tolvo_help_page}
    VERBATIM)
install(FILES ${tolvo_help_page} DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvo/help)
file(RELATIVE_PATH tolvo_installed_help_dir
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tolvo/help)
target_compile_definitions(tolvo_qtplatform PRIVATE
    TOLVO_INSTALLED_HELP_DIR="${tolvo_installed_help_dir}")
