# The user's defaults on disk: real files in the test's own XDG_CONFIG_HOME, read and written by
# a second process (settings_probe) as well as by the test.
add_executable(settings_probe settings/SettingsProbe.cpp settings/SettingsSamples.cpp)
target_include_directories(settings_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/settings)
target_link_libraries(settings_probe PRIVATE tolvo_options tolvo_qtplatform)

add_tolvo_test(NAME test_settings_on_disk
    SOURCES settings/QSettingsUserDefaultsTest.cpp settings/SettingsSamples.cpp
    LIBS tolvo_qtplatform)
target_include_directories(test_settings_on_disk PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/settings)
target_compile_definitions(test_settings_on_disk PRIVATE
    TOLVO_SETTINGS_PROBE="$<TARGET_FILE:settings_probe>")
add_dependencies(test_settings_on_disk settings_probe)

# What a save cut short by a crash leaves in the settings directory, and the start that follows.
add_tolvo_test(NAME test_settings_interrupted_save SOURCES settings/InterruptedSaveTest.cpp
    LIBS tolvo_qtplatform)
