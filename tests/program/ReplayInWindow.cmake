# A race recorded headless replays in the window (offscreen: the opening flights, the camera, the race
# display and the visibility work all run) to the same state hash. -DTROTVALE=<program> -DDIR=<scratch
# folder> -DLEVEL=<level> -DSEED=<seed>
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{ALSOFT_DRIVERS} null)

# The race's end hash of a headless run's JSON, or of the window's "race end hash" line.
function(hash_of out text pattern)
    string(REGEX MATCH "${pattern}" found "${text}")
    if(found STREQUAL "")
        message(FATAL_ERROR "no race end hash in:\n${text}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
set(json_hash "\"hash\":\"([0-9a-f]+)\"")
set(window_hash "race end hash ([0-9a-f]+)")

set(rec ${DIR}/headless.txt)
execute_process(COMMAND ${TROTVALE} --headless --autoplay --level ${LEVEL} --seed ${SEED} --json
                        --record ${rec} --data-dir ${DIR}/recorded
                OUTPUT_VARIABLE recorded ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "recording failed (${rc}): ${recorded}${err}")
endif()
hash_of(h_recorded "${recorded}" "${json_hash}")
# The window replay ends by itself once every horse is in; the timeout only stops a replay that hangs.
execute_process(COMMAND ${TROTVALE} --replay ${rec} --data-dir ${DIR}/window
                OUTPUT_VARIABLE shown ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 400)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the window replay failed (${rc}): ${shown}${err}")
endif()
hash_of(h_shown "${shown}" "${window_hash}")
if(NOT h_shown STREQUAL h_recorded)
    message(FATAL_ERROR "the window replay ended in another state: ${h_shown}, recorded ${h_recorded}")
endif()

