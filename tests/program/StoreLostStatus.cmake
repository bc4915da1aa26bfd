# The exit status says whether the saved game was kept: 3 with an unusable --data-dir store (DIR holds a
# folder named save.db), 0 for the same run kept in memory on request, in the headless and autoplay runs.
foreach(args "--headless;--frames;5" "--headless;--autoplay;--level;1")
    execute_process(COMMAND ${TROTVALE} ${args} --data-dir ${DIR} RESULT_VARIABLE lost ERROR_VARIABLE err
                    OUTPUT_QUIET)
    if(NOT lost EQUAL 3 OR NOT err MATCHES "nothing of this run was saved")
        message(FATAL_ERROR "${args} with an unusable store: status ${lost}, said: ${err}")
    endif()
    execute_process(COMMAND ${TROTVALE} ${args} --memory-store RESULT_VARIABLE asked ERROR_VARIABLE err2
                    OUTPUT_QUIET)
    if(NOT asked EQUAL 0)
        message(FATAL_ERROR "${args} --memory-store: status ${asked}, said: ${err2}")
    endif()
endforeach()
