# Builds the save file fuzzer with clang in a build of its own and runs it for a while on
# a copy of the seed corpus. Warnings are the dev build's business; here they do not stop
# the fuzzing. Called by CTest with -DSOURCE= -DBUILD= -DCORPUS= -DSECONDS= -DCLANG=.
if(NOT CLANG OR CLANG MATCHES "NOTFOUND$")
  message(FATAL_ERROR "clang++ is needed to fuzz the save file reader; install clang (scripts/deps test)")
endif()
set(work ${BUILD}/work)
file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
          -DCMAKE_CXX_COMPILER=${CLANG} -DWW_BUILD_FUZZ=ON -DWW_BUILD_TESTS=OFF -DWW_BUILD_DESKTOP=OFF
          -DWW_WERROR=OFF
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target fuzz_save_reader RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building fuzz_save_reader failed")
endif()
execute_process(
  COMMAND ${BUILD}/fuzz/fuzz_save_reader -max_total_time=${SECONDS} -rss_limit_mb=1024 -malloc_limit_mb=512
          -timeout=10 -dict=${SOURCE}/fuzz/save_reader.dict -artifact_prefix=${work}/artifacts/ ${work}/corpus
          ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the save file fuzzer found a fault; the input is in ${work}/artifacts")
endif()
