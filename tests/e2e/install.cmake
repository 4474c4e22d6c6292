# The program as `cmake --install` lays it out, then run from there under the shared X server.
include(GNUInstallDirs)
add_tolvo_test(NAME test_installed_program SOURCES InstalledProgramTest.cpp X11WindowProperty.cpp
    LIBS tolvo_qtplatform X11::X11 QT XVFB)
target_compile_definitions(test_installed_program PRIVATE
    TOLVO_CMAKE_COMMAND="${CMAKE_COMMAND}"
    TOLVO_BUILD_DIR="${CMAKE_BINARY_DIR}"
    TOLVO_BINDIR="${CMAKE_INSTALL_BINDIR}"
    TOLVO_DATADIR="${CMAKE_INSTALL_DATADIR}"
    TOLVO_VERSION="${PROJECT_VERSION}")
# Everything the install rules copy must be built first.
add_dependencies(test_installed_program tolvo tolvo_help_page tolvo_icons)
