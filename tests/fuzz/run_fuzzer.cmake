# Runs one fuzzer for a while on a copy of its seed corpus. The build step has built it
# (the fuzzers target); run alone, the test builds it first.
# Called by CTest with -DSOURCE= -DBUILD= -DTARGET= -DCORPUS=a,b -DDICT= -DSECONDS= -DCLANG=.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DBUILD=${BUILD} -DCLANG=${CLANG} -DTARGETS=${TARGET}
          -P ${CMAKE_CURRENT_LIST_DIR}/build_fuzzers.cmake
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building fuzz_${TARGET} failed")
endif()
set(work ${BUILD}/work/${TARGET})
file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
string(REPLACE "," ";" seeds "${CORPUS}")
set(dict_option "")
if(DICT)
  set(dict_option -dict=${DICT})
endif()
execute_process(
  COMMAND ${BUILD}/fuzz/fuzz_${TARGET} -max_total_time=${SECONDS} -rss_limit_mb=1024 -malloc_limit_mb=512
          -timeout=10 ${dict_option} -artifact_prefix=${work}/artifacts/ ${work}/corpus ${seeds}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the ${TARGET} fuzzer found a fault; the input is in ${work}/artifacts")
endif()
