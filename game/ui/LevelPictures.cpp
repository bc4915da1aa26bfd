/*
 * Finds the picture of a level by searching the group names themselves, so the names are both the
 * lookup table and the ends of the texture paths. SmallIcon and BigIcon differ only in the folder
 * they put in front of what GroupOf returns.
 */
#include "ui/LevelPictures.hpp"

#include <array>
#include <sstream>

namespace level_pictures {
namespace {
// Each level from 1 to 60 stands in exactly one name. The number of names must stay equal to
// kGroupCount: a missing one would leave a null pointer that GroupOf turns into a string.
const std::array<const char*, kGroupCount> kGroups{"1_27_31_39_50",
                                                   "2_4_22",
                                                   "3_16_19_21_49_51",
                                                   "5",
                                                   "6",
                                                   "7_9_33_37_53_55_57_60",
                                                   "8_35_38_40_56_58_59",
                                                   "10_11",
                                                   "12_42_48_54",
                                                   "13_25",
                                                   "14",
                                                   "15_20",
                                                   "17_23_32",
                                                   "18_24_30_36",
                                                   "26",
                                                   "28",
                                                   "29_34_43",
                                                   "41_46",
                                                   "44_45",
                                                   "47_52"};

// Compares whole parts between the underscores, so level 1 matches "1_27_31_39_50" but not
// "10_11", which a plain text search would also find.
bool Lists(const std::string& group, int n) {
    std::stringstream in(group);
    std::string part;
    while (std::getline(in, part, '_'))
        if (part == std::to_string(n)) return true;
    return false;
}
} // namespace

const std::array<const char*, kGroupCount>& Groups() {
    return kGroups;
}

std::string GroupOf(int n) {
    for (const char* g : kGroups)
        if (Lists(g, n)) return g;
    return "";
}

// For a level outside the table GroupOf gives "", so the result is the bare folder.
std::string SmallIcon(int n) {
    return kSmallIconFolder + GroupOf(n);
}
std::string BigIcon(int n) {
    return kBigIconFolder + GroupOf(n);
}

} // namespace level_pictures
