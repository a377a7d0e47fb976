// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole Horolux process on its command line, start to exit, as a script
// runs it: a sheet for a place by name into a PDF and into an SVG, and a
// hundred places into a folder. Wall-clock time; the process is started with
// no display.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
std::vector<char*> EnvironmentWithoutDisplay() {
    std::vector<char*> kept;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("QT_QPA_PLATFORM="))
            continue;
        kept.push_back(*variable);
    }
    kept.push_back(nullptr);
    return kept;
}

// Runs Horolux with the arguments; its exit code (-1 when it did not end).
int RunHorolux(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{HOROLUX_EXECUTABLE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> environment = EnvironmentWithoutDisplay();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::filesystem::path Scratch() {
    auto folder = std::filesystem::temp_directory_path() / "horolux-command-line-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

void TimeRun(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        if (RunHorolux(arguments) != 0) {
            state.SkipWithError("Horolux did not end with exit code 0");
            break;
        }
    }
}

void PlaceToPdf(benchmark::State& state) {
    TimeRun(state, {"--place", "Paris", "--date", "2006-06-21", "--output",
                    (Scratch() / "paris.pdf").string()});
}
BENCHMARK(PlaceToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void PlaceToSvg(benchmark::State& state) {
    TimeRun(state, {"--place", "Paris", "--date", "2006-06-21", "--output",
                    (Scratch() / "paris.svg").string()});
}
BENCHMARK(PlaceToSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// A hundred big cities of every continent, each found by name.
const char* const Cities[] = {
    "Tokyo",
    "Delhi",
    "Shanghai",
    "Sao Paulo",
    "Mexico City",
    "Cairo",
    "Mumbai",
    "Beijing",
    "Dhaka",
    "Osaka",
    "New York",
    "Karachi",
    "Buenos Aires",
    "Chongqing",
    "Istanbul",
    "Kolkata",
    "Manila",
    "Lagos",
    "Rio de Janeiro",
    "Tianjin",
    "Kinshasa",
    "Guangzhou",
    "Los Angeles",
    "Moscow",
    "Shenzhen",
    "Lahore",
    "Bengaluru",
    "Paris",
    "Bogota",
    "Jakarta",
    "Chennai",
    "Lima",
    "Bangkok",
    "Seoul",
    "Nagoya",
    "Hyderabad",
    "London",
    "Tehran",
    "Chicago",
    "Chengdu",
    "Nanjing",
    "Wuhan",
    "Ho Chi Minh City",
    "Luanda",
    "Ahmedabad",
    "Kuala Lumpur",
    "Hong Kong",
    "Hangzhou",
    "Riyadh",
    "Baghdad",
    "Santiago",
    "Surat",
    "Madrid",
    "Pune",
    "Houston",
    "Dallas",
    "Toronto",
    "Dar es Salaam",
    "Miami",
    "Belo Horizonte",
    "Hanoi",
    "Philadelphia",
    "Atlanta",
    "Fukuoka",
    "Khartoum",
    "Barcelona",
    "Johannesburg",
    "Saint Petersburg",
    "Qingdao",
    "Dalian",
    "Washington",
    "Yangon",
    "Alexandria",
    "Jinan",
    "Guadalajara",
    "Sydney",
    "Melbourne",
    "Berlin",
    "Rome",
    "Nairobi",
    "Addis Ababa",
    "Casablanca",
    "Accra",
    "Abidjan",
    "Algiers",
    "Kabul",
    "Tashkent",
    "Ankara",
    "Athens",
    "Lisbon",
    "Vienna",
    "Warsaw",
    "Budapest",
    "Stockholm",
    "Oslo",
    "Helsinki",
    "Reykjavik",
    "Auckland",
    "Wellington",
    "Anchorage",
};

void HundredPlacesIntoAFolder(benchmark::State& state) {
    const auto folder = Scratch() / "hundred";
    std::filesystem::create_directories(folder);
    std::vector<std::string> arguments{"--date", "2006-06-21", "--output-dir", folder.string()};
    for (const char* city : Cities) {
        arguments.emplace_back("--place");
        arguments.emplace_back(city);
    }
    TimeRun(state, arguments);
    state.counters["places"] = static_cast<double>(std::size(Cities));
}
BENCHMARK(HundredPlacesIntoAFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
