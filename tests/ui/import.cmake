# Importing from files that are not small regular files, made for real on disk.
add_tolvo_test(NAME test_hostile_import SOURCES import/HostileImportTest.cpp LIBS tolvo_ui QT)
# Anything that blocks or reads without end fails here well before the suite's usual limit.
set_tests_properties(test_hostile_import PROPERTIES TIMEOUT 60)
