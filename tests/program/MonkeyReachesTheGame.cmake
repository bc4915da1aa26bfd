# A short monkey from the title, on an empty store (the players it plays in turn) and on one with every
# level open and coins to spend: it must not hang or crash, must get into a race and through several
# screens and the loading scene, the saved game must pass sqlite3's integrity check afterwards and keep the
# progress it started with, and the same seed must play the same run again. Between them, two longer runs
# on empty stores must reach the screens that only a certain saved game leads to, and report the known
# screens they never saw.
#
# cmake -DTROTVALE=<program> -DSQLITE3=<tool> -DDIR=<scratch folder> -DINPUTS=<n> -P <this file>
# With -DLONG_INPUTS=<n>, only the two longer runs of that many inputs each.
cmake_policy(SET CMP0057 NEW) # if(IN_LIST)
file(REMOVE_RECURSE "${DIR}")

function(sql db query out)
    execute_process(COMMAND "${SQLITE3}" "${db}" "${query}" RESULT_VARIABLE rc OUTPUT_VARIABLE v
                    ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sqlite3 failed on ${db}: ${err}")
    endif()
    set(${out} "${v}" PARENT_SCOPE)
endfunction()

# Runs the monkey on DIR/<folder>, checks what it reached and the store; the summary (without its wall
# time) goes to <out>.
function(monkey folder seed out)
    if(NOT DEFINED inputs)
        set(inputs ${INPUTS})
    endif()
    execute_process(COMMAND "${TROTVALE}" --headless --monkey ${inputs} --seed ${seed} --json
                            --data-dir "${DIR}/${folder}" ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the monkey (seed ${seed}, ${folder}) failed with ${rc}:\n${json}${err}")
    endif()
    string(JSON started GET "${json}" races_started)
    string(JSON screens LENGTH "${json}" screens)
    string(JSON scenes GET "${json}" scenes)
    if(started LESS 1 OR screens LESS 12)
        message(FATAL_ERROR "seed ${seed} (${folder}) started ${started} races and saw ${screens} screens:\n${json}")
    endif()
    foreach(scene StartScence ShiftScence)
        if(NOT scenes MATCHES "\"${scene}\"")
            message(FATAL_ERROR "seed ${seed} (${folder}) never reached ${scene}:\n${json}")
        endif()
    endforeach()
    if(NOT scenes MATCHES "\"(GameScence|DirectFarmScence)\"")
        message(FATAL_ERROR "seed ${seed} (${folder}) never reached a race scene:\n${json}")
    endif()
    sql("${DIR}/${folder}/save.db" "PRAGMA integrity_check" check)
    if(NOT check STREQUAL "ok")
        message(FATAL_ERROR "the saved game after seed ${seed} (${folder}) fails its check: ${check}")
    endif()
    string(REGEX REPLACE ",\"wall_s\":[0-9.]+" "" json "${json}")
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

# The names in the summary's list `key`.
function(names json key out)
    set(list "")
    string(JSON n LENGTH "${json}" ${key})
    if(n GREATER 0)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
            string(JSON name GET "${json}" ${key} ${i})
            list(APPEND list "${name}")
        endforeach()
    endif()
    set(${out} "${list}" PARENT_SCOPE)
endfunction()

if(DEFINED LONG_INPUTS)
    # Longer runs on empty stores, each meeting the players after the new one: the seventh level's offer
    # prompt, the step boxes and their claim on the level selection, the equipment tutorial at the fifth
    # level's horse selection, the booster tutorial, the video reward, the reminders on the title and the
    # daily bonus without network. The known screens never seen come back named, and only those.
    set(inputs ${LONG_INPUTS})
    monkey(players-a 12 a --host-sim)
    monkey(players-b 23 b --host-sim)
    unset(inputs)
    # Each run splits the same known list into seen and never seen.
    set(seen "")
    set(known "")
    foreach(run a b)
        names("${${run}}" screens s)
        names("${${run}}" screens_not_seen u)
        foreach(name IN LISTS u)
            if(name IN_LIST s)
                message(FATAL_ERROR "${name} is both seen and never seen:\n${${run}}")
            endif()
        endforeach()
        set(all ${s} ${u})
        list(SORT all)
        if(known AND NOT all STREQUAL known)
            message(FATAL_ERROR "two runs told different known screens:\n${a}\n${b}")
        endif()
        set(known "${all}")
        list(APPEND seen ${s})
    endforeach()
    foreach(screen LevelOfferTimeUI StepReward RewardConfirmUI TutorialEquiUp UseAddSpeedToolChapter VideoRewardUI
                   moregamesFirstAwake DailyTaskWakeUI DailyBonusNotConnectInternet DailyLoginUI ShopWithToolUI
                   ShopWithDollarUI OfferTimeUI BuyToolConfirmUI EndUI PauseUI)
        if(NOT screen IN_LIST seen)
            message(FATAL_ERROR "the players never reached ${screen}:\n${a}\n${b}")
        endif()
    endforeach()
else()
    # A new player first (the seed chooses whom the empty store starts with): the first start leads into the
    # first race. Twice with one seed: the same run.
    monkey(fresh 6 first)
    monkey(again 6 second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "one seed played two different runs:\n${first}\n${second}")
    endif()
    string(JSON player GET "${first}" players 0)
    if(NOT player STREQUAL "new player")
        message(FATAL_ERROR "an empty store did not start as a new player:\n${first}")
    endif()

    # Far into the game, on the desktop's mouse path (an even seed): every level open, three stars each, and
    # the development host answering daily bonuses, purchases and videos.
    execute_process(COMMAND "${TROTVALE}" --headless --frames 1 --data-dir "${DIR}/veteran" RESULT_VARIABLE rc
                    OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "could not make the saved game of a veteran (${rc})")
    endif()
    set(rows "")
    foreach(k RANGE 59)
        string(APPEND rows "INSERT OR REPLACE INTO prefs VALUES('levelNum${k}','int',3);")
    endforeach()
    sql("${DIR}/veteran/save.db" "BEGIN;${rows}INSERT OR REPLACE INTO prefs VALUES('manLevelNum','int',60);INSERT OR REPLACE INTO prefs VALUES('starCount','int',180);INSERT OR REPLACE INTO prefs VALUES('coinCount','int',500000);INSERT OR REPLACE INTO prefs VALUES('tutorial','int',1);COMMIT;" _)
    monkey(veteran 22 _ --host-sim)
    sql("${DIR}/veteran/save.db" "SELECT value FROM prefs WHERE key = 'manLevelNum'" open)
    sql("${DIR}/veteran/save.db" "SELECT SUM(value) FROM prefs WHERE key LIKE 'levelNum%'" stars)
    if(NOT open EQUAL 60 OR stars LESS 180)
        message(FATAL_ERROR "the veteran's progress went back: ${open} levels open, ${stars} stars")
    endif()
endif()
file(REMOVE_RECURSE "${DIR}")
