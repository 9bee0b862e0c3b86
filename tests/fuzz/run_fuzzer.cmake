# Builds one fuzzer with clang in a build of its own and runs it for a while on a copy of its
# seed corpus. Warnings are the dev build's business; here they do not stop the fuzzing.
# Called by CTest with -DSOURCE= -DBUILD= -DTARGET= -DCORPUS=a,b -DDICT= -DSECONDS= -DCLANG=.
if(NOT CLANG OR CLANG MATCHES "NOTFOUND$")
  message(FATAL_ERROR "clang++ is needed to fuzz ${TARGET}; install clang (scripts/deps test)")
endif()
set(work ${BUILD}/work/${TARGET})
file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
          -DCMAKE_CXX_COMPILER=${CLANG} -DWW_BUILD_FUZZ=ON -DWW_BUILD_TESTS=OFF -DWW_BUILD_DESKTOP=OFF
          -DWW_WERROR=OFF
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target fuzz_${TARGET} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building fuzz_${TARGET} failed")
endif()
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
