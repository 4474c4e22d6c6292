add_tolvo_test(NAME test_services
    SOURCES ClickEngineTest.cpp MouseTrackerTest.cpp PermissionCheckerTest.cpp
            SoundPlayerTest.cpp)
add_tolvo_test(NAME test_hotkey_manager SOURCES HotkeyManagerTest.cpp)
