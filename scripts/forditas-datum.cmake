# Writes the header holding the build date (yyyy.mm.dd, UTC; SOURCE_DATE_EPOCH when set, for a
# reproducible build), which makes the program's version text 5.16.mmdd. Run at every build, it
# rewrites the header only when the date changed, so the one file that includes it is compiled
# again once a day at most and nothing else is touched.
#   cmake -DKIMENET=<header> -P forditas-datum.cmake
string(TIMESTAMP datum "%Y.%m.%d" UTC)
set(szoveg "#pragma once\n#define SALVIX_FORDITAS_DATUM \"${datum}\"\n")
set(regi "")
if(EXISTS "${KIMENET}")
  file(READ "${KIMENET}" regi)
endif()
if(NOT regi STREQUAL szoveg)
  file(WRITE "${KIMENET}" "${szoveg}")
endif()
