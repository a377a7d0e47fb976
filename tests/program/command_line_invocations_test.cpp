// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a script meets it: whole invocations, with the exit
// code, what is said on standard error and the files left afterwards. The
// sheet itself is drawn by the Qt program (tests/app); here a stand-in
// writes what the sheet was asked for, into a folder of the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "program/command_line/command_line_run.h"
#include "tests/places/fake_gazetteer.h"
#include "tests/places/fake_zones.h"

namespace horolux {
namespace {

namespace fs = std::filesystem;
using places::Place;

// Runs whole command lines through RunCommandLine and checks the exit code, the text sent to each
// stream and the folder's contents. The fixture turns "@/" into its own temporary folder, builds a
// new StandInSystem for each run and lets a test adjust it just before the run starts.
// RunCommandLine then calls back into that object for its sources, its messages and its sheets.
// What was said or written is read from system_ after the run, so Run has to come before any look
// at it. The places below are the whole gazetteer, and expected texts depend on their names, zones
// and populations.
const Place Paris{"Paris",  "Île-de-France", "France", "Europe/Paris",
                  48.85341, 2.3488,          2138551,  ""};
// Far enough north to have no sunrise on 21 December, which makes it the place whose day sheet is
// refused while its year sheet is still drawn.
const Place Murmansk{"Murmansk", "Murmansk", "Russia", "Europe/Moscow",
                     68.97917,   33.09251,   307257,   ""};
// Shares its name with the Illinois entry but has more people, 166810 against 116250, so a bare
// "Springfield" is expected to choose this one and to say so.
const Place SpringfieldMo{"Springfield", "Missouri", "United States", "America/Chicago",
                          37.21533,      -93.29824,  166810,          ""};
const Place SpringfieldIl{"Springfield", "Illinois", "United States", "America/Chicago",
                          39.80172,      -89.64371,  116250,          ""};

// The system a run sees: a folder to write in, standard output and error
// kept, and a sheet that is one line saying what it was asked to be.
class StandInSystem final : public CommandLineSystem {
public:
    // The gazetteer and zones are kept by pointer, so both must outlive this object. The fixture
    // owns them and declares them before system_, which means system_ is destroyed first.
    explicit StandInSystem(const places::Gazetteer& gazetteer, const places::FakeZones& zones) {
        sources_.gazetteer = &gazetteer;
        sources_.zones = &zones;
        // A fixed day keeps runs without --date from depending on the real clock.
        sources_.today = {2026, 12, 17};
        sources_.systemZoneName = "Europe/Paris";
        // The minutes run opposite to the sign in a zone's name: -60 is GMT+1. The flag is false
        // because Paris is on standard time in December.
        sources_.systemZoneNow = TimeZoneFacts{-60, false};
    }

    CommandLineSources Sources() override { return sources_; }

    // Uses the job alone and ignores the model, so no sun path is computed here. The line holds
    // latitude, zone, summer time and extension, for example "48.867 GMT+1 Yes .pdf", which is
    // enough to tell that the options reached the job.
    void WriteSheet(const SheetJob& job, const SundialModel&) override {
        const std::string sheet = job.inputs.latitude + " " + job.inputs.zone + " " +
                                  job.inputs.daylightSaving + " " +
                                  std::string(ExtensionOf(job.format)) + "\n";
        // The reserved name for standard output must be caught before the stream is opened, or a
        // file of that name would be made instead.
        if (job.path == StandardOutputName) {
            out += sheet;
            return;
        }
        // Opening this way empties an existing file, follows a symbolic link and waits on a pipe
        // that has no reader. Nothing here looks at what the path is, so a refusal to replace such
        // things has to come from the run before this call.
        std::ofstream file(job.path);
        // A stream that failed to open also fails the insertion, so this one condition covers both
        // cases.
        if (!(file << sheet))
            throw FileNotWrittenError(FileNotWrittenMessage(job.path, "it cannot be made"));
    }

    // The text is kept even when the write is reported as failed. A test sets outputWorks to false
    // to act out a full device without needing one.
    bool WriteOut(std::string_view text) override {
        out += text;
        return outputWorks;
    }

    // Adds the line end itself, so expected error texts finish with "\n" and two messages would
    // show up as two lines.
    void Say(std::string_view line) override { err.append(line).append("\n"); }

    std::string out, err;
    bool outputWorks = true;

private:
    CommandLineSources sources_;
};

// Gives each test an empty folder, a small gazetteer and zones with known rules. A test calls Run,
// then inspects system_, Files and Read.
class CommandLineInvocationTest : public ::testing::Test {
protected:
    CommandLineInvocationTest() : gazetteer_({Paris, Murmansk, SpringfieldMo, SpringfieldIl}) {
        // Offsets are seconds east of Greenwich in standard time: 3600 is GMT+1 and -6 * 3600 is
        // GMT-6. Moscow is fixed, with no summer time.
        zones_.AddWithSummerTime("Europe/Paris", 3600);
        zones_.AddWithSummerTime("America/Chicago", -6 * 3600);
        zones_.AddFixed("Europe/Moscow", 3 * 3600);
        // The test's line number keeps apart tests of this file that run at once in separate
        // processes, where the object's address alone could be the same. The address is added for
        // fixtures within one process.
        folder_ = fs::temp_directory_path() /
                  ("horolux-invocations-" +
                   std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()) +
                   "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // A run that was killed may have left a folder of the same name, and its files would then
        // appear in Files.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~CommandLineInvocationTest() override { fs::remove_all(folder_); }

    // Runs the arguments, "@/" standing for the test's folder.
    int Run(std::vector<std::string> arguments) {
        // Only an argument that begins with "@/" is changed, so "@/x.pdf" becomes a path in the
        // folder while "--output=@/x.pdf" would stay as it is. A bare "@/" becomes the folder with
        // a separator at its end.
        for (std::string& argument : arguments)
            if (argument.rfind("@/", 0) == 0)
                argument = (folder_ / argument.substr(2)).string();
        // A new system for each run, so out and err hold the last run's text only. References
        // taken from the previous system_ are no longer valid after this line.
        system_ = std::make_unique<StandInSystem>(gazetteer_, zones_);
        // Has to follow the construction, which would otherwise reset the change, and come before
        // the run that should feel it. The setting stays in force for later runs of the same test.
        configure_(*system_);
        return RunCommandLine(arguments, "9.9", *system_);
    }

    // The folder's entries, folders with a "/" after their name.
    std::set<std::string> Files() const {
        // A set, because a directory iterator promises no order. is_directory follows symbolic
        // links, so a link to a folder is excluded by name and gets no "/".
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string() +
                         (entry.is_directory() && !entry.is_symlink() ? "/" : ""));
        return names;
    }

    // A file that cannot be opened reads as an empty string, so comparing with expected text also
    // fails when the file is missing.
    std::string Read(const std::string& name) const {
        std::ifstream file(folder_ / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    places::FakeGazetteer gazetteer_;
    places::FakeZones zones_;
    fs::path folder_;
    std::unique_ptr<StandInSystem> system_;
    // Does nothing by default, so Run can call it without checking whether a test has set it.
    std::function<void(StandInSystem&)> configure_ = [](StandInSystem&) {};
};

// A complete request except for the output, which each case adds. With no --dst given, summer time
// follows from the date: the computer's zone is Europe/Paris, whose standard time is the GMT+1
// asked for, so the June day gives "Yes".
const std::vector<std::string> ParisDay = {"--latitude", "48.867",     "--longitude", "2.333",
                                           "--date",     "2006-06-21", "--zone",      "GMT+1"};

// The left side is taken by value, so ParisDay itself is never extended. The right side has to be
// spelled as a vector at the call, since a bare braced list cannot be an operand of +.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An empty string still counts as an argument, and so do options in Qt's own style such as
// "-platform". The decision depends on the number of arguments and not on their contents.
TEST(OpensTheWindow, OnlyWithoutAnyArgument) {
    EXPECT_TRUE(OpensTheWindow({}));
    for (const char* argument : {"-platform", "--platform", "x.pdf", "-session", "-", ""})
        EXPECT_FALSE(OpensTheWindow(std::vector<std::string>{argument})) << argument;
}

// What a script gets for each invocation: exit code, the one line said (or
// nothing) and the files afterwards.
TEST_F(CommandLineInvocationTest, EachInvocationEndsAsAScriptExpects) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string said; // the whole of standard error
        std::set<std::string> files;
    };
    // Far longer than a message should quote: the case that uses it expects 40 characters and then
    // an ellipsis.
    const std::string longName(5000, 'x');
    // In these cases 2 stands for a request that is refused and 1 for a folder that cannot be
    // written to. A refused place does not stop the others: Murmansk gives exit code 2, yet
    // Paris.pdf is there. The missing folder is reported once although two places were asked for.
    // A case with code 0 may still say a line, namely which Springfield was chosen, unless --quiet
    // is given.
    const Case cases[] = {
        // Anything but no argument is the command line's, refused when unknown.
        {{"-o", "@/x.pdf"},
         2,
         "Horolux: Unknown option '-o'. Options start with two dashes: --output.\n",
         {}},
        {{"x.pdf"},
         2,
         "Horolux: Unexpected argument 'x.pdf'; give the file to write with --output.\n",
         {}},
        {{"-latitude", "48", "-longitude", "2", "-output", "@/x.pdf"},
         2,
         "Horolux: Unknown option '-latitude'. Options start with two dashes: --latitude.\n",
         {}},
        {{"-V"},
         2,
         "Horolux: Unknown option '-V'. Options start with two dashes: --version.\n",
         {}},
        {{"-?"}, 2, "Horolux: Unknown option '-?'. Options start with two dashes: --help.\n", {}},
        {{"-d"},
         2,
         "Horolux: Unknown option '-d'. Options start with two dashes; see Horolux --help.\n",
         {}},
        {{"--help-all"}, 2, "Horolux: Unknown option '--help-all'; see Horolux --help.\n", {}},
        {{"--platform", "xcb"},
         2,
         "Horolux: Unknown option '--platform'; see Horolux --help.\n",
         {}},
        {{"--output"}, 2, "Horolux: --output needs a value: --output FILE.\n", {}},
        {{"--quiet=yes"}, 2, "Horolux: --quiet takes no value.\n", {}},
        {ParisDay + std::vector<std::string>{"--latitude", "49", "--output", "@/x.pdf"},
         2,
         "Horolux: --latitude is given twice ('48.867' and '49'); give it once.\n",
         {}},
        // Values in the command line's words.
        {ParisDay + std::vector<std::string>{"--zone", "UTC+1", "--output", "@/x.pdf"},
         2,
         "Horolux: --zone is given twice ('GMT+1' and 'UTC+1'); give it once.\n",
         {}},
        {{"--latitude", "48", "--longitude", "2", "--zone", "UTC+1", "--output", "@/x.pdf"},
         2,
         "Horolux: --zone must be GMT, GMT+1, GMT-5, GMT+5.5 … (see --list-zones), not 'UTC+1'\n",
         {}},
        {ParisDay + std::vector<std::string>{"--dst", "maybe", "--output", "@/x.pdf"},
         2,
         "Horolux: --dst must be yes or no, not 'maybe'\n",
         {}},
        {{"--latitude", "-91", "--longitude", "2", "--output", "@/x.pdf"},
         2,
         "Horolux: --latitude must be a number from -90 to 90, not '-91'\n",
         {}},
        {{"--latitude", "1e999", "--longitude", "2", "--output", "@/x.pdf"},
         2,
         "Horolux: --latitude must be a number from -90 to 90, not '1e999'\n",
         {}},
        {{"--latitude", ".", "--longitude", "2", "--output", "@/x.pdf"},
         2,
         "Horolux: --latitude must be a number from -90 to 90, not '.'\n",
         {}},
        {{"--latitude", "48.8670000000000000000000000000000000000001", "--longitude", "2",
          "--output", "@/x.pdf"},
         2,
         "Horolux: --latitude has more figures than the sheet's validity line has room for: give "
         "at most 12 characters, not '48.8670000000000000000000000000000000000…'\n",
         {}},
        {{"--latitude", "48", "--longitude", "2", "--date", "2026-13-01", "--output", "@/x.pdf"},
         2,
         "Horolux: --date has no month 13: '2026-13-01'\n",
         {}},
        {{"--latitude", "48", "--longitude", "2", "--date", "2026-02-30", "--output", "@/x.pdf"},
         2,
         "Horolux: --date: Feb 2026 has 28 days.\n",
         {}},
        {ParisDay + std::vector<std::string>{"--output", "@/x.pdf", "--dpi", "150"},
         2,
         "Horolux: --dpi is for PNG files: PDF and SVG are drawn in vectors, laid out as for a "
         "300 dpi printer.\n",
         {}},
        // One line, whatever the name holds.
        {{"--place", "Par\nis\x1b[31m\x7f", "--output", "@/x.pdf"},
         2,
         "Horolux: No place found: 'Par\\nis\\x1b[31m\\x7f'\n",
         {}},
        {{"--place", longName, "--output", "@/x.pdf"},
         2,
         "Horolux: No place found: '" + std::string(40, 'x') + "…'\n",
         {}},
        // Which place a message is about.
        {{"--place", "Murmansk", "--place", "Paris", "--date", "2026-12-21", "--output-dir", "@/"},
         2,
         "Horolux: Murmansk: the sun does not rise there on 21 Dec 2026.\n",
         {"Paris.pdf"}},
        // The year sheet of a date in the polar night is the whole year's.
        {{"--place", "Murmansk", "--place", "Paris", "--date", "2026-12-21", "--sheet", "year",
          "--output-dir", "@/"},
         0,
         "",
         {"Murmansk.pdf", "Paris.pdf"}},
        {{"--place", "Paris", "--sheet", "week", "--output-dir", "@/"},
         2,
         "Horolux: --sheet must be day or year, not 'week'\n",
         {}},
        {{"--place", "Murmansk", "--place", "Paris", "--output-dir", "@/missing"},
         1,
         "Horolux: Cannot write into '@/missing': there is no such folder.\n",
         {}},
        // Done, quietly when asked.
        {ParisDay + std::vector<std::string>{"--output", "@/x.pdf"}, 0, "", {"x.pdf"}},
        {{"--place", "Springfield", "--output", "@/s.svg"},
         0,
         "Horolux: Springfield, Missouri, United States\n",
         {"s.svg"}},
        {{"--place", "Springfield", "--output", "@/s.svg", "--quiet"}, 0, "", {"s.svg"}},
        {ParisDay + std::vector<std::string>{"--output", "-", "--format", "svg"}, 0, "", {}},
    };
    for (const Case& c : cases) {
        // The expected text is copied because the cases are const, and then gets the same folder
        // path that Run puts into the arguments. Only the first "@/" is replaced, so a message
        // that names two paths would need more than this.
        std::string said = c.said;
        if (const auto at = said.find("@/"); at != std::string::npos)
            said.replace(at, 2, (folder_ / "").string());
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front() + " " + said);
        EXPECT_EQ(Run(c.arguments), c.exitCode);
        EXPECT_EQ(system_->err, said);
        EXPECT_EQ(Files(), c.files);
        // Files is compared as a whole, so what one case leaves, such as Paris.pdf, would fail the
        // next.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
}

TEST_F(CommandLineInvocationTest, StandardOutputTakesTheSheetHelpVersionAndZones) {
    // The name "-" has no extension to choose a format by, so --format is given as well.
    EXPECT_EQ(Run(ParisDay + std::vector<std::string>{"--output", "-", "--format", "png"}), 0);
    EXPECT_EQ(system_->out, "48.867 GMT+1 Yes .png\n");
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(system_->out, "Horolux 9.9\n");
    EXPECT_EQ(Run({"--list-zones"}), 0);
    // The line ends on both sides make this match whole lines, one zone to a line, with the
    // quarter-hour zone directly before GMT+6.
    EXPECT_NE(system_->out.find("\nGMT+5.75\nGMT+6\n"), std::string::npos) << system_->out;
    EXPECT_EQ(Run({"--help"}), 0);
    // Goes through the option table, so an option added there without a help line fails here. The
    // space after the name matters: without it "--output" would be found inside "--output-dir".
    for (const CommandLineOption& option : CommandLineOptions())
        EXPECT_NE(system_->out.find("  --" + std::string(option.name) + " "), std::string::npos)
            << option.name;
    // The option is refused as unknown, so the help must not offer it.
    EXPECT_EQ(system_->out.find("help-all"), std::string::npos);
    // A write to standard output that fails is exit 1 (>/dev/full).
    configure_ = [](StandInSystem& system) { system.outputWorks = false; };
    // Run applies configure_ to the new system first, so the version text meets a failing
    // WriteOut.
    EXPECT_EQ(Run({"--version"}), 1);
    EXPECT_EQ(system_->err, "Horolux: Cannot write to standard output: the write failed.\n");
}

#ifndef _WIN32
// Only a regular file, or a new name, is ever replaced: what a symbolic
// link points to, a pipe or a folder is left as it was.
TEST_F(CommandLineInvocationTest, OnlyARegularFileIsReplaced) {
    const fs::path target = folder_ / "target.pdf";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the runs begin.
    std::ofstream(target) << "kept\n";
    fs::create_symlink(target, folder_ / "link.pdf");
    // Without a refusal the run would hang here, not fail: opening a pipe for writing waits until
    // someone reads from it.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.pdf").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.pdf");
    for (const char* name : {"link.pdf", "pipe.pdf", "folder.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(ParisDay + std::vector<std::string>{"--output", "@/" + std::string(name)}),
                  1);
        // Checks the message up to "it is " and leaves the words for the kind of entry open, since
        // they differ between the three.
        EXPECT_NE(system_->err.find("Cannot write '" + (folder_ / name).string() + "': it is "),
                  std::string::npos)
            << system_->err;
        EXPECT_EQ(Files(),
                  (std::set<std::string>{"folder.pdf/", "link.pdf", "pipe.pdf", "target.pdf"}));
        // Writing to link.pdf would go through to this file, so its old text shows that the link
        // was not followed.
        EXPECT_EQ(Read("target.pdf"), "kept\n");
        EXPECT_TRUE(fs::is_symlink(folder_ / "link.pdf"));
        EXPECT_TRUE(fs::is_fifo(folder_ / "pipe.pdf"));
        EXPECT_TRUE(fs::is_empty(folder_ / "folder.pdf"));
    }
    // A regular file is replaced.
    EXPECT_EQ(Run(ParisDay + std::vector<std::string>{"--output", "@/target.pdf"}), 0);
    // The old "kept" line is gone, so the sheet replaced the contents and was not added to them.
    EXPECT_EQ(Read("target.pdf"), "48.867 GMT+1 Yes .pdf\n");
}
#endif

} // namespace
} // namespace horolux
