add_tolvo_test(NAME test_models_records SOURCES
    models/TolvoConfigTest.cpp models/HotkeyComboTest.cpp models/RunStateTest.cpp
    models/PresetRecordTest.cpp models/PresetDateTest.cpp)
add_tolvo_test(NAME test_models_json SOURCES models/TolvoJsonTest.cpp)
add_tolvo_test(NAME test_models_json_large SOURCES models/LargeValueTest.cpp)
add_tolvo_test(NAME test_preset_store SOURCES services/PresetStoreTest.cpp)
