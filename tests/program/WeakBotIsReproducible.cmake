# A bot of skill 0.5 races level 8 twice with one seed to the same end state, and a different one from
# the exact bot's (its jump timing is off).
# cmake -DTROTVALE=<program> -P <this file>
foreach(run a b exact)
    set(skill 0.5)
    if(run STREQUAL "exact")
        set(skill 1)
    endif()
    execute_process(COMMAND "${TROTVALE}" --headless --autoplay --level 8 --seed 4 --bot-skill ${skill} --json
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out_${run})
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the race at skill ${skill} failed (${rc}): ${out_${run}}")
    endif()
    string(REGEX MATCH "\"hash\":\"[0-9a-f]+\"" hash_${run} "${out_${run}}")
endforeach()
if(NOT hash_a STREQUAL hash_b)
    message(FATAL_ERROR "one seed, two races:\n${out_a}\n${out_b}")
endif()
if(hash_a STREQUAL hash_exact)
    message(FATAL_ERROR "skill 0.5 rode exactly as skill 1:\n${out_a}\n${out_exact}")
endif()
