add_tolvo_test(NAME test_qt_key_event_translation SOURCES QtKeyEventTranslationTest.cpp
    LIBS tolvo_qtplatform QT)
add_tolvo_test(NAME test_qt_main_actor SOURCES QtMainActorTest.cpp LIBS tolvo_qtplatform QT)
