add_tolvo_test(NAME test_sheet SOURCES SheetTest.cpp LIBS tolvo_ui QT)
add_tolvo_test(NAME test_donation_prompt SOURCES DonationPromptViewTest.cpp LIBS tolvo_ui QT)
