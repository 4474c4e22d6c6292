add_tolvo_test(NAME test_sheet SOURCES SheetTest.cpp LIBS tolvo_ui QT)
