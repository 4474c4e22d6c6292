add_tolvo_test(NAME test_models_records SOURCES
    models/TolvoConfigTest.cpp models/HotkeyComboTest.cpp models/RunStateTest.cpp
    models/PresetRecordTest.cpp)
