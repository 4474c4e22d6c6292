add_tolvo_test(NAME test_click_config_card
    SOURCES cards/CardFixture.cpp cards/ClickConfigCardTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_stop_conditions_card
    SOURCES cards/CardFixture.cpp cards/StopConditionsCardTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_start_options_card
    SOURCES cards/CardFixture.cpp cards/StartOptionsCardTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_additional_options_card
    SOURCES cards/CardFixture.cpp cards/AdditionalOptionsCardTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_number_field_fit
    SOURCES cards/CardFixture.cpp cards/NumberFieldFitTest.cpp LIBS tolvo_ui QT)
