# The real program under the shared X server.
add_tolvo_test(NAME test_app_signals SOURCES AppSignalTest.cpp LIBS Qt6::Core QT XVFB)
target_compile_definitions(test_app_signals PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_signals tolvo)
add_tolvo_test(NAME test_app_close SOURCES AppCloseTest.cpp
    LIBS tolvo_x11 Qt6::Core X11::X11 QT XVFB)
target_compile_definitions(test_app_close PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_close tolvo)
