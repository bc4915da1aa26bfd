# The menu tour on an empty data folder: every screen opens, in order, in its scene, and the run ends
# with status 0. A second tour on the same, now played, save is refused with a message and status 1.
#
# cmake -DTROTVALE=<program> -DDIR=<scratch folder> -P <this file>
file(REMOVE_RECURSE "${DIR}")
execute_process(COMMAND "${TROTVALE}" --headless --tour --seed 3 --data-dir "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the tour failed (${rc}):\n${out}${err}")
endif()

# Each screen the tour must reach, with its scene, in the order it reaches them.
set(menu StartScence)
set(expected
    "TitleUI ${menu}" "FirstPageUI ${menu}" "CenterUI ${menu}" "CreditsUI ${menu}" "ExitUI ${menu}"
    "DailyLoginUI ${menu}" "JumpLookAtStable ${menu}" "MainUI ${menu}" "ShopWithDollarUI ${menu}"
    "ShopWithToolUI ${menu}" "BuyToolConfirmUI ${menu}" "VideoRewardUI ${menu}" "OfferTimeUI ${menu}"
    "UpdateHorseUI ${menu}" "DailyTaskUI ${menu}" "RewardConfirmUI ${menu}" "LevelUI ${menu}"
    "LevelInfomationUI ${menu}" "HorseSelectUI ${menu}" "GamingUI GameScence" "StoreInGamingUI GameScence"
    "BuyToolConfirmUI GameScence" "EndUI GameScence" "FirstWonRewardUI ${menu}" "GamingUI DirectFarmScence"
    "EndUI DirectFarmScence" "RateUI ${menu}")
set(rest "${out}")
foreach(screen IN LISTS expected)
    string(REPLACE " " " in " line "${screen}")
    string(FIND "${rest}" "screen ${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the tour did not show \"${line}\" in its place:\n${out}")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()

execute_process(COMMAND "${TROTVALE}" --headless --tour --data-dir "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "has been played")
    message(FATAL_ERROR "a tour on a played save ended with ${rc}, not 1 with a message:\n${out}${err}")
endif()
