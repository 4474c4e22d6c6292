add_tolvo_test(NAME test_donation_manager SOURCES DonationManagerTest.cpp)

# The donation address is refused at configure time unless it is an absolute https address.
set(donation_check ${CMAKE_SOURCE_DIR}/cmake/TolvoDonation.cmake)
foreach(url IN ITEMS
        "https://donate.stripe.com/tolvo"
        "https://donate.stripe.com:443/b/abc?prefilled_email=a%40b.c#x")
    string(MAKE_C_IDENTIFIER "${url}" id)
    add_test(NAME donation_url_accepts_${id}
        COMMAND ${CMAKE_COMMAND} "-DTOLVO_DONATION_URL=${url}" -P ${donation_check})
endforeach()
foreach(url IN ITEMS
        "http://donate.stripe.com/tolvo" "donate.stripe.com/tolvo" "/donate" "https://"
        "https:///path" "ftp://donate.stripe.com" "https://donate.stripe.com/a b"
        "https://donate.stripe.com/\"quoted\"" "javascript:alert(1)" " https://donate.stripe.com")
    string(MAKE_C_IDENTIFIER "${url}" id)
    add_test(NAME donation_url_refuses_${id}
        COMMAND ${CMAKE_COMMAND} "-DTOLVO_DONATION_URL=${url}" -P ${donation_check})
    set_tests_properties(donation_url_refuses_${id} PROPERTIES
        PASS_REGULAR_EXPRESSION "TOLVO_DONATION_URL must be an absolute https address")
endforeach()
