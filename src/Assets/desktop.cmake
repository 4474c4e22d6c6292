# How the desktop meets the program once it is installed: its entry in application menus and
# launchers (a freedesktop.org desktop entry, whose StartupWMClass is the window's WM_CLASS
# class, the application name) and its description for software centres (AppStream metainfo).
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/tolvo.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/tolvo.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
