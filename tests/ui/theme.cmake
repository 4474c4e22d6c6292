add_tolvo_test(NAME test_theme SOURCES ThemeTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_toolkit SOURCES ToolkitTest.cpp LIBS tolvo_ui QT)
