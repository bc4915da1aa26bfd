/*
 * Loads the game's data tables into one Content and tests them against the rules its balance rests
 * on, adding a sentence for each breach instead of stopping at the first. LoadContent comes first;
 * the checks only read the result and can run in any order. ClassifyCode gives a course cell its
 * meaning and AnalyseCourse adds up the cells of a race, and those sums feed the chapter averages,
 * the horse budget and the task targets. Tables are indexed by position, so they must be complete:
 * 60 levels and courses, three step rows a chapter, six horses with four equipment rows each.
 */
#include "ContentChecks.hpp"

#include "course/RingPos.hpp"
#include "progress/ExpectedHorse.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace contentcheck {

namespace {

// Ten chapters of six levels. The loops below write those tens and sixes as plain numbers, so a
// change here has to be carried through them.
constexpr int kLevels = 60;
// Rows lie 5 units apart, so 240 of them make up the 1200 units of a lap.
constexpr int kRows = 240;
// A course row holds 30 cells, six lanes for each of five laps; lap 2, lane 3 is cell 15.
constexpr int kLanes = 6;
// By the position formula in AnalyseCourse, row 7 of the first lap lies at 5 * 7 - 32 = 3, while
// row 6 would lie at -2, behind the zero point.
constexpr int kFirstMetRow = 7;
constexpr int kLap = 1200;
// Counted in rows: after an obstacle in row 10, the next may stand in row 14 but not in row 13.
constexpr int kMinObstacleGap = 4;

// Reads the whole file unchanged, with no newline translation, and throws FormatError if it cannot
// be opened.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw FormatError("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Takes the index from zero and prints the number from one, so index 0 reads "level 1".
std::string Level(int k) {
    return "level " + std::to_string(k + 1) + ": ";
}

// Whole laps only: 3600 gives 3. CheckLevels reports a distance that does not divide evenly.
int Laps(const LevelRow& l) {
    return l.distance / kLap;
}

// Together with IsBlocking this splits the obstacle kinds 1 to 8 without overlap; 0, no obstacle,
// is neither.
bool IsJumpable(int obstacle) {
    return obstacle == 1 || (obstacle >= 3 && obstacle <= 6) || obstacle == 8;
}
bool IsBlocking(int obstacle) {
    return obstacle == 2 || obstacle == 7;
}

// Fastest base speed among the horses a player may have bought by level k.
double BestHorseSpeed(const Content& c, int k) {
    double best = 0;
    // k counts from zero, so k + 1 is the level number the unlock value is compared with. If no
    // horse is open yet the result stays 0.
    for (const HorseRow& h : c.horses)
        if (h.unlockLevels <= k + 1) best = std::max(best, h.speed);
    return best;
}

double ExpectedHorseSpeed(const Content& c, int k) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    // The fallback of 0 makes the pace check in CheckAi report the level's AI horses instead of
    // passing them.
    const size_t h = static_cast<size_t>(ExpectedHorseOfChapter(k / 6));
    return h < c.horses.size() ? c.horses[h].speed : 0.0;
}

// Lanes of one lap that hold no blocking obstacle, in rising order. A lane with a jumpable
// obstacle counts as open.
std::vector<int> OpenLanes(const std::array<int, 30>& row, int lap) {
    std::vector<int> open;
    for (int lane = 0; lane < kLanes; ++lane)
        if (!IsBlocking(ClassifyCode(row[lap * kLanes + lane]).obstacle)) open.push_back(lane);
    return open;
}

// Equal neighbours pass, and so does a list with fewer than two values.
template <typename T> bool NonDecreasing(const std::vector<T>& v) {
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] < v[i - 1]) return false;
    return true;
}

// Two separate demands: no step may fall, and the last value must exceed the first. 1, 1, 2 meets
// both, while 3, 3, 3 never falls but is reported for not growing. An empty list is reported too.
void RequireGrowth(std::vector<std::string>& problems, const std::vector<double>& values,
                   const std::string& what) {
    if (!NonDecreasing(values)) problems.push_back(what + " falls from one chapter to the next");
    if (values.empty() || !(values.back() > values.front()))
        problems.push_back(what + " does not grow overall");
}

} // namespace

Content LoadContent(const std::filesystem::path& dir) {
    Content c;
    auto read = [&](const std::string& name) { return ReadFile(dir / (name + ".txt")); };
    c.levels = ReadLevels(read("LevelTaskInfo"), "Data/LevelTaskInfo");
    c.steps = ReadSteps(read("stepBox"), "Data/stepBox");
    c.horses = ReadHorses(read("unlockHorseInfo"), "Data/unlockHorseInfo");
    c.equipment = ReadEquipment(read("equipData"), "Data/equipData");
    c.ai = ReadAi(read("AiData"), "Data/AiData");
    // Files are numbered from one and appended in order, so courses[k] belongs to levels[k], which
    // the checks depend on.
    for (int k = 1; k <= kLevels; ++k) {
        const std::string name = "LevelToolData/levelTool_" + std::to_string(k);
        c.courses.push_back(ReadCourse(read(name), "Data/" + name));
    }
    c.curveTop = ReadCurve(read("PosData/RingTopData"), "Data/PosData/RingTopData");
    c.curveBottom = ReadCurve(read("PosData/RingBottomData"), "Data/PosData/RingBottomData");
    c.names = ReadNames(read("username"), "Data/username");
    return c;
}

// Splits a cell code into obstacle and pickup. Codes 1 to 8 are a bare obstacle, the tens 1 and 2
// a bare pickup in the units digit, and the tens 3 to 6 an obstacle carrying a pickup. For 43,
// carriers[1] gives obstacle 3 and the units give pickup 3. Other codes, such as 17 or 0, are not
// known.
CodeFacts ClassifyCode(int code) {
    if (code >= 1 && code <= 8) return {true, code, 0};
    if ((code >= 11 && code <= 16) || (code >= 21 && code <= 26)) return {true, 0, code % 10};
    constexpr int carriers[4] = {1, 3, 5, 6}; // bar, cross bar, water, sand
    const int t = code / 10, u = code % 10;
    if (t >= 3 && t <= 6 && u >= 1 && u <= 6) return {true, carriers[t - 3], u};
    return {};
}

// Counts what a race of this many laps meets. Laps must not exceed five, since a row has cells for
// no more.
CourseFacts AnalyseCourse(const CourseRows& course, int laps) {
    CourseFacts f;
    for (int lap = 0; lap < laps; ++lap) {
        for (int row = kFirstMetRow; row < static_cast<int>(course.cells.size()); ++row) {
            bool jump = false, coin = false;
            for (int lane = 0; lane < kLanes; ++lane) {
                const CodeFacts code = ClassifyCode(course.cells[row][lap * kLanes + lane]);
                // The comparison adds 0 or 1, so this counts cells. The row flags below count a
                // row once however many lanes are filled: three coins side by side add 3 to coins
                // but 1 to coinRows.
                f.obstacles += code.obstacle != 0;
                jump = jump || IsJumpable(code.obstacle);
                coin = coin || code.pickup == 1;
                f.coins += code.pickup == 1;
                f.speedPickups += code.pickup == 3;
            }
            f.coinRows += coin;
            if (jump) {
                ++f.jumpRows;
                // Distance of the jump along the race. Row 100 of the second lap gives 1200 + 500
                // - 32 = 1668.
                f.jumpAt.push_back(kLap * lap + 5 * row - 32);
            }
        }
    }
    return f;
}

// Averages each chapter's six levels; the AI pace is averaged over the horses that run, so a race
// with more rivals weighs more.
std::vector<ChapterFacts> ChapterDifficulty(const Content& c) {
    std::vector<ChapterFacts> chapters(10);
    std::vector<int> aiCount(10, 0);
    std::map<int, int> seen; // AI records met so far per level
    for (const AiRow& a : c.ai) {
        if (a.level < 1 || a.level > kLevels) continue;
        const int k = a.level - 1;
        // The player takes one of the race's places, so a level with 3 horses uses its first two
        // records. The counter goes up inside the test, and the third record sees 2 and is
        // skipped.
        if (seen[k]++ >= c.levels[k].horses - 1) continue; // records beyond the race's horses never run
        // Cruising speed is a share of the top speed, which is twice the base speed: base 10 at a
        // share of 0.6 gives 12.
        chapters[k / 6].aiPace += 2 * a.speed * a.normalShare;
        ++aiCount[k / 6];
    }
    for (int k = 0; k < kLevels; ++k) {
        const LevelRow& l = c.levels[k];
        ChapterFacts& ch = chapters[k / 6];
        // Obstacles per 1000 units of this level, then a sixth of that as its part of the
        // chapter's mean. 18 obstacles over 3600 units are 5 per 1000.
        ch.obstaclesPerKm += AnalyseCourse(c.courses[k], Laps(l)).obstacles / (l.distance / 1000.0) / 6;
        ch.horses += l.horses / 6.0;
        ch.distance += l.distance / 6.0;
    }
    for (int ch = 0; ch < 10; ++ch)
        if (aiCount[ch] > 0) chapters[ch].aiPace /= aiCount[ch];
    return chapters;
}

// Tests each level by itself, then what only shows across levels: repeated names, the use of every
// task kind, and the make-up of each chapter.
std::vector<std::string> CheckLevels(const Content& c) {
    std::vector<std::string> p;
    std::set<int> kinds;
    std::set<std::string> names;
    for (int k = 0; k < kLevels; ++k) {
        const LevelRow& l = c.levels[k];
        const std::string at = Level(k);
        // The first level must ask for exactly 0, so it can be entered at once. Each later one is
        // compared with the level before it.
        if (k == 0 ? l.unlockStars != 0 : l.unlockStars < c.levels[k - 1].unlockStars)
            p.push_back(at + "unlock stars must start at 0 and never fall");
        // k is the number of earlier levels, so level 4 may ask for at most 6 stars.
        if (l.unlockStars > 2 * k) p.push_back(at + "needs more than two stars per earlier level");
        for (const std::string* s : {&l.name, &l.venue})
            if (s->front() == ' ' || s->back() == ' ' || s->size() > 28)
                p.push_back(at + "badly formed name \"" + *s + "\"");
        // The second part of insert's result is false when the name was already in the set.
        if (!names.insert(l.name).second) p.push_back(at + "repeats the name " + l.name);
        if (l.scenery < 1 || l.scenery > 5) p.push_back(at + "scenery outside 1..5");
        if (l.sky < 1 || l.sky > 9) p.push_back(at + "sky outside 1..9");
        if (l.trees < 1 || l.trees > 2 || l.snowing < 1 || l.snowing > 2)
            p.push_back(at + "tree or snow flag outside 1..2");
        if (l.site < 0 || l.site > 2) p.push_back(at + "track kind outside 0..2");
        if (l.distance % kLap != 0 || l.distance < kLap || l.distance > 5 * kLap)
            p.push_back(at + "distance is not one to five laps of course data");
        if (l.horses < 1 || l.horses > 7) p.push_back(at + "horse count outside 1..7");
        std::set<int> own;
        bool finish = false;
        for (int t = 0; t < 3; ++t) {
            // The table counts task kinds from one; from here on they count from zero, as in
            // CheckTasks.
            const int kind = l.task[t] - 1;
            if (kind < 0 || kind > 7) p.push_back(at + "task " + std::to_string(t) + " outside 1..8");
            own.insert(kind);
            kinds.insert(kind);
            finish = finish || kind == 0;
            // Kinds 0 and 6 take no target and must store 0; the others need at least 1.
            const bool noParam = kind == 0 || kind == 6;
            if (noParam ? l.param[t] != 0 : l.param[t] < 1)
                p.push_back(at + "task " + std::to_string(t) + " target");
            if (l.reward[t] < 10) p.push_back(at + "task reward below 10");
        }
        if (own.size() != 3) p.push_back(at + "repeats a task kind");
        if (!finish) p.push_back(at + "has no finish task: one star must always be within reach");
        if (l.tool != 0 && (l.tool < 7 || l.tool > 9)) p.push_back(at + "first-win booster outside 0, 7..9");
        // Kind and count must be zero together or non-zero together, so kind 8 with a count of 0
        // is reported.
        if ((l.tool == 0) != (l.toolCount == 0) || l.toolCount < 0 || l.toolCount > 5)
            p.push_back(at + "first-win booster count does not match its kind");
        // Written as a negated range so that a NaN, which fails both comparisons, is reported as
        // well.
        if (!(l.adShare > 0 && l.adShare <= 1)) p.push_back(at + "advertisement share outside (0, 1]");
    }
    if (kinds.size() != 8) p.push_back("not every star task kind is used");
    // Starts at the opposite ends of the range, so the first level seen can move either one.
    int fewest = 7, most = 1;
    for (int ch = 0; ch < 10; ++ch) {
        bool ring = false, straight = false;
        int regularBest = 0;
        for (int i = 0; i < 6; ++i) {
            const LevelRow& l = c.levels[6 * ch + i];
            ring = ring || l.site == 0;
            straight = straight || l.site != 0;
            fewest = std::min(fewest, l.horses);
            most = std::max(most, l.horses);
            // Only the first five races count as regular; the sixth is the bonus race.
            if (i < 5) regularBest = std::max({regularBest, l.reward[0], l.reward[1], l.reward[2]});
        }
        if (!ring || !straight)
            p.push_back("chapter " + std::to_string(ch + 1) + " does not mix ring and straight tracks");
        const LevelRow& bonus = c.levels[6 * ch + 5];
        // The smallest reward of the bonus race is set against the largest regular one, so every
        // one of its tasks pays at least as much as any regular task of the chapter.
        if (*std::min_element(bonus.reward.begin(), bonus.reward.end()) < regularBest)
            p.push_back("chapter " + std::to_string(ch + 1) +
                        ": the bonus race pays less than a regular task");
    }
    if (fewest != 1 || most != 7) p.push_back("horse counts do not span 1..7");
    return p;
}

// Each chapter has three consecutive rows, and their star thresholds must rise strictly while
// coins may stay level.
std::vector<std::string> CheckSteps(const Content& c) {
    std::vector<std::string> p;
    for (int ch = 0; ch < 10; ++ch) {
        const StepRow* s = &c.steps[3 * ch];
        const std::string at = "step boxes of chapter " + std::to_string(ch + 1) + ": ";
        // Six levels of three stars give 18, so a limit of 16 lets a player open the last box with
        // two stars missing.
        if (!(1 <= s[0].stars && s[0].stars < s[1].stars && s[1].stars < s[2].stars && s[2].stars <= 16))
            p.push_back(at + "thresholds must rise within 1..16 (18 stars exist)");
        if (!(0 < s[0].coins && s[0].coins <= s[1].coins && s[1].coins <= s[2].coins))
            p.push_back(at + "rewards must be positive and rise");
    }
    return p;
}

// Checks each horse against the one before it, its equipment, and finally whether a player can pay
// for the horses the levels assume.
std::vector<std::string> CheckHorses(const Content& c) {
    std::vector<std::string> p;
    const auto& h = c.horses;
    if (h[0].price != 0 || h[0].unlockLevels > 1) p.push_back("horse 1 must be free and open from the start");
    for (int i = 0; i < 6; ++i) {
        const std::string at = "horse " + std::to_string(i + 1) + ": ";
        if (h[i].stars < 1 || h[i].stars > 5 || h[i].unlockLevels > kLevels || h[i].maxSpeed < h[i].speed)
            p.push_back(at + "star rating, unlock level or listed top speed out of range");
        // Speed, price and unlock level must rise strictly; power, stamina and stars may stay
        // equal.
        if (i > 0 && !(h[i].speed > h[i - 1].speed && h[i].price > h[i - 1].price &&
                       h[i].unlockLevels > h[i - 1].unlockLevels && h[i].power >= h[i - 1].power &&
                       h[i].maxStamina >= h[i - 1].maxStamina && h[i].stars >= h[i - 1].stars))
            p.push_back(at + "not a step up from the horse before");
        double speed = h[i].speed, power = h[i].power, stamina = h[i].maxStamina;
        for (int piece = 0; piece < 4; ++piece) {
            // Four consecutive rows per horse: for the third horse (i = 2), piece 1 is row 9.
            const EquipRow& e = c.equipment[4 * i + piece];
            // A value with one decimal becomes whole when multiplied by ten: 1.3 passes, 1.25
            // gives 12.5 and is reported. The tolerance absorbs binary rounding.
            for (double gain : {e.power, e.speed, e.stamina})
                if (gain < 0 || std::fabs(gain * 10 - std::round(gain * 10)) > 1e-9)
                    p.push_back(at + "equipment gains must be non-negative with one decimal");
            for (int l = 0; l < 5; ++l)
                if (e.prices[l] <= 0 || (l > 0 && e.prices[l] <= e.prices[l - 1]))
                    p.push_back(at + "equipment prices must be positive and rise by level");
            if (i > 0 && e.prices[4] < c.equipment[4 * (i - 1) + piece].prices[4])
                p.push_back(at + "equipment costs less than the horse before's");
            // The gain applies to each of the piece's five levels, so full equipment adds it five
            // times.
            speed += 5 * e.speed;
            power += 5 * e.power;
            stamina += 5 * e.stamina;
        }
        // The factors 7 and 20 scale speed and power to a bar of 250. A speed of 35 fills 245 and
        // fits, while 36 would need 252.
        if (speed * 7 > 250 || power * 20 > 250 || stamina > 250)
            p.push_back(at + "fully equipped, overflows the stat bars");
        // Otherwise a fully equipped horse would leave no reason to buy the next one.
        if (i < 5 && speed >= h[i + 1].speed) p.push_back(at + "fully equipped, as fast as the next horse");
    }
    // The horse the levels are set for must be open and paid for by the time its chapter starts: the
    // task rewards of every level before, and half the coins on their courses, buy each horse up to it
    // in turn.
    int earned = 0;
    // Follows the purse from level to level. The test at a chapter's start comes before that
    // level's own income is added, so chapter 2 is judged on the earnings of levels 1 to 6.
    for (int k = 0; k < kLevels; ++k) {
        if (k % 6 == 0) {
            const int owned = ExpectedHorseOfChapter(k / 6);
            int cost = 0;
            // Starts at 1 because the first horse is free. The sum takes in the horses between, as
            // they are assumed to be bought in turn.
            for (int i = 1; i <= owned; ++i)
                cost += h[i].price;
            if (h[owned].unlockLevels > k + 1 || cost > earned)
                p.push_back(Level(k) + "the horse a player is expected to own is not yet open or affordable");
        }
        for (int reward : c.levels[k].reward)
            earned += reward;
        // The division drops an odd coin, so 41 coins count as 20, which errs towards a poorer
        // player.
        earned += AnalyseCourse(c.courses[k], Laps(c.levels[k])).coins / 2;
    }
    return p;
}

// Checks the records one by one, then level by level for number and pace, then the trend over the
// chapters.
std::vector<std::string> CheckAi(const Content& c) {
    std::vector<std::string> p;
    std::vector<std::vector<const AiRow*>> byLevel(kLevels);
    for (size_t i = 0; i < c.ai.size(); ++i) {
        const AiRow& a = c.ai[i];
        const std::string at = "AI record " + std::to_string(i) + ": ";
        if (a.level < 1 || a.level > kLevels) {
            p.push_back(at + "level outside 1..60");
            continue;
        }
        // Pointers into c.ai, which stays unchanged here. Table order is kept, so the first
        // entries are the ones that race.
        byLevel[a.level - 1].push_back(&a);
        if (!(a.speed > 0 && a.speedLimit >= a.speed && a.staminaLimit > 0 && a.power > 0 && a.stamina >= 0))
            p.push_back(at + "stats out of range");
        if (!(a.normalShare > 0 && a.normalShare <= 0.75 && a.sprintShare >= a.normalShare &&
              a.sprintShare <= 1))
            p.push_back(at + "speed shares out of range");
        if (!(a.jumpProbability >= 0 && a.jumpProbability <= 1))
            p.push_back(at + "jump probability outside 0..1");
    }
    for (int k = 0; k < kLevels; ++k) {
        const int needed = c.levels[k].horses - 1;
        if (static_cast<int>(byLevel[k].size()) < needed) {
            p.push_back(Level(k) + "has " + std::to_string(byLevel[k].size()) + " AI records for " +
                        std::to_string(needed) + " AI horses");
            // The pace loop below would read past the end of a list that is too short.
            continue;
        }
        // Every AI horse must be catchable by the horse a player is expected to own by then, cruising
        // where stamina holds.
        for (int i = 0; i < needed; ++i)
            if (2 * byLevel[k][i]->speed * byLevel[k][i]->normalShare >= 1.5 * ExpectedHorseSpeed(c, k))
                p.push_back(Level(k) + "an AI horse outpaces the horse a player is expected to own");
    }
    // Uses the same chapter averages as CheckDifficulty, which leaves this trend out.
    std::vector<double> pace;
    for (const ChapterFacts& ch : ChapterDifficulty(c))
        pace.push_back(ch.aiPace);
    RequireGrowth(p, pace, "the AI horses' pace");
    return p;
}

// Walks every course from start to finish to see whether it can be ridden, then compares the codes
// used by all courses together and the coins on the bonus races.
std::vector<std::string> CheckCourses(const Content& c) {
    std::vector<std::string> p;
    std::set<int> used;
    for (int k = 0; k < kLevels; ++k) {
        const CourseRows& course = c.courses[k];
        const int laps = Laps(c.levels[k]);
        const std::string at = Level(k);
        if (course.cells.size() != static_cast<size_t>(kRows)) {
            p.push_back(at + std::to_string(course.cells.size()) + " course records, expected 240");
            continue;
        }
        // Far enough back that the first obstacle row passes the gap test. These values start
        // afresh for each level but live on from lap to lap.
        int lastObstacle = -1000, lastBlocking = -1000;
        std::vector<int> lastOpen;
        // Runs through all five laps even if fewer are raced, so that objects left in unused laps
        // are found.
        for (int lap = 0; lap < 5; ++lap) {
            int lapObstacles = 0;
            for (int row = 0; row < kRows; ++row) {
                int obstacles = 0, blocking = 0;
                for (int lane = 0; lane < kLanes; ++lane) {
                    const int code = course.cells[row][lap * kLanes + lane];
                    if (code == 0) continue;
                    const CodeFacts f = ClassifyCode(code);
                    used.insert(code);
                    if (!f.known) p.push_back(at + "unknown course code " + std::to_string(code));
                    if (lap >= laps || row < kFirstMetRow)
                        p.push_back(at + "object where no rider meets it (lap " + std::to_string(lap) +
                                    ", row " + std::to_string(row) + ")");
                    obstacles += f.obstacle != 0;
                    blocking += IsBlocking(f.obstacle);
                }
                lapObstacles += obstacles;
                if (obstacles == 0) continue;
                // Rows are numbered on through the race, so row 239 of one lap and row 7 of the
                // next are 8 apart and not unrelated.
                const int at_row = lap * kRows + row;
                const std::string where =
                    " (lap " + std::to_string(lap) + ", row " + std::to_string(row) + ")";
                if (at_row - lastObstacle < kMinObstacleGap)
                    p.push_back(at + "obstacle rows too close" + where);
                lastObstacle = at_row;
                if (blocking == 0) continue;
                const std::vector<int> open = OpenLanes(course.cells[row], lap);
                // Passing takes two open lanes side by side. The list is in rising order, so
                // looking at neighbours is enough: lanes 0, 1, 4 pass and 0, 2, 4 do not.
                bool pair = false;
                for (size_t i = 1; i < open.size(); ++i)
                    pair = pair || open[i] == open[i - 1] + 1;
                if (blocking > 3 || !pair) p.push_back(at + "row cannot be passed" + where);
                // The first gate has none before it and is always reachable.
                bool steer = lastOpen.empty();
                // Changing one lane takes two rows, so going from lane 0 to lane 3 needs gates at
                // least 6 rows apart. One reachable pair of lanes is enough.
                for (int a : lastOpen)
                    for (int b : open)
                        steer = steer || 2 * std::abs(a - b) <= at_row - lastBlocking;
                if (!steer) p.push_back(at + "no way to steer from the last gate to this one" + where);
                lastBlocking = at_row;
                lastOpen = open;
            }
            if (lap < laps && lapObstacles == 0) p.push_back(at + "a raced lap without obstacles");
        }
    }
    // The highest known code is 66, so trying everything below 70 finds them all. The sets must be
    // equal, so an unknown code in a course fails here too.
    std::set<int> known;
    for (int code = 1; code < 70; ++code)
        if (ClassifyCode(code).known) known.insert(code);
    if (used != known) p.push_back("the courses do not use every code family and code");

    // From sparse bars to mixed courses; bonus races rich in coins.
    for (int code : std::set<int>{2, 3, 4, 5, 6, 7, 8})
        for (const auto& row : c.courses[0].cells)
            for (int v : row)
                if (ClassifyCode(v).obstacle == code) p.push_back("level 1 should hold bars only");
    for (int ch = 0; ch < 10; ++ch) {
        double regular = 0;
        for (int i = 0; i < 5; ++i) {
            const int k = 6 * ch + i;
            // Coins per 1000 units, a fifth from each of the five regular races, so that races of
            // different length weigh the same.
            regular +=
                AnalyseCourse(c.courses[k], Laps(c.levels[k])).coins / (c.levels[k].distance / 1000.0) / 5;
        }
        const int b = 6 * ch + 5;
        const double bonus =
            AnalyseCourse(c.courses[b], Laps(c.levels[b])).coins / (c.levels[b].distance / 1000.0);
        // With a regular mean of 10 coins per 1000 units the bonus race needs at least 20.
        if (bonus < 2 * regular)
            p.push_back("chapter " + std::to_string(ch + 1) + ": the bonus race is not coin-rich");
    }
    return p;
}

// Compares each task's target with what the level's own course and the horses open by then allow.
std::vector<std::string> CheckTasks(const Content& c) {
    std::vector<std::string> p;
    // The idle estimate uses the first horse, which CheckHorses requires to be the slowest.
    const double startSpeed = c.horses[0].speed;
    for (int k = 0; k < kLevels; ++k) {
        const LevelRow& l = c.levels[k];
        const CourseFacts f = AnalyseCourse(c.courses[k], Laps(l));
        for (int t = 0; t < 3; ++t) {
            const int kind = l.task[t] - 1, n = l.param[t];
            const std::string at = Level(k) + "task " + std::to_string(t) + ": ";
            switch (kind) {
            case 1:
                // With 40 jump rows up to 30 jumps may be asked for. Rows are counted, so
                // obstacles side by side are one chance and not several.
                if (n > 0.75 * f.jumpRows) p.push_back(at + "more jumps than three in four of the jump rows");
                break;
            case 7:
                if (n > 0.4 * f.jumpRows)
                    p.push_back(at + "more perfect jumps than two in five of the jump rows");
                break;
            case 2:
                // Measured in rows because coins lying side by side in different lanes would
                // overstate what one rider can collect.
                if (n > 0.8 * f.coinRows) p.push_back(at + "more coins than four in five of the coin rows");
                break;
            case 3:
                if (n > f.speedPickups) p.push_back(at + "more speed-ups than the course holds");
                break;
            case 4: {
                // Each jump is run at the fixed jump speed of 12 over about 13 units; between jumps no
                // horse beats its top speed (twice its base speed), and one that is never pushed
                // settles near three quarters of its base speed.
                const double jumping = std::min<double>(l.distance, 13.0 * f.jumpRows);
                // Take 3600 units, 60 jump rows, a best base speed of 10 and a first horse of 8.
                // Jumps cover 780 units in 65; the other 2820 take 141 at speed 20 or 470 at speed
                // 6. That gives 206 and 535, so a target from 227 to 535 passes.
                const double fastest = jumping / 12 + (l.distance - jumping) / (2 * BestHorseSpeed(c, k));
                const double idle = jumping / 12 + (l.distance - jumping) / (0.75 * startSpeed);
                if (n < 1.1 * fastest) p.push_back(at + "time target out of reach");
                if (n > idle) p.push_back(at + "time target met without riding");
                break;
            }
            case 5:
                // With 5 horses the target may be at most 4, since fifth place is last and would
                // beat nobody.
                if (l.horses < 2 || n > l.horses - 1)
                    p.push_back(at + "rank target needs rivals and must beat one");
                break;
            default:
                break;
            }
        }
    }
    return p;
}

// Looks only at the chapter averages, so a single easier level is allowed as long as its chapter
// does not fall behind the one before.
std::vector<std::string> CheckDifficulty(const Content& c) {
    std::vector<std::string> p;
    std::vector<double> obstacles, horses, distance;
    for (const ChapterFacts& ch : ChapterDifficulty(c)) {
        obstacles.push_back(ch.obstaclesPerKm);
        horses.push_back(ch.horses);
        distance.push_back(ch.distance);
    }
    RequireGrowth(p, obstacles, "obstacles per 1000 m");
    RequireGrowth(p, horses, "the number of horses");
    RequireGrowth(p, distance, "the race distance");
    return p;
}

// Tests each stored point twice: against the circle of its lane, and against the curve that
// RingPos computes from the lane markers.
std::vector<std::string> CheckCurves(const Content& c) {
    std::vector<std::string> p;
    const RingPos::Curves sweep = RingPos::Sweep(RingPos::LaneMarkers(), eng::Vector3(0, 0, 130));
    const std::vector<const std::vector<double>*> curves = {&c.curveTop, &c.curveBottom};
    const std::vector<const RingPos::Curve*> expected = {&sweep.top, &sweep.bottom};
    // Radii of the six lanes, 2.8 apart, measured from the centre of the bend.
    const double offsets[6] = {115.4, 118.2, 121, 123.8, 126.6, 129.4};
    for (int which = 0; which < 2; ++which) {
        const std::vector<double>& v = *curves[which];
        // The two bends have their centres at 130 and -130 on the second stored coordinate.
        const double cz = which == 0 ? 130 : -130;
        // Values come in pairs, one point for each of six lanes in turn, so 12 values make a step
        // and 828 make 69 steps. Index 8 is lane 4, with radius 126.6.
        for (int i = 0; i < 828; i += 2) {
            if (std::fabs(std::hypot(v[i], v[i + 1] - cz) - offsets[(i % 12) / 2]) > 0.01)
                p.push_back("curve " + std::to_string(which) + " value " + std::to_string(i) +
                            " is off its lane");
            if (std::fabs(v[i] - (*expected[which])[i]) > 2e-3 ||
                std::fabs(v[i + 1] - (*expected[which])[i + 1]) > 2e-3)
                p.push_back("curve " + std::to_string(which) + " value " + std::to_string(i) +
                            " is not the sweep's");
        }
    }
    return p;
}

// Wants at least 200 names, each used once and 3 to 20 bytes long; size() counts bytes, so an
// accented letter in UTF-8 takes more than one.
std::vector<std::string> CheckNames(const Content& c) {
    std::vector<std::string> p;
    if (c.names.size() < 200) p.push_back("fewer than 200 user names");
    std::set<std::string> seen;
    for (const std::string& n : c.names) {
        if (n.size() < 3 || n.size() > 20) p.push_back("user name of odd length: " + n);
        if (!seen.insert(n).second) p.push_back("user name twice: " + n);
    }
    return p;
}

} // namespace contentcheck
