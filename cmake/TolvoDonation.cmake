# The address that "Donate via Stripe" opens. It is a setting of the build, so a fork or a
# packager points it at their own page without touching code. Only an absolute https address
# is accepted: anything else would hand the browser a page the user could not trust, or break
# the generated header.
#
# Run as a script (cmake -DTOLVO_DONATION_URL=... -P TolvoDonation.cmake) it only checks the
# address, which is how the tests exercise the refusal.

set(TOLVO_DONATION_URL "https://donate.stripe.com/tolvo" CACHE STRING
    "Absolute https address of the donation page the prompt opens")

function(tolvo_check_donation_url url)
    set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
    set(rest "[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*")
    if(NOT url MATCHES "^https://${host}(:[0-9]+)?([/?#]${rest})?$")
        message(FATAL_ERROR
            "TOLVO_DONATION_URL must be an absolute https address (https://host/path), "
            "got \"${url}\"")
    endif()
endfunction()

tolvo_check_donation_url("${TOLVO_DONATION_URL}")
if(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

set(tolvo_donation_generated ${CMAKE_BINARY_DIR}/generated/donation)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TolvoDonationConfig.h.in
    ${tolvo_donation_generated}/TolvoDonationConfig.h @ONLY)
target_include_directories(tolvo_core PRIVATE ${tolvo_donation_generated})
