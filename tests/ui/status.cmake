add_tolvo_test(NAME test_dragon_animation SOURCES
    status/DragonAnimationViewTest.cpp status/Pixels.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_status_card SOURCES
    status/StatusCardTest.cpp status/Pixels.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_summary_card SOURCES
    status/SummaryCardTest.cpp status/Pixels.cpp LIBS tolvo_ui QT)
