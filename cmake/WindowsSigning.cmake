# Authenticode signing of the Windows files with osslsigncode: SHA-256, the product's name in the
# signature, and an RFC 3161 timestamp, which keeps a signature valid after its certificate expires.
# The certificate is a PKCS#12 file, or a key on a hardware token reached through its PKCS#11 module
# with the key's certificate chain in a file. Each setting below may also come from the environment
# variable of its name at configure time, which then wins over the cache. The password or PIN is never
# configured: signing reads it from the file that PELLUM_SIGN_PASSWORD_FILE names, or else from
# PELLUM_SIGN_PASSWORD in the build's environment. With no certificate the files stay unsigned.
#
# Gives PELLUM_SIGN_SCRIPT, a script that signs a file in place (cmake -DFILE=<file> -P ...), and
# PELLUM_SIGN_INPUTS, the files that signing reads (for DEPENDS: a new certificate signs anew), both
# empty when unsigned; and pellum_sign_windows_file(<variable> <file>), which sets <variable> to the
# COMMAND that signs <file> in place, or to nothing when unsigned. An MSI is signed after its last edit:
# any edit breaks the signature.

# A setting from the cache, or from the environment variable of its name when that is set.
function(pellum_signing_setting name type description)
  set(${name} "" CACHE ${type} "${description}")
  if(DEFINED ENV{${name}})
    set_property(CACHE ${name} PROPERTY VALUE "$ENV{${name}}")
  endif()
  # The signing step runs in folders of its own: a relative path would point somewhere else there.
  if(type STREQUAL "FILEPATH" AND ${name} AND NOT IS_ABSOLUTE "${${name}}")
    message(FATAL_ERROR "${name} is '${${name}}': give an absolute path")
  endif()
endfunction()

pellum_signing_setting(PELLUM_SIGN_PKCS12 FILEPATH
  "PKCS#12 file with the code-signing key and its certificate chain (empty: none)")
pellum_signing_setting(PELLUM_SIGN_PKCS11_MODULE FILEPATH
  "PKCS#11 module of the hardware token that holds the code-signing key (empty: none)")
pellum_signing_setting(PELLUM_SIGN_PKCS11_KEY STRING
  "PKCS#11 URI of the code-signing key on the token, such as pkcs11:token=...;object=...;type=private")
pellum_signing_setting(PELLUM_SIGN_PKCS11_CERTS FILEPATH
  "PEM file with the token key's certificate and the chain up to its root")
pellum_signing_setting(PELLUM_SIGN_PKCS11_ENGINE FILEPATH
  "OpenSSL engine for the token (empty: OpenSSL's pkcs11 engine, from libengine-pkcs11-openssl)")
pellum_signing_setting(PELLUM_SIGN_PASSWORD_FILE FILEPATH
  "File, outside the build folder, that holds the PKCS#12 password or the token's PIN (empty: none, \
PELLUM_SIGN_PASSWORD in the environment when signing)")
pellum_signing_setting(PELLUM_SIGN_TIMESTAMP_URL STRING "RFC 3161 timestamp server (empty: no timestamp)")
pellum_signing_setting(PELLUM_SIGN_URL STRING "Web address that the signature's details show (empty: none)")

function(pellum_sign_windows_file variable file)
  if(PELLUM_SIGN_SCRIPT)
    set(${variable} "${CMAKE_COMMAND}" "-DFILE=${file}" -P "${PELLUM_SIGN_SCRIPT}" PARENT_SCOPE)
  else()
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()

# Writes the script that signs, with the settings it signs with, when a certificate is given; sets
# PELLUM_SIGN_SCRIPT and PELLUM_SIGN_INPUTS then.
function(pellum_signing_script)
  if(PELLUM_SIGN_PKCS12 AND PELLUM_SIGN_PKCS11_MODULE)
    message(FATAL_ERROR "Give PELLUM_SIGN_PKCS12 or PELLUM_SIGN_PKCS11_MODULE, not both")
  elseif(PELLUM_SIGN_PKCS12)
    set(certificate_files PELLUM_SIGN_PKCS12)
    set(certificate "the PKCS#12 file ${PELLUM_SIGN_PKCS12}")
  elseif(PELLUM_SIGN_PKCS11_MODULE)
    if(NOT PELLUM_SIGN_PKCS11_KEY OR NOT PELLUM_SIGN_PKCS11_CERTS)
      message(FATAL_ERROR "A key on a token needs PELLUM_SIGN_PKCS11_KEY and PELLUM_SIGN_PKCS11_CERTS too")
    endif()
    set(certificate_files PELLUM_SIGN_PKCS11_MODULE PELLUM_SIGN_PKCS11_CERTS)
    if(PELLUM_SIGN_PKCS11_ENGINE)
      list(APPEND certificate_files PELLUM_SIGN_PKCS11_ENGINE)
    endif()
    set(certificate "the key ${PELLUM_SIGN_PKCS11_KEY} of the PKCS#11 module ${PELLUM_SIGN_PKCS11_MODULE}")
  else()
    message(STATUS "Windows signing: off, the Windows files stay unsigned "
                   "(neither PELLUM_SIGN_PKCS12 nor PELLUM_SIGN_PKCS11_MODULE is set)")
    return()
  endif()
  set(PELLUM_SIGN_NAME "${PROJECT_NAME}")
  set(signing_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sign_windows_file.cmake")
  set(script "${PROJECT_BINARY_DIR}/sign_windows_file.cmake")
  set(inputs "${script}" "${signing_script}")
  foreach(setting IN LISTS certificate_files)
    if(NOT EXISTS "${${setting}}")
      message(FATAL_ERROR "${setting}: no file at '${${setting}}'")
    endif()
    list(APPEND inputs "${${setting}}")
  endforeach()
  find_program(PELLUM_OSSLSIGNCODE osslsigncode REQUIRED)

  file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT [==[
# Written by cmake/WindowsSigning.cmake: the certificate's settings, which hold no password, for the
# signing script included below. Signs FILE in place: cmake -DFILE=<file> -P <this script>.
cmake_policy(VERSION 3.25)
set(PELLUM_OSSLSIGNCODE [[@PELLUM_OSSLSIGNCODE@]])
set(PELLUM_SIGN_PKCS12 [[@PELLUM_SIGN_PKCS12@]])
set(PELLUM_SIGN_PKCS11_MODULE [[@PELLUM_SIGN_PKCS11_MODULE@]])
set(PELLUM_SIGN_PKCS11_KEY [[@PELLUM_SIGN_PKCS11_KEY@]])
set(PELLUM_SIGN_PKCS11_CERTS [[@PELLUM_SIGN_PKCS11_CERTS@]])
set(PELLUM_SIGN_PKCS11_ENGINE [[@PELLUM_SIGN_PKCS11_ENGINE@]])
set(PELLUM_SIGN_PASSWORD_FILE [[@PELLUM_SIGN_PASSWORD_FILE@]])
set(PELLUM_SIGN_TIMESTAMP_URL [[@PELLUM_SIGN_TIMESTAMP_URL@]])
set(PELLUM_SIGN_URL [[@PELLUM_SIGN_URL@]])
set(PELLUM_SIGN_NAME [[@PELLUM_SIGN_NAME@]])
include([[@signing_script@]])
]==])

  if(PELLUM_SIGN_TIMESTAMP_URL)
    set(timestamp "timestamps from ${PELLUM_SIGN_TIMESTAMP_URL}")
  else()
    set(timestamp "no timestamp (PELLUM_SIGN_TIMESTAMP_URL is empty)")
  endif()
  message(STATUS "Windows signing: SHA-256 with ${certificate}, ${timestamp}")
  set(PELLUM_SIGN_SCRIPT "${script}" PARENT_SCOPE)
  set(PELLUM_SIGN_INPUTS "${inputs}" PARENT_SCOPE)
endfunction()

set(PELLUM_SIGN_SCRIPT "")
set(PELLUM_SIGN_INPUTS "")
pellum_signing_script()
