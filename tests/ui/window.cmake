add_tolvo_test(NAME test_content_view SOURCES window/ContentViewTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_footer_bar SOURCES window/FooterBarTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_qt_file_panels SOURCES window/QtFilePanelsTest.cpp LIBS tolvo_qtplatform QT)
