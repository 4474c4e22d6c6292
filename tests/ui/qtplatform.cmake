add_tolvo_test(NAME test_qt_key_event_translation SOURCES QtKeyEventTranslationTest.cpp
    LIBS tolvo_qtplatform QT)
add_tolvo_test(NAME test_qt_main_actor SOURCES QtMainActorTest.cpp LIBS tolvo_qtplatform QT)
add_tolvo_test(NAME test_qt_platform_services SOURCES QtPlatformServicesTest.cpp
    LIBS tolvo_qtplatform QT)
target_compile_definitions(test_qt_platform_services PRIVATE
    TOLVO_PROGRAM_DIR="$<TARGET_FILE_DIR:tolvo>")
add_dependencies(test_qt_platform_services tolvo_help_page tolvo_sound_effect)
