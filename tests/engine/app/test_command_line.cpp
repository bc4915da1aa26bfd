// The command line: every option, and clear errors for bad ones.
#include "engine/app/CommandLine.hpp"

#include <gtest/gtest.h>

using namespace eng;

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

    AppOptions d = ParseCommandLine(std::vector<std::string>{}).options;
    EXPECT_EQ(d.width, 800);
    EXPECT_EQ(d.height, 480);
    EXPECT_EQ(d.frames, -1);
    EXPECT_FALSE(d.seed.has_value());
    EXPECT_TRUE(ParseCommandLine({"--headless", "--fullscreen", "-h"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--fullscreen"}).options.fullscreen);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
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
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
    EXPECT_NE(std::string(CommandLineHelp()).find("--screenshot"), std::string::npos);
}
