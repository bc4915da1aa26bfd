#pragma once
// A menu screen, as recorded for going back and for what is shown now.
enum EuEnableUI : int {
    enum_ui_main = 0,
    enum_ui_level = 1,
    enum_ui_level_info = 2,
    enum_ui_horse_select = 3,
    enum_ui_update_horse = 4,
    enum_ui_dailytask = 5,
    enum_ui_offtime = 6,
    enum_ui_firstpage = 7,
    enum_ui_shop_dollar = 8,
    enum_ui_shop_tool = 9,
};
