/*
 * The parent lists level and seed pairs, forks a child for each up to the worker limit, and reads
 * each child's Row back through a pipe as raw bytes. A child picks the level and horse, seeds the
 * random numbers, steps the race to its end and judges the tasks, so none of that touches the
 * parent's game state. A row counts as crashed until a child proves otherwise, which covers a
 * failed pipe, a failed fork and a child that died. The rows are printed in job order once all are
 * in, followed by the summary.
 */
#include "ContentReport.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CHorseAnimation.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/ExpectedHorse.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxRaceFrames = 60 * 60 * 30; // half an hour of race time: a stuck race ends anyway
constexpr int kMaxRank = 7;
constexpr int kLevelsPerChapter = 6;

// Crosses the pipe as raw bytes, so it must stay free of pointers, strings and containers. The
// defaults describe a crashed race, which is what the parent reports when no row arrives.
struct Row {
    int level = 0; // one-based
    uint64_t seed = 0;
    bool crashed = true;
    bool finished = false;
    int rank = 0;
    int horses = 0;
    int horse = 0; // the player's horse, index in the horse table
    int time = 0;
    bool task[3] = {};
    int coins = 0;
    int jumps = 0;
    int perfect = 0;
    int hits = 0;
    float gap = 0.0f;   // seconds from the first horse over the line to the last
    float lead = 0.0f;  // seconds the player finished before the first computer horse (negative: after)
    float speed = 0.0f; // race seconds per second of this race's own CPU time, gate to the last horse
};

// The result screen's task rules, judged on the player's horse.
bool TaskMet(EuTaskType kind, int p, const CHorse& h, const Level& level) {
    // p is a minimum for the jump, coin, speed-tool and perfect-jump tasks but an upper limit for
    // time and rank: with p = 3, ranks up to 3 pass. The run-length and barrier tasks ignore p,
    // and a kind not listed is not met.
    switch (kind) {
    case EuTaskType::enum_tasktype_runalltheway:
        return h.m_fTotalRunLength >= level.sMatchLength;
    case EuTaskType::enum_tasktype_jumpbar:
        return h.m_iJumpTimesSuccess >= p;
    case EuTaskType::enum_tasktype_collectcoins:
        return h.m_iCoinCount >= p;
    case EuTaskType::enum_tasktype_gainaddspeedtool:
        return h.m_iHitAriseSpeedToolTimes >= p;
    case EuTaskType::enum_tasktype_completeontime:
        return p >= h.GetSecondData();
    case EuTaskType::enum_tasktype_morethanrank:
        return p >= h.m_iRank;
    case EuTaskType::enum_task_across_all_barrier:
        return h.m_iHitCount == 0;
    case EuTaskType::enum_tasktype_perfectjumpnum:
        return h.m_iPerfectJumpCount >= p;
    default:
        return false;
    }
}

// Reads the count kept by the animation component; a missing transform or component gives 0, which
// cannot win the max in RaceRow over a real count.
int PerfectJumpsOf(const CHorseLineUp& lineUp, int id) {
    const eng::Transform* ts = lineUp.HorsePos(id);
    const CHorseAnimation* anim = ts ? ts->gameObject().GetComponent<CHorseAnimation>() : nullptr;
    return anim ? anim->PerfectJumps() : 0;
}

// The report rides the horse a player can be expected to own by this level (unequipped), the one the
// level's computer horses and time targets are set for. Returns its table index.
int RideExpectedHorseFor(int level) {
    // Levels count from 1, so levels 1 to 6 give chapter 0 and level 7 gives chapter 1.
    const int horse = ExpectedHorseOfChapter((level - 1) / kLevelsPerChapter);
    // The race takes the player's horse from the chosen one, as after the horse selection.
    game::Services().chooseLevel.m_iPlayerHorseId = horse;
    return horse;
}

// CPU time of this thread: races run side by side, so their wall time says more of the machine than of
// the race.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One race of the report, in this (child) process.
Row RaceRow(int level, uint64_t seed) {
    Row row;
    row.level = level;
    row.seed = seed;
    // m_iLevelNum counts from zero. Level, horse and seed are all set before LoadChosenRace, so
    // the loading works from this job's choice and its random draws repeat for the same seed.
    game::Services().chooseLevel.m_iLevelNum = level - 1;
    row.horse = RideExpectedHorseFor(level);
    eng::Random::InitState(seed);
    headless_race::LoadChosenRace();
    headless_race::OpenGate();
    // The frame at which each horse was first seen past the line, by line-up id; -1 means not yet.
    std::vector<int> finishFrame;
    int frames = 0;
    // Taken after loading, so the speed figure covers only the stepping of the race.
    const double cpuAtGate = ThreadCpuSeconds();
    while (frames < kMaxRaceFrames && !headless_race::AllFinished()) {
        eng::SceneManager::Step();
        ++frames;
        const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
        // The frame is already counted here, so a race without a line-up still ends at the cap.
        if (!lineUp) continue;
        finishFrame.resize(lineUp->m_arrHorse.size(), -1);
        // Only a negative entry is written, so a horse that stays in raceEnd keeps its first
        // finish frame.
        for (int id = 0; id < static_cast<int>(finishFrame.size()); ++id)
            if (const CHorse* h = lineUp->Horse(id);
                h && finishFrame[static_cast<size_t>(id)] < 0 && h->m_euRaceState == EuRaceState::raceEnd)
                finishFrame[static_cast<size_t>(id)] = frames;
    }
    const double cpu = ThreadCpuSeconds() - cpuAtGate;
    // Race seconds over CPU seconds: 60 seconds of race stepped in 0.5 CPU seconds gives 120. A
    // zero reading leaves the speed at 0, which the summary passes over.
    if (cpu > 0.0) row.speed = static_cast<float>(frames * static_cast<double>(eng::Time::kFixedStep) / cpu);
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    // The computer horses hold the ids below m_AiCount, so the player's id is m_AiCount itself.
    const CHorse* p = lineUp ? lineUp->Horse(game::Race().m_AiCount) : nullptr;
    // Reaching this point means no crash. A race stopped at the cap still has finished false,
    // which makes the report's exit code 1.
    row.crashed = false;
    row.finished = headless_race::AllFinished();
    if (!p) return row;
    const Level& lv = game::Services().levelInformation.arrLevel[static_cast<size_t>(level - 1)];
    row.rank = p->m_iRank;
    row.horses = headless_race::HorseCount();
    row.time = p->GetSecondData();
    row.coins = p->m_iCoinCount;
    row.jumps = p->m_iJumpTimesSuccess;
    row.perfect = std::max(p->m_iPerfectJumpCount, PerfectJumpsOf(*lineUp, game::Race().m_AiCount));
    row.hits = p->m_iHitCount;
    const std::array<std::pair<EuTaskType, int>, 3> tasks{{{lv.euTaskOne, lv.sParamTaskOne},
                                                           {lv.euTaskTwo, lv.sParamTaskTwo},
                                                           {lv.euTaskThree, lv.sParamTaskThree}}};
    for (size_t i = 0; i < tasks.size(); ++i)
        row.task[i] = TaskMet(tasks[i].first, tasks[i].second, *p, lv);
    // The lowest entry is -1 while a horse is still out, so the gap is set only with the whole
    // field over the line. First at frame 3600 and last at 3900 gives 300 / 60 = 5.0 seconds.
    const auto [lo, hi] = std::minmax_element(finishFrame.begin(), finishFrame.end());
    if (lo != finishFrame.end() && *lo >= 0) row.gap = static_cast<float>(*hi - *lo) / 60.0f;
    // The lead counts only horses over the line (a race stopped at the frame cap has none).
    const size_t me = static_cast<size_t>(game::Race().m_AiCount);
    // The earliest finish frame among the computer horses, or -1 when none has finished.
    int rival = -1;
    for (size_t id = 0; id < me && id < finishFrame.size(); ++id)
        if (finishFrame[id] >= 0 && (rival < 0 || finishFrame[id] < rival)) rival = finishFrame[id];
    // The player at frame 3600 and the best rival at 3720 give +2.0; the other way round gives
    // -2.0. If either is missing the lead stays 0, which does not count as first over the line.
    if (rival >= 0 && me < finishFrame.size() && finishFrame[me] >= 0)
        row.lead = static_cast<float>(rival - finishFrame[me]) / 60.0f;
    return row;
}

// The parent's hold on one child: its pipe's read end and the row to report if the child sends
// none.
struct Running {
    pid_t pid;
    int fd;
    Row row;
};

// Forks one race; the child writes its row into the pipe and leaves without running any destructor.
Running Launch(int level, uint64_t seed) {
    int fds[2];
    // No child is started without a pipe; the two -1 values make Collect skip the read and the
    // wait.
    if (pipe(fds) != 0) return {-1, -1, Row{level, seed}};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Row row = RaceRow(level, seed);
        // _exit does not flush stdio, so anything the race printed would be lost without this.
        std::fflush(stdout);
        // A Row is far smaller than a pipe's buffer, so the child can write and leave while the
        // parent is still busy with an older race.
        const ssize_t n = write(fds[1], &row, sizeof row);
        _exit(n == static_cast<ssize_t>(sizeof row) ? 0 : 3);
    }
    // A read reports end-of-file only once no writer is left. If the parent kept this end, a
    // crashed child would leave Collect blocked for good, and later children would inherit it too.
    close(fds[1]);
    // After a failed fork pid is -1 and the pipe is simply at its end, so this default row is what
    // Collect returns.
    Row row;
    row.level = level;
    row.seed = seed;
    return {pid, fds[0], row};
}

Row Collect(Running& r) {
    Row got;
    // Blocks until the child has written its row or died.
    const ssize_t n = r.fd >= 0 ? read(r.fd, &got, sizeof got) : -1;
    if (r.fd >= 0) close(r.fd);
    int status = 0;
    if (r.pid > 0) waitpid(r.pid, &status, 0);
    // A row is accepted only from a child that exited by itself with status 0 and sent every byte.
    const bool ok = r.pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == sizeof got;
    return ok ? got : r.row; // r.row stays marked crashed
}

// The horse is a zero-based table index in JSON but is printed from 1 in the text table.
void PrintRow(const Row& r, bool json) {
    const char* yes = "true";
    const char* no = "false";
    if (json) {
        std::printf("{\"level\":%d,\"seed\":%llu,\"horse\":%d,\"crashed\":%s,\"finished\":%s,\"rank\":%d,"
                    "\"horses\":%d,"
                    "\"time\":%d,\"tasks\":[%s,%s,%s],\"coins\":%d,\"jumps\":%d,\"perfect\":%d,\"hits\":%d,"
                    "\"gap\":%.2f,\"lead\":%.2f,\"x_real_time\":%.0f}\n",
                    r.level, static_cast<unsigned long long>(r.seed), r.horse, r.crashed ? yes : no,
                    r.finished ? yes : no, r.rank, r.horses, r.time, r.task[0] ? yes : no,
                    r.task[1] ? yes : no, r.task[2] ? yes : no, r.coins, r.jumps, r.perfect, r.hits, r.gap,
                    r.lead, r.speed);
        return;
    }
    std::printf("%5d %4llu %5d %-8s %2d/%d %5d   %c%c%c %5d %5d %7d %4d %6.1f %6.1f %7.0f\n", r.level,
                static_cast<unsigned long long>(r.seed), r.horse + 1,
                r.crashed ? "CRASHED" : (r.finished ? "yes" : "NO"), r.rank, r.horses, r.time,
                r.task[0] ? '*' : '.', r.task[1] ? '*' : '.', r.task[2] ? '*' : '.', r.coins, r.jumps,
                r.perfect, r.hits, r.gap, r.lead, r.speed);
}

// races divides the stars, while rivalled, the races with at least two horses, divides the lead
// figures. ranks is indexed by the rank itself.
struct ChapterTally {
    int races = 0, stars = 0, rivalled = 0, firstOver = 0;
    float lead = 0.0f, leadPercent = 0.0f;
    std::array<int, kMaxRank + 1> ranks{};
};

void PrintSummary(const std::vector<Row>& rows, bool json) {
    std::vector<ChapterTally> chapters(LevelInformation::LEVEL_COUNT / kLevelsPerChapter);
    int finished = 0, crashed = 0, met = 0;
    for (const Row& r : rows) {
        ChapterTally& t = chapters[static_cast<size_t>((r.level - 1) / kLevelsPerChapter)];
        finished += r.finished;
        crashed += r.crashed;
        ++t.races;
        for (bool task : r.task) {
            met += task;
            t.stars += task;
        }
        // Rows without a rank, crashed ones among them, fall into slot 0, which is not printed;
        // ranks above 7 count as 7.
        t.ranks[static_cast<size_t>(std::clamp(r.rank, 0, kMaxRank))]++;
        // A crashed row has 0 horses and leaves here too, so its zero lead does not pull down the
        // means.
        if (r.horses < 2) continue;
        ++t.rivalled;
        t.firstOver += r.lead > 0.0f;
        t.lead += r.lead;
        // The share is taken per race and averaged later: 3 seconds ahead in a 60-second race adds
        // 5.
        t.leadPercent += r.time > 0 ? 100.0f * r.lead / static_cast<float>(r.time) : 0.0f;
    }
    const int n = static_cast<int>(rows.size());
    // The slowest race that ran: the figure the headless speed budget is held against.
    const auto ran = [](const Row& r) { return r.finished && r.speed > 0.0f; };
    // The default Row fails ran, so the first race that ran replaces it; if none did, level 0 is
    // printed.
    Row slowest;
    for (const Row& r : rows)
        if (ran(r) && (!ran(slowest) || r.speed < slowest.speed)) slowest = r;
    if (json)
        std::printf("{\"summary\":{\"races\":%d,\"finished\":%d,\"crashed\":%d,\"tasks_met\":%d,\"tasks\":%d,"
                    "\"slowest\":{\"level\":%d,\"seed\":%llu,\"x_real_time\":%.0f},\"chapters\":[",
                    n, finished, crashed, met, 3 * n, slowest.level,
                    static_cast<unsigned long long>(slowest.seed), slowest.speed);
    else
        std::printf("\nraces %d, finished %d, crashed %d, star tasks met %d of %d\n"
                    "slowest race: level %d, seed %llu, %.0fx real time on its own CPU time\n"
                    "chapter  stars/race  first over the line  lead(s)  lead(%%)  ranks 1..7\n",
                    n, finished, crashed, met, 3 * n, slowest.level,
                    static_cast<unsigned long long>(slowest.seed), slowest.speed);
    for (size_t c = 0; c < chapters.size(); ++c) {
        const ChapterTally& t = chapters[c];
        // The floor of 1 avoids a division by zero for a chapter without races.
        const float stars = static_cast<float>(t.stars) / static_cast<float>(std::max(1, t.races));
        const float rivalled = static_cast<float>(std::max(1, t.rivalled));
        const float lead = t.lead / rivalled, percent = t.leadPercent / rivalled;
        const auto& rk = t.ranks;
        if (json)
            std::printf("%s{\"chapter\":%zu,\"stars_per_race\":%.2f,\"first_over_line\":%d,\"rivalled\":%d,"
                        "\"mean_lead\":%.2f,\"lead_percent\":%.2f,\"ranks\":[%d,%d,%d,%d,%d,%d,%d]}",
                        c ? "," : "", c + 1, stars, t.firstOver, t.rivalled, lead, percent, rk[1], rk[2],
                        rk[3], rk[4], rk[5], rk[6], rk[7]);
        else
            std::printf("%7zu  %10.2f  %13d of %2d  %7.1f  %7.1f  %d %d %d %d %d %d %d\n", c + 1, stars,
                        t.firstOver, t.rivalled, lead, percent, rk[1], rk[2], rk[3], rk[4], rk[5], rk[6],
                        rk[7]);
    }
    if (json) std::printf("]}}\n");
}

// One race per core this process may run on, so that `taskset -c 0-3` keeps the report to four.
size_t Workers() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // At least 1, because with 0 workers the loop in RunContentReport would take the front of an
    // empty list.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<size_t>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

int RunContentReport(const ContentReportOptions& o) {
    std::vector<std::pair<int, uint64_t>> jobs;
    // Seeds 1 to 2 give the jobs (1,1), (1,2), (2,1) and so on. A first seed above the last gives
    // no jobs and exit code 0.
    for (int level = 1; level <= LevelInformation::LEVEL_COUNT; ++level)
        for (uint64_t s = o.firstSeed; s <= o.lastSeed; ++s)
            jobs.emplace_back(level, s);
    const size_t workers = Workers();
    // fork copies unwritten stdout text into each child, whose own flush would then print it
    // again.
    std::fflush(stdout);
    std::vector<Row> rows;
    std::vector<Running> running;
    size_t next = 0;
    // Rows come back in job order: the oldest race is always collected first.
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < workers) {
            running.push_back(Launch(jobs[next].first, jobs[next].second));
            ++next;
        }
        rows.push_back(Collect(running.front()));
        running.erase(running.begin());
    }
    if (!o.json)
        std::printf(
            "level seed horse finished rank  time tasks coins jumps perfect hits gap(s) lead(s) x-real\n");
    for (const Row& r : rows)
        PrintRow(r, o.json);
    PrintSummary(rows, o.json);
    const bool bad =
        std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.crashed || !r.finished; });
    return bad ? 1 : 0;
}
