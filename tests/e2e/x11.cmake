set(x11_e2e_helpers X11Probe.cpp PrivateXServer.cpp)
add_tolvo_test(NAME test_x11_clicks SOURCES X11ClickTest.cpp ${x11_e2e_helpers}
    LIBS tolvo_x11 X11::X11 X11::Xtst XVFB)
