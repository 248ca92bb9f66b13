# The server every request goes to, fixed at build time.
set(PELLUM_API_BASE_URL "http://127.0.0.1:8787"
    CACHE STRING "Scheme, host and port of the HR server, without a trailing slash")

# The access token travels in every employee request: plain http is allowed to loopback only.
string(REGEX MATCH "^(https?)://(\\[[^]/]+\\]|[^:/]+)(:[0-9]+)?$" _pellum_url_ok "${PELLUM_API_BASE_URL}")
if(NOT _pellum_url_ok)
  message(FATAL_ERROR
    "PELLUM_API_BASE_URL must be scheme://host[:port] without path or trailing slash, got '${PELLUM_API_BASE_URL}'")
endif()
set(_pellum_scheme "${CMAKE_MATCH_1}")
string(TOLOWER "${CMAKE_MATCH_2}" _pellum_host)
if(_pellum_scheme STREQUAL "http"
   AND NOT _pellum_host MATCHES "^(localhost|127\\.[0-9]+\\.[0-9]+\\.[0-9]+|\\[::1\\])$")
  message(FATAL_ERROR
    "PELLUM_API_BASE_URL '${PELLUM_API_BASE_URL}' uses plain http to a host that is not loopback; "
    "the access token must not travel in the clear. Use https.")
endif()
