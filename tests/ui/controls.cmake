add_tolvo_test(NAME test_number_field SOURCES controls/NumberFieldTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_controls SOURCES controls/ControlsTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_hotkey_recorder SOURCES controls/HotkeyRecorderTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_repaint SOURCES controls/RepaintTest.cpp LIBS tolvo_ui QT)
