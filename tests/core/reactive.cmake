add_tolvo_test(NAME test_reactive SOURCES ReactiveTest.cpp)
