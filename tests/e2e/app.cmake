# The real program under the shared X server.
add_tolvo_test(NAME test_app_signals SOURCES AppSignalTest.cpp LIBS Qt6::Core QT XVFB)
target_compile_definitions(test_app_signals PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_signals tolvo)

# Two launches of the real program on one display: the second hands over to the first.
add_tolvo_test(NAME test_app_single_instance
    SOURCES SingleInstanceTest.cpp ProgramHome.cpp X11Windows.cpp
    LIBS Qt6::Core X11::X11 XVFB)
target_compile_definitions(test_app_single_instance PRIVATE TOLVO_PROGRAM="$<TARGET_FILE:tolvo>")
add_dependencies(test_app_single_instance tolvo)
