# Signs one Windows file in place with osslsigncode (cmake -P, -DFILE=<file>): an executable, a DLL or an
# MSI. Included by the script that cmake/WindowsSigning.cmake writes into the build folder, which sets the
# certificate's settings (PELLUM_SIGN_*, no password) and PELLUM_OSSLSIGNCODE first.
cmake_policy(VERSION 3.25)

if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "No file to sign at '${FILE}'")
endif()

if(PELLUM_SIGN_PKCS12)
  set(options -pkcs12 "${PELLUM_SIGN_PKCS12}")
else()
  # A PKCS#11 URI separates its attributes with semicolons, where a CMake list would split it.
  string(REPLACE ";" "\\;" key "${PELLUM_SIGN_PKCS11_KEY}")
  set(options -pkcs11module "${PELLUM_SIGN_PKCS11_MODULE}" -key "${key}" -certs "${PELLUM_SIGN_PKCS11_CERTS}")
  if(PELLUM_SIGN_PKCS11_ENGINE)
    list(APPEND options -pkcs11engine "${PELLUM_SIGN_PKCS11_ENGINE}")
  endif()
endif()
list(APPEND options -h sha256 -n "${PELLUM_SIGN_NAME}")
if(PELLUM_SIGN_URL)
  list(APPEND options -i "${PELLUM_SIGN_URL}")
endif()
if(PELLUM_SIGN_TIMESTAMP_URL)
  list(APPEND options -ts "${PELLUM_SIGN_TIMESTAMP_URL}")
endif()
# The MsiDigitalSignatureEx stream extends an MSI's signature over the package's own metadata; without
# it the signature leaves that open, and osslsigncode's verify warns.
if(FILE MATCHES "\\.[mM][sS][iI]$")
  list(APPEND options -add-msi-dse)
endif()

# The password or PIN reaches osslsigncode from a file or on its standard input, never on its command
# line, which any user of the machine can read while it runs.
if(PELLUM_SIGN_PASSWORD_FILE)
  if(NOT EXISTS "${PELLUM_SIGN_PASSWORD_FILE}")
    message(FATAL_ERROR "No password file at '${PELLUM_SIGN_PASSWORD_FILE}' (PELLUM_SIGN_PASSWORD_FILE)")
  endif()
  set(password_source)
  set(password -readpass "${PELLUM_SIGN_PASSWORD_FILE}")
elseif(DEFINED ENV{PELLUM_SIGN_PASSWORD})
  set(password_source COMMAND printenv PELLUM_SIGN_PASSWORD)
  set(password -readpass -)
else()
  message(FATAL_ERROR "No password or PIN to sign '${FILE}' with: set PELLUM_SIGN_PASSWORD in the "
                      "environment of the build, or configure PELLUM_SIGN_PASSWORD_FILE")
endif()

# Signed beside the file, then moved over it: a failed signing leaves the file as it was.
set(signed "${FILE}.signing")
file(REMOVE "${signed}")
execute_process(${password_source}
                COMMAND "${PELLUM_OSSLSIGNCODE}" sign ${options} ${password} -in "${FILE}" -out "${signed}"
                RESULTS_VARIABLE results OUTPUT_VARIABLE output ERROR_VARIABLE output)
list(REMOVE_ITEM results 0)
if(results)
  file(REMOVE "${signed}")
  message(FATAL_ERROR "osslsigncode could not sign '${FILE}':\n${output}")
endif()
file(RENAME "${signed}" "${FILE}")
message(STATUS "Signed ${FILE}")
