add_tolvo_test(NAME test_virtual_main_actor SOURCES VirtualMainActorTest.cpp)
add_tolvo_test(NAME test_task SOURCES TaskTest.cpp)
add_tolvo_test(NAME test_serial_queue SOURCES SerialQueueTest.cpp)
