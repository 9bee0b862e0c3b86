# Wrong command lines: each must print what is wrong and exit 2, and --help must exit 0.
# cmake -DWILDWEND=exe -P usage_errors.cmake
set(cases
  "--bogus|not expected"
  "--size 0x10|--size: 0x10 is not WIDTHxHEIGHT"
  "--safe-area 1,2,3|--safe-area: 1,2,3 is not x,y,w,h"
  "--now 2026-13-01T00:00:00|--now: 2026-13-01T00:00:00 is not a date-time"
  "--time-scale 0|time-scale"
  "--frames 0|frames"
  "--seed -1|--seed: -1 is not a whole number"
  "--seed 1x|--seed: 1x is not a whole number"
  "--scene x.json|--scene requires --script"
  "--script x.txt|--script runs with --headless"
  "--stand-ins --frames 1|--stand-ins goes with --script"
  "--headless|--headless needs --script"
  "--headless --script no-such-script.txt|cannot read the script no-such-script.txt")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 wanted)
  separate_arguments(args UNIX_COMMAND "${line}")
  # A line wrongly taken as good would open the window and play: the timeout ends it.
  execute_process(COMMAND ${WILDWEND} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(SEND_ERROR "wildwend ${line}: exit code ${rc}, wanted 2\n${err}")
  elseif(NOT err MATCHES "${wanted}")
    message(SEND_ERROR "wildwend ${line}: stderr lacks \"${wanted}\":\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${WILDWEND} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 20)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--headless")
  message(SEND_ERROR "wildwend --help: exit code ${rc}\n${out}")
endif()
