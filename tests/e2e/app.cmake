# The real program under the shared X server.
add_tolvo_test(NAME test_app_signals SOURCES AppSignalTest.cpp ProgramHome.cpp LIBS Qt6::Core QT XVFB)
target_compile_definitions(test_app_signals PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_signals tolvo)
add_tolvo_test(NAME test_app_close SOURCES AppCloseTest.cpp ProgramHome.cpp X11WindowProperty.cpp
    LIBS tolvo_x11 Qt6::Core X11::X11 QT XVFB)
target_compile_definitions(test_app_close PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_close tolvo)

# Two launches of the real program on one display: the second hands over to the first.
add_tolvo_test(NAME test_app_single_instance
    SOURCES SingleInstanceTest.cpp ProgramHome.cpp X11Windows.cpp X11OwnWindow.cpp
        X11WindowProperty.cpp
    LIBS Qt6::Core X11::X11 XVFB)
target_compile_definitions(test_app_single_instance PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_single_instance tolvo)

# The real program killed at random moments while it saves, then started again.
add_tolvo_test(NAME test_app_save_kills SOURCES SaveKillTest.cpp ProgramHome.cpp
    LIBS Qt6::Core tolvo_qtplatform XVFB)
target_compile_definitions(test_app_save_kills PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_save_kills tolvo)
