# The click sound "Tink", our own (scripts/make-tink-sound.py writes it), loaded by name by the
# Qt sound library from :/sounds/<name>.wav.
qt_add_resources(tolvo_qtplatform tolvo_sounds
    PREFIX /sounds
    BASE ${CMAKE_CURRENT_LIST_DIR}/sounds
    FILES ${CMAKE_CURRENT_LIST_DIR}/sounds/Tink.wav)
