/*
 * Gives each button a number that travels in m_iSign from MakeButton to the handlers of the screen
 * that made it. UIFirstPage and UiCenter pair these numbers with layout names in a table and then
 * switch on them after a press. Two buttons on one screen therefore need different values, and
 * equal values in one switch do not compile. The grouping is by comment only: nothing here ties a
 * number to its screen, so a handler comparing with another screen's constant simply never
 * matches.
 */
#pragma once
// The identifier of every button, grouped by the screen that owns it. A screen compares a pressed
// button's m_iSign with these in its handlers. The numbers are fixed: gaps (21, 80s, 100s) are unused.
class UI_Sign {
public:
    // Race controls (UiPlayerGaming).
    static constexpr int PLAY_GAME_UI_PUSH = 1;
    static constexpr int PLAY_GAME_UI_EASY = 2;
    static constexpr int PLAY_GAME_UI_SKILL = 3;
    static constexpr int PLAY_GAME_UI_PAUSE = 4;
    static constexpr int PLAY_GAME_UI_LEFT = 5;
    static constexpr int PLAY_GAME_UI_RIGHT = 6;
    static constexpr int PLAY_GAME_UI_ADDSPEED = 7;
    // The order here is speed, autojump, shield, while the tool shop has speed, shield, autojump.
    // No fixed offset links the two groups: 7 + 125 is 132, but 8 + 125 is 133, the shop's shield.
    static constexpr int PLAY_GAME_UI_AUTOJUMP = 8;
    static constexpr int PLAY_GAME_UI_SHIELD = 9;
    // Pause (UiPause).
    static constexpr int PAUSE_UI_RESTART = 10;
    static constexpr int PAUSE_UI_RESUME = 11;
    static constexpr int PAUSE_UI_QUIT = 12;
    // Manual comes before gravity here, whereas the settings and the control choice put gravity
    // first, so map these pairs by name and not by distance.
    static constexpr int PAUSE_UI_MANUAL = 13;
    static constexpr int PAUSE_UI_GRAVITY = 14;
    static constexpr int PAUSE_UI_SENSITIVE = 15;
    // Level selection (ChooseLevel).
    static constexpr int LEVEL_UI_BACK = 20;
    static constexpr int LEVEL_UI_PREPAGE = 22;
    static constexpr int LEVEL_UI_NEXTPAGE = 23;
    static constexpr int LEVEL_UI_STORE = 24;
    // The six numbers run without a gap from 25 to 30, so subtracting LEVEL_UI_NUMONE gives 0 to
    // 5. Inserting a value among them would break that.
    static constexpr int LEVEL_UI_NUMONE = 25;
    static constexpr int LEVEL_UI_NUMTWO = 26;
    static constexpr int LEVEL_UI_NUMTHREE = 27;
    static constexpr int LEVEL_UI_NUMFOUR = 28;
    static constexpr int LEVEL_UI_NUMFIVE = 29;
    static constexpr int LEVEL_UI_NUMSIX = 30;
    static constexpr int LEVEL_UI_STEPONE = 31;
    static constexpr int LEVEL_UI_STEPTWO = 32;
    static constexpr int LEVEL_UI_STEPTHREE = 33;
    // Main menu (UiMain).
    static constexpr int MAIN_UI_SHOP = 40;
    static constexpr int MAIN_UI_MYHORSE = 41;
    static constexpr int MAIN_UI_SINGLEPLAYER = 42;
    static constexpr int MAIN_UI_LEFT = 43;
    static constexpr int MAIN_UI_RIGHT = 44;
    static constexpr int MAIN_UI_STORE = 45;
    // Each screen with a back button has its own number for it, such as 20, 46 and 60. Copying a
    // handler to another screen means changing the constant too.
    static constexpr int MAIN_UI_BACK = 46;
    static constexpr int MAIN_UI_DAILYTASK = 47;
    static constexpr int MAIN_UI_OFFERTIME = 48;
    // Race result (UiEnd).
    static constexpr int END_UI_RESTART = 50;
    static constexpr int END_UI_NEXT = 51;
    static constexpr int END_UI_QUIT = 52;
    static constexpr int END_UI_GO = 53;
    // Level information (CurLevelInfo).
    static constexpr int LEVEL_INFO_UI_BACK = 60;
    static constexpr int LEVEL_INFO_UI_DAILYTASK = 61;
    static constexpr int LEVEL_INFO_UI_STORE = 62;
    static constexpr int LEVEL_INFO_UI_NEXT = 63;
    // Horse selection (HorseSelectUI).
    static constexpr int HORSE_SELECT_UI_BACK = 70;
    static constexpr int HORSE_SELECT_UI_PAY = 71;
    static constexpr int HORSE_SELECT_UI_STORE = 72;
    // Rein, shoe, saddle and whip keep this order in the upgrade group, 23 higher: 73 becomes 96
    // and 76 becomes 99. The arrows do not follow that offset, as 78 becomes 94.
    static constexpr int HORSE_SELECT_UI_REIN = 73;
    static constexpr int HORSE_SELECT_UI_SHOE = 74;
    static constexpr int HORSE_SELECT_UI_SADDLE = 75;
    static constexpr int HORSE_SELECT_UI_WHIP = 76;
    static constexpr int HORSE_SELECT_UI_START = 77;
    static constexpr int HORSE_SELECT_UI_LEFT = 78;
    static constexpr int HORSE_SELECT_UI_RIGHT = 79;
    // Result transition (UiTransitionOfEnd).
    static constexpr int TRANSITION_END_UI_TOUCH = 85;
    // Horse upgrade (UpdateHorse); its purchase button uses SHOP_WITH_HORSE_UI_PAY.
    static constexpr int UPDATE_HORSE_UI_BACK = 91;
    static constexpr int UPDATE_HORSE_UI_STORE = 92;
    static constexpr int UPDATE_HORSE_UI_DAILYTASK = 93;
    static constexpr int UPDATE_HORSE_UI_LEFT = 94;
    static constexpr int UPDATE_HORSE_UI_RIGHT = 95;
    static constexpr int UPDATE_HORSE_UI_REIN = 96;
    static constexpr int UPDATE_HORSE_UI_SHOE = 97;
    static constexpr int UPDATE_HORSE_UI_SADDLE = 98;
    static constexpr int UPDATE_HORSE_UI_WHIP = 99;
    static constexpr int UPDATE_HORSE_UI_PAY = 100;
    // Horse shop group (only 115 is used, by UpdateHorse).
    static constexpr int SHOP_WITH_HORSE_UI_BACK = 110;
    // Back, store and daily task are 110 to 112 here and 120 to 122 in the dollar shop. The
    // likeness ends there: 113 is an arrow, 123 is the coin tab.
    static constexpr int SHOP_WITH_HORSE_UI_STORE = 111;
    static constexpr int SHOP_WITH_HORSE_UI_DAILYTASK = 112;
    static constexpr int SHOP_WITH_HORSE_UI_LEFT = 113;
    static constexpr int SHOP_WITH_HORSE_UI_RIGHT = 114;
    static constexpr int SHOP_WITH_HORSE_UI_PAY = 115;
    static constexpr int SHOP_WITH_HORSE_UI_COIN = 116;
    static constexpr int SHOP_WITH_HORSE_UI_HORSE = 117;
    static constexpr int SHOP_WITH_HORSE_UI_OFFERTIME = 118;
    // Shops (ShopWithDollarUi; 120 to 125 also in ShopWithToolUI).
    static constexpr int SHOP_WITH_DOLLAR_UI_BACK = 120;
    static constexpr int SHOP_WITH_DOLLAR_UI_STORE = 121;
    static constexpr int SHOP_WITH_DOLLAR_UI_DAILYTASK = 122;
    static constexpr int SHOP_WITH_DOLLAR_UI_COIN = 123;
    static constexpr int SHOP_WITH_DOLLAR_UI_TOOL = 124;
    static constexpr int SHOP_WITH_DOLLAR_UI_OFFERTIME = 125;
    // The six wealth buttons run from 126 to 131 and the tool buttons follow at 132 with no room
    // between, so a seventh cannot be added in sequence.
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_ONE = 126;
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_TWO = 127;
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_THREE = 128;
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_FOUR = 129;
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_FIVE = 130;
    static constexpr int SHOP_WITH_DOLLAR_UI_WEALTH_SIX = 131;
    // Tool shop (ShopWithToolUI, StoreInGamingUI).
    static constexpr int SHOP_WITH_TOOL_UI_ADDSPEED = 132;
    static constexpr int SHOP_WITH_TOOL_UI_SHIELD = 133;
    static constexpr int SHOP_WITH_TOOL_UI_AUTOJUMP = 134;
    static constexpr int SHOP_WITH_TOOL_UI_CANCEL = 135;
    // Settings (UiCenter) and credits (CreditUI).
    static constexpr int CENTER_UI_CANCEL = 140;
    static constexpr int CENTER_UI_GRAVITY = 141;
    static constexpr int CENTER_UI_MANUAL = 142;
    static constexpr int CENTER_UI_MUSIC = 143;
    static constexpr int CENTER_UI_SOUND = 144;
    // Acts while touched: UiCenter moves the slider in commonTouchButton and refuses the press, so
    // no case for it exists in the click handler.
    static constexpr int CENTER_UI_SENSITIVE = 145;
    static constexpr int CENTER_UI_CREDIT = 146;
    // Belongs to CreditUI although it lies among the settings numbers, so a range test from 140 to
    // 149 would catch it as well.
    static constexpr int CREDIT_UI_CANCEL = 147;
    static constexpr int CENTER_UI_NOTIFY = 148;
    static constexpr int CENTER_UI_USERNAME = 149;
    // Time-limited offer (UiOfferTime, LevelOfferTime).
    static constexpr int OFFERTIME_UI_CANCEL = 150;
    static constexpr int OFFERTIME_UI_PAY = 151;
    // Race presentation (EndGamePresentation).
    static constexpr int GAME_PRESENTATION_UI_TOP = 152;
    static constexpr int GAME_PRESENTATION_UI_DOWN = 153;
    // Jump-to animations (JumpBeginAnimation, JumpLookStableAnim).
    static constexpr int JUMP_OTHER_UI = 160;
    // First page (UIFirstPage).
    static constexpr int FIRST_UI_MOREGAMES = 170;
    static constexpr int FIRST_UI_DAILYLOGIN = 171;
    static constexpr int FIRST_UI_START = 172;
    static constexpr int FIRST_UI_GAMESET = 173;
    static constexpr int FIRST_UI_GRADE = 174;
    // Control choice (ControlSelectUI).
    static constexpr int CONTROL_SELECT_UI_GRAVITY = 180;
    static constexpr int CONTROL_SELECT_UI_MANUAL = 181;
    static constexpr int CONTROL_SELECT_UI_OK = 182;
    // Daily login (DailyLoginUI).
    static constexpr int DAILY_LOGIN_UI_CLAIM = 200;
    static constexpr int DAILY_LOGIN_UI_CANCEL = 201;
    // Daily tasks (UIDailyTask).
    static constexpr int DAILY_TASK_UI_CANCEL = 210;
    static constexpr int DAILY_TASK_UI_TASK_ITEM = 211;
    // Confirmations (RewardConfirmUI, BuyToolConfirmUI).
    static constexpr int REWARD_CONFIRM_UI_OK = 220;
    static constexpr int REWARD_CONFIRM_UI_CANCEL = 221;
    // Exit prompt (UIExit).
    static constexpr int EXIT_UI_MOREGAMES = 230;
    static constexpr int EXIT_UI_YES = 231;
    static constexpr int EXIT_UI_NO = 232;
    // Rating prompt (RateUI).
    static constexpr int RATE_UI_GO = 240;
    static constexpr int RATE_UI_CANCEL = 241;
    // First-win reward (FirstWonRewardUI).
    static constexpr int FIRST_WON_REWARD_UI_CLAIM = 250;
    // Video reward: the offer button on several screens, and VideoRewardUI's OK.
    static constexpr int VIDEO_AD = 1000;
    static constexpr int VIDEO_AD_UI_OK = 1001;
};
