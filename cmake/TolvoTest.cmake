find_package(GTest REQUIRED)

# add_tolvo_test(NAME name SOURCES ... [LIBS ...] [QT] [XVFB])
#   QT   : a Qt Test executable on the offscreen platform (otherwise GoogleTest)
#   XVFB : needs the X server that the xvfb fixture starts for the test run
# Every test gets its own empty XDG_CONFIG_HOME, a fixed locale and, with XVFB, the fixture's
# display, so no test reads or writes the developer's own settings or screen.
function(add_tolvo_test)
    cmake_parse_arguments(T "QT;XVFB" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE tolvo_options tolvo_test_support ${T_LIBS})
    if(T_QT)
        set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
        target_link_libraries(${T_NAME} PRIVATE Qt6::Test)
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    else()
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
        add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
    endif()

    set(config_home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
    set(env
        "XDG_CONFIG_HOME=${config_home}/config"
        "HOME=${config_home}"
        "LANG=C.UTF-8" "LC_ALL=C.UTF-8"
        "QT_QPA_PLATFORM=offscreen"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if(T_XVFB)
        # The fixture picks a free display at run time; tests read it from this file.
        list(APPEND env "DISPLAY=" "TOLVO_TEST_DISPLAY_FILE=${CMAKE_BINARY_DIR}/xvfb/display")
        set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED xvfb RESOURCE_LOCK xserver)
    else()
        list(APPEND env "DISPLAY=")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    file(MAKE_DIRECTORY ${config_home}/config)
endfunction()
