/*
 * Keeps the venue and level names as fixed tables and builds the user names from two word tables.
 * The lookups return references into static arrays, which stay valid until the program ends. The
 * user names are drawn from a generator with a fixed seed, so the order of the tables and of the
 * draws both shape the list.
 */
#include "tools/content/NameLists.hpp"

#include "tools/content/ContentRng.hpp"

#include <array>
#include <set>

namespace content {

namespace {

const std::array<std::string, 10> kVenues = {
    "Dewpond Meadow", "Copperbrook Downs", "Thistlewick Vale", "Marigold Flats",   "Larkspur Heath",
    "Saltreed Reach", "Cinderfell Ridge",  "Frostholm Park",   "Goldcrest Plains", "Glacier Crown Arena",
};

// Six races per venue; the sixth is the venue's coin-rich bonus race.
const std::array<std::string, 60> kLevelNames = {
    "First Canter",        "Morning Dew Dash",      "Paddock Sprint",    "Little Hedges",
    "Meadow Cup",          "Golden Clover Run",     "Brookside Trot",    "Copper Bell Stakes",
    "Mill Race",           "Downs Derby",           "Rolling Hills Cup", "Penny Shower",
    "Thistle Hop",         "Vale Challenge",        "Windmill Mile",     "Bramble Bend",
    "Purple Crown Stakes", "Treasure Trail",        "Sunrise Gallop",    "Marigold Mile",
    "Flatland Flyer",      "Pollen Chase",          "Harvest Stakes",    "Honeycomb Haul",
    "Heather Hurdles",     "Skylark Sprint",        "Heathland Classic", "Moorside Marathon",
    "Larkspur Trophy",     "Silver Spring Bonanza", "Tideline Dash",     "Saltreed Stakes",
    "Seabreeze Steeple",   "Harbour Gate Run",      "Reach Grand Prix",  "Pearl Diver Bounty",
    "Ember Trail",         "Ridge Runner",          "Ash Valley Stakes", "Cinder Cup",
    "Flamecrest Derby",    "Smouldering Riches",    "First Frost",       "Snowdrift Stakes",
    "Icicle Dash",         "Frostholm Classic",     "Polar Star Cup",    "Silver Flurry Hoard",
    "Prairie Wind",        "Goldcrest Guineas",     "Long Grass Derby",  "Sunset Steeplechase",
    "Plains Grand Prix",   "Gilded Harvest Rush",   "Crown Trial",       "Glacier Gallop",
    "Avalanche Stakes",    "Summit Steeplechase",   "The Glacier Crown", "Champions Treasury",
};

const std::array<const char*, 24> kNameStarts = {
    "Amber", "Breezy", "Cinder",  "Dapple",  "Ember", "Fern",   "Gale",   "Hazel",
    "Ivy",   "Jolly",  "Kestrel", "Lark",    "Maple", "Nettle", "Oaken",  "Pebble",
    "Quill", "Rowan",  "Sorrel",  "Thistle", "Umber", "Velvet", "Willow", "Zephyr",
};
const std::array<const char*, 24> kNameEnds = {
    "Rider",  "Hoof",    "Mane",    "Gallop",   "Trot",   "Canter", "Saddle", "Stirrup",
    "Bridle", "Fetlock", "Furlong", "Paddock",  "Meadow", "Jumper", "Spur",   "Tail",
    "Colt",   "Filly",   "Mare",    "Stallion", "Pony",   "Hurdle", "Bolt",   "Dash",
};

} // namespace

// Chapters count from 0 to 9. Anything else throws std::out_of_range, a negative number too,
// because the cast turns it into a huge index.
const std::string& ChapterVenue(int chapter) {
    return kVenues.at(static_cast<size_t>(chapter));
}
// The level is a flat index from 0 to 59, six to a venue: level 36, "Ember Trail", is the first
// race of chapter 6, "Cinderfell Ridge".
const std::string& LevelName(int level) {
    return kLevelNames.at(static_cast<size_t>(level));
}

std::vector<std::string> UserNames() {
    // Every start paired with a shuffled choice of ends; some carry a two-digit number, as players'
    // handles often do.
    ContentRng rng(0x5EED0A11ull);
    std::vector<std::string> names;
    std::set<std::string> seen;
    constexpr size_t kWanted = 240;
    // The count is checked only between full passes over the starts, so every start gets equally
    // many tries. Ten passes give exactly 240 names if no draw repeats; a single repeat leaves 239
    // and costs an eleventh pass, which can bring the list to 263.
    while (names.size() < kWanted) {
        for (const char* start : kNameStarts) {
            // One draw per statement: the order of draws must not depend on the compiler.
            const char* end = kNameEnds[rng.Range(0, static_cast<int>(kNameEnds.size()))];
            std::string name = std::string(start) + end;
            if (rng.Chance(0.35)) name += std::to_string(rng.Range(10, 100));
            // The set rejects repeats while the vector keeps the order of drawing. A rejected name
            // has still used up its draws.
            if (seen.insert(name).second) names.push_back(name);
        }
    }
    return names;
}

} // namespace content
