add_tolvo_test(NAME test_services
    SOURCES ClickEngineTest.cpp MouseTrackerTest.cpp PermissionCheckerTest.cpp
            SoundPlayerTest.cpp)
