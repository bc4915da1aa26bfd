# Two starts of the real program on one data folder, read back with the sqlite3 tool.
#
# The first start must write the first-start keys. Between the starts the save is changed by hand: a
# setting the player chose, and a level count no game can write. The second start must keep the first
# start's keys (the horse offer is not restarted), keep the setting, and repair the level count - which
# shows that it really loaded the saved game rather than leaving the file alone.
#
# A mode that races pays each race into the save; PAID_KEYS lists the keys a race adds to (coins, daily
# counters), which the comparison of the two starts leaves out.
#
# cmake -DTROTVALE=<program> -DSQLITE3=<tool> -DDIR=<scratch folder> "-DARGS=<mode options>"
#       ["-DPAID_KEYS=key1,key2"] -P <this file>
separate_arguments(mode_args UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE "${DIR}")

function(start_program)
    execute_process(COMMAND "${TROTVALE}" ${mode_args} --data-dir "${DIR}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "trotvale ${ARGS} failed (${rc}):\n${out}${err}")
    endif()
endfunction()

function(sql out statement)
    execute_process(COMMAND "${SQLITE3}" "${DIR}/save.db" "${statement}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE rows ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sqlite3 failed on ${DIR}/save.db: ${err}")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

set(skip "''")
if(PAID_KEYS)
    string(REPLACE "," "','" skip "'${PAID_KEYS}'")
endif()
set(all_rows "SELECT key || '=' || type || ':' || value FROM prefs WHERE key NOT IN (${skip}) ORDER BY key")

start_program()
sql(first "${all_rows}")
foreach(row "setStartTime=int:1" "firstAwakeMoreGame=int:1" "ShowDailyBonus=int:1" "startOfferTime=string:"
            "username=string:")
    string(FIND "${first}" "${row}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the first start did not write ${row}; the save holds:\n${first}")
    endif()
endforeach()

sql(ignored "UPDATE prefs SET value = 'Tester' WHERE key = 'username';
             INSERT OR REPLACE INTO prefs VALUES ('manLevelNum', 'int', 0)")
sql(changed "${all_rows}")
string(REPLACE "manLevelNum=int:0" "manLevelNum=int:1" expected "${changed}")

start_program()
sql(second "${all_rows}")
if(NOT second STREQUAL expected)
    message(FATAL_ERROR "after the second start the save holds:\n${second}\nexpected:\n${expected}")
endif()
file(REMOVE_RECURSE "${DIR}")
