# Configures and builds the libFuzzer targets with clang in a build folder of their own.
# Warnings are the dev build's business; here they do not stop the fuzzing. Several callers may
# run at once (the build step and each fuzz test), so one at a time holds the folder.
# Called with -DSOURCE= -DBUILD= -DCLANG= and optionally -DTARGETS=a,b (default: every fuzzer).
if(NOT CLANG OR CLANG MATCHES "NOTFOUND$")
  message(FATAL_ERROR "clang++ is needed to build the fuzzers; install clang (scripts/deps test)")
endif()
file(MAKE_DIRECTORY ${BUILD})
file(LOCK ${BUILD}/.lock TIMEOUT 1200 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
  message(FATAL_ERROR "could not lock the fuzz build folder ${BUILD}: ${locked}")
endif()
if(NOT EXISTS ${BUILD}/build.ninja)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
            -DCMAKE_CXX_COMPILER=${CLANG} -DWW_BUILD_FUZZ=ON -DWW_BUILD_TESTS=OFF -DWW_BUILD_DESKTOP=OFF
            -DWW_WERROR=OFF
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz build failed")
  endif()
endif()
set(targets "")
if(TARGETS)
  string(REPLACE "," ";" names "${TARGETS}")
  foreach(name ${names})
    list(APPEND targets --target fuzz_${name})
  endforeach()
else()
  set(targets --target fuzzers)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} ${targets} RESULT_VARIABLE result)
file(LOCK ${BUILD}/.lock RELEASE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the fuzzers failed")
endif()
