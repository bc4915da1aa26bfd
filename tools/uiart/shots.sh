#!/usr/bin/env bash
# Renders the main screens from their layouts to PNGs (offscreen, no display needed), filled with sample
# texts, for looking at the interface art: tools/uiart/shots.sh [OUT_DIR] (default build/shots).
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-build/shots}
V=build/release/tools/uiart/trotvale_layout_view
[ -x "$V" ] || cmake --build build/release --target trotvale_layout_view
mkdir -p "$OUT"
export SDL_VIDEODRIVER=offscreen
shot() { "$V" "$@" >/dev/null; }

shot "$OUT/title.png" --backdrop UI/TitleUI UI/FirstPageUI
shot "$OUT/exit.png" --backdrop UI/TitleUI UI/FirstPageUI UI/ExitUI
D=objMainUi/objUiDisplay
shot "$OUT/main.png" --frames 70 --backdrop --text $D/textHorseName=Thunder --text $D/textSpeedValue=120 \
    --text $D/textPowerValue=95 --text $D/textStaminaValue=140 --text "$D/textOfTime=Offer 47:12:05" \
    --text $D/textCoin=2350 --text $D/textStar=14/180 UI/MainUI
tiles=()
for pos in 0.18,0.658 0.5,0.658 0.815,0.658 0.18,0.225 0.5,0.225 0.815,0.225; do
    tiles+=("UI/UI_Level/level_select@transPageParent:$pos,2")
done
shot "$OUT/level.png" --backdrop --text UiLevelSelectShow/textCoin=2350 --text UiLevelSelectShow/textStar=14/180 \
    UI/LevelUI "${tiles[@]}"
P=objLevelInfoShow/LevelInfoUiDisplay
shot "$OUT/levelinfo.png" --backdrop --text "$P/textRaceName=Spring Cup" --text "$P/textSiteName=Green Meadow" \
    --text "$P/textRound=800 m" --text "$P/textCompetitors=4 players" --text "$P/textTask1=Finish the race" \
    --text "$P/textTask2=Jump over 10 bars" --text "$P/textTask3=Finish in 60 s" --hide objLevelInfoShow/objStar/star3 \
    UI/LevelInfomationUI
shot "$OUT/horseselect.png" --backdrop UI/HorseSelectUI
shot "$OUT/upgrade.png" --backdrop UI/UpdateHorseUI
shot "$OUT/settings.png" --backdrop UI/TitleUI UI/CenterUI
shot "$OUT/shop_coins.png" --frames 70 --backdrop --text objShopWithDollarUiShow/textCoinCount=2350 UI/ShopWithDollarUI
T=objShopWithToolUiShow
shot "$OUT/shop_tools.png" --frames 70 --backdrop --text $T/textCoin=2350 --text "$T/textOfAddSpeedCount=OWN: 2" \
    --text "$T/textOfShieldCount=OWN: 0" --text "$T/textOfAutoJumpCount=OWN: 1" UI/ShopWithToolUI
shot "$OUT/dailytask.png" --backdrop UI/DailyTaskUI "UI/DailyTaskItemUI@taskItemParent:0,0.405,0" \
    "UI/DailyTaskItemUI@taskItemParent:0,0.115,0" "UI/DailyTaskItemUI@taskItemParent:0,-0.175,0"
days=()
for x in 0 0.2 0.4 0.6 0.8; do days+=("UI/LoginDayItemUI@objDayUIParent:$x,0,0"); done
shot "$OUT/dailylogin.png" --backdrop UI/DailyLoginUI "${days[@]}"
shot "$OUT/offer.png" --backdrop --text "textOfferTime=47:12:05" UI/OfferTimeUI
shot "$OUT/race.png" --text "UigamingShow/TextTask1=Jump over bars   3 / 10
Collect coins   12 / 30
Finish in time   41 / 60s" --text "UigamingShow/speed=45
120" UI/GamingUI UI/SmallMapUI UI/otherGamingUI
shot "$OUT/pause.png" UI/GamingUI UI/PauseUI
shot "$OUT/controlselect.png" UI/GamingUI TutorialUI/ControlSelectChapter
shot "$OUT/tutorial_push.png" UI/GamingUI TutorialUI/PushChapter
shot "$OUT/wrongway.png" UI/GamingUI UI/WrongDirection
shot "$OUT/countdown.png" UI/Data3
shot "$OUT/store_in_race.png" UI/GamingUI UI/StoreInGamingUI
S=UiEnd/uiEndShow
shot "$OUT/result.png" --backdrop --show UiEnd --hide UiTransitionOfEnd --show $S/win \
    --text "$S/textworkone=Finish the race" --text "$S/textworktwo=Jump over 10 bars" \
    --text "$S/textworkthree=Collect 30 coins" --text "$S/textrewardone=x100" --text "$S/textrewardtwo=x150" \
    --text "$S/textrewardthree=x200" --text "$S/textresult= 450" --hide $S/arrStar/star3 UI/EndUI
shot "$OUT/result_transition.png" UI/GamingUI UI/EndUI
shot "$OUT/loading.png" UI/LoadingUI
echo "screens in $OUT"
