// The command line: every option, and clear errors for bad ones.
#include "engine/app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace eng;

// The first call gives every option that a screenshot run accepts here a value unlike its default,
// so a field that was never written shows up. ASSERT_TRUE stops the test on a refused command
// line, because the fields checked after it would mean nothing then.
TEST(CommandLine, OptionsParse) {
    ParseResult r =
        ParseCommandLine({"--screenshot", "out.png", "--frames", "90", "--windowed", "1024x600", "--gles",
                          "--data-dir", "/tmp/x", "--seed", "42", "--scene", "Showcase"});
    ASSERT_TRUE(r.ok()) << r.error;
    const AppOptions& o = r.options;
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.gles);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "Showcase");

    // An empty argument list gives the defaults. The frame count starts at -1, which stays apart
    // from 0 because 0 is a legal value for --frames, and the seed is an empty optional, so any
    // number can be a real seed.
    AppOptions d = ParseCommandLine(std::vector<std::string>{}).options;
    EXPECT_EQ(d.width, 800);
    EXPECT_EQ(d.height, 480);
    EXPECT_EQ(d.frames, -1);
    EXPECT_FALSE(d.seed.has_value());
    // Headless together with fullscreen is an error in the table of bad options. Only the help
    // flag is read here, so this line checks that -h is noticed even in such a mix and says
    // nothing about ok().
    EXPECT_TRUE(ParseCommandLine({"--headless", "--fullscreen", "-h"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--fullscreen"}).options.fullscreen);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each row pairs arguments with a piece of text that the error must contain. The large numbers
    // sit just past a type's range: 2147483648 is one more than a 32-bit int holds, and 4294967297
    // is 2^32 + 1, which would turn into 1 if it were narrowed before the range check.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--windowed", "800"}, "--windowed"},
        {{"--windowed", "0x480"}, "--windowed"},
        {{"--windowed", "100000x480"}, "--windowed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--headless", "--screenshot", "a.png"}, "--headless"},
        // Numbers that do not fit, or are not written plainly.
        {{"--frames", "2147483648"}, "--frames"},
        {{"--frames", "4294967297"}, "--frames"},
        {{"--frames", "+5"}, "--frames"},
        {{"--frames", " 5"}, "--frames"},
        {{"--frames", "5 "}, "--frames"},
        {{"--seed", "+1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--windowed", "+800x480"}, "--windowed"},
        // Options the chosen run would not use.
        {{"--headless", "--fullscreen"}, "--fullscreen does nothing in a headless run"},
        {{"--headless", "--windowed", "640x480"}, "--windowed does nothing in a headless run"},
        {{"--gles", "--headless"}, "--gles does nothing in a headless run"},
        {{"--screenshot", "a.png", "--fullscreen"}, "--fullscreen does nothing in a screenshot"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args);
        // The first argument labels a failure, so a row needs at least one argument.
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLine, NumbersAtTheirLimitsAreTaken) {
    // The largest int and the largest unsigned 64-bit value must pass, each one below a number
    // that the table of bad options refuses. Together they pin the limit from both sides.
    EXPECT_EQ(ParseCommandLine({"--headless", "--frames", "2147483647"}).options.frames, 2147483647);
    EXPECT_EQ(ParseCommandLine({"--headless", "--frames", "0"}).options.frames, 0);
    EXPECT_EQ(ParseCommandLine({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
    long long n = 0;
    EXPECT_TRUE(ParseWholeNumber("-3", -5, 5, n));
    EXPECT_EQ(n, -3);
    EXPECT_FALSE(ParseWholeNumber("6", -5, 5, n));
    EXPECT_FALSE(ParseWholeNumber("", -5, 5, n));
    // Two refused calls came before this, one out of range and one empty. The value is still the
    // -3 from the successful call, so callers can preload a default and keep it on failure.
    EXPECT_EQ(n, -3) << "a refused number leaves the old value";
}

TEST(CommandLine, EachOptionWorksInTheRunsThatUseIt) {
    const std::vector<std::vector<std::string>> good = {
        {"--fullscreen", "--gles", "--frames", "5", "--seed", "1", "--scene", "S", "--data-dir", "d"},
        {"--screenshot", "a.png", "--windowed", "320x200", "--gles", "--frames", "1", "--data-dir", "d"},
        {"--headless", "--frames", "1", "--seed", "2", "--scene", "S", "--data-dir", "d"},
    };
    // The arguments are parsed a second time only to build the failure message.
    for (const auto& args : good)
        EXPECT_TRUE(ParseCommandLine(args).ok()) << ParseCommandLine(args).error;
    // The mode follows from the other options: --headless or --screenshot selects its run, and
    // with neither the program opens a window.
    EXPECT_EQ(ParseCommandLine({"--headless", "--scene", "S"}).options.Mode(), RunMode::Headless);
    EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).options.Mode(), RunMode::Screenshot);
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{}).options.Mode(), RunMode::Window);
}

// The help lists every option the parser takes, and nothing it does not: the options are the words
// in the first column of the lines that start with one.
TEST(CommandLine, HelpListsExactlyTheOptionsThatExist) {
    std::istringstream help(CommandLineHelp());
    std::set<std::string> listed;
    for (std::string line; std::getline(help, line);) {
        if (line.rfind("  -", 0) != 0) continue;
        // The search for a double space runs backwards from index 30, so the cut falls in the
        // padding before the description. A line whose only double space is its indent gives an
        // empty column, and its option then counts as missing.
        std::istringstream column(line.substr(0, line.rfind("  ", 30)));
        for (std::string word; column >> word;)
            if (word[0] == '-') listed.insert(word.back() == ',' ? word.substr(0, word.size() - 1) : word);
    }
    const auto known = KnownOptions();
    // Comparing whole sets catches both an undocumented option and a documented one that does not
    // exist. Repeated entries collapse in a set and go unnoticed.
    EXPECT_EQ(listed, std::set<std::string>(known.begin(), known.end())) << CommandLineHelp();
}
