set(x11_e2e_helpers X11Probe.cpp X11OwnWindow.cpp PrivateXServer.cpp)
set(x11_store_helpers X11StoreParts.cpp ${x11_e2e_helpers})
add_tolvo_test(NAME test_x11_clicks SOURCES X11ClickTest.cpp ${x11_e2e_helpers}
    LIBS tolvo_x11 X11::X11 X11::Xtst XVFB)
add_tolvo_test(NAME test_x11_trust SOURCES X11TrustTest.cpp ${x11_e2e_helpers}
    LIBS tolvo_x11 X11::X11 X11::Xtst XVFB)
add_tolvo_test(NAME test_x11_hotkeys SOURCES X11HotkeyTest.cpp ${x11_e2e_helpers}
    LIBS tolvo_x11 tolvo_qtplatform X11::X11 X11::Xtst QT XVFB)
add_tolvo_test(NAME test_x11_store SOURCES X11StoreTest.cpp ${x11_store_helpers}
    LIBS tolvo_x11 tolvo_qtplatform X11::X11 X11::Xtst QT XVFB)
# The real window on the test X server.
add_tolvo_test(NAME test_x11_window SOURCES X11WindowTest.cpp X11RawPresses.cpp ${x11_store_helpers}
    LIBS tolvo_ui tolvo_x11 tolvo_qtplatform X11::X11 X11::Xtst X11::Xi QT XVFB)
