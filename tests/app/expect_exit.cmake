# Runs COMMAND with ARGS (a ;-list) and checks its exit status against STATUS, and its standard
# output and error against the regular expressions OUT and ERR when given.
execute_process(COMMAND ${COMMAND} ${ARGS}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code STREQUAL STATUS)
  message(FATAL_ERROR "exit ${code}, expected ${STATUS}\n${out}${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "standard output does not match ${OUT}:\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error does not match ${ERR}:\n${err}")
endif()
