add_tolvo_test(NAME test_store SOURCES
    store/RunControlTest.cpp store/ClickLoopTest.cpp
    store/StoreSettingsTest.cpp store/ClicksSettlingTest.cpp
    store/HotkeySuspensionTest.cpp)
add_tolvo_test(NAME test_store_engine_thread SOURCES
    store/EngineThreadTest.cpp)
