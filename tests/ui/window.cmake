add_tolvo_test(NAME test_content_view SOURCES window/ContentViewTest.cpp LIBS tolvo_ui QT)
