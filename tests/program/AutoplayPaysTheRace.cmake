# One bot race of level 1 on an empty data folder, read back with the sqlite3 tool: the result screen
# must have saved the level's stars, the coins the race printed plus the task rewards, and opened level 2.
#
# cmake -DTROTVALE=<program> -DSQLITE3=<tool> -DDIR=<scratch folder> -P <this file>
file(REMOVE_RECURSE "${DIR}")
execute_process(COMMAND "${TROTVALE}" --headless --autoplay --level 1 --seed 3 --json --data-dir "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the autoplay race failed (${rc}):\n${out}${err}")
endif()
string(REGEX MATCH "\"coins\":([0-9]+)" _ "${out}")
set(picked "${CMAKE_MATCH_1}")

function(value out key)
    execute_process(COMMAND "${SQLITE3}" "${DIR}/save.db" "SELECT value FROM prefs WHERE key = '${key}'"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE v ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sqlite3 failed on ${DIR}/save.db: ${err}")
    endif()
    set(${out} "${v}" PARENT_SCOPE)
endfunction()

value(stars levelNum0)
value(total starCount)
value(coins coinCount)
value(unlocked manLevelNum)
if(NOT stars GREATER 0 OR NOT total EQUAL stars)
    message(FATAL_ERROR "level 1 holds ${stars} stars and the total ${total} after a finished race:\n${out}")
endif()
# A won level 1 pays at least one task reward on top of the coins picked up.
if(NOT coins GREATER picked)
    message(FATAL_ERROR "the save holds ${coins} coins; the race picked up ${picked} and won rewards:\n${out}")
endif()
if(NOT unlocked EQUAL 2)
    message(FATAL_ERROR "level 2 is not open after level 1 was won (manLevelNum ${unlocked})")
endif()
file(REMOVE_RECURSE "${DIR}")
