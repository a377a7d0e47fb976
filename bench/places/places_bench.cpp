// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a place, offscreen.
//
// FirstQueryCold: a new process's first search, the embedded places table
// read and its names folded included. Each iteration forks a child that has not
// touched the gazetteer; the child times its first query and reports back.
//
// KeystrokeQueryAndList: one more letter typed in the dialog: the query and
// the list rebuilt (the debounce skipped). KeystrokeQuery: the query alone.
//
// PlaceTableRead, PlaceTableKeystrokeQuery: the same table read from its
// file (places/make_place_table.py), as Horolux.exe reads its resource.
//
// GazetteerMemory: what loading the gazetteer adds to a fresh process, as
// resident memory and as heap in use (mallinfo2), in MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <chrono>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/support/offscreen_main.h"
#include "places/embedded_place_table.h"
#include "places/place_search.h"
#include "places/place_table.h"
#include "qt/find_place_dialog.h"
#include "qt/qt_zone_offsets.h"

namespace {

using namespace horolux;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Runs measure() in a child process and returns the doubles it reports.
template <std::size_t N, typename Measure> bool InChild(Measure measure, double (&values)[N]) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        double results[N] = {};
        measure(results);
        const ssize_t written = write(pipeEnds[1], results, sizeof results);
        _exit(written == ssize_t(sizeof results) ? 0 : 1);
    }
    close(pipeEnds[1]);
    const ssize_t got = child > 0 ? read(pipeEnds[0], values, sizeof values) : -1;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return got == ssize_t(sizeof values) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void FirstQueryCold(benchmark::State& state) {
    double cpuTotal = 0;
    for (auto _ : state) {
        double values[3] = {};
        const bool ok = InChild(
            [](double(&results)[3]) {
                const auto start = std::chrono::steady_clock::now();
                const double cpuStart = ProcessCpuSeconds();
                const places::EmbeddedGazetteer gazetteer;
                const places::PlaceSearchResult found = places::FindPlaces(gazetteer, "Paris", 100);
                results[0] =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                results[1] = ProcessCpuSeconds() - cpuStart;
                results[2] = double(found.places.size());
            },
            values);
        if (!ok || values[2] < 1) {
            state.SkipWithError("the child found no place");
            return;
        }
        state.SetIterationTime(values[0]);
        cpuTotal += values[1];
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1e3 / double(state.iterations()));
}
BENCHMARK(FirstQueryCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void GazetteerMemory(benchmark::State& state) {
    double values[2] = {};
    for (auto _ : state) {
        const bool ok = InChild(
            [](double(&results)[2]) {
                const double rssBefore = ResidentBytes();
                const std::size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
                const places::EmbeddedGazetteer gazetteer;
                benchmark::DoNotOptimize(places::FindPlaces(gazetteer, "Paris", 100));
                results[0] = ResidentBytes() - rssBefore;
                results[1] = double(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore);
            },
            values);
        if (!ok) {
            state.SkipWithError("the child failed");
            return;
        }
    }
    state.counters["rss_MB"] = values[0] / 1e6;
    state.counters["heap_MB"] = values[1] / 1e6;
}
BENCHMARK(GazetteerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a user types, one letter at a time, again and again.
const char* const Typing[] = {"S",        "Sa",  "San",  "San ",  "San F", "San Fr", "San Fra",
                              "San Fran", "P",   "Pa",   "Par",   "Pari",  "Paris",  "T",
                              "Tr",       "Tro", "Trom", "Troms", "Tromso"};

const places::EmbeddedGazetteer& WarmGazetteer() {
    static const places::EmbeddedGazetteer gazetteer;
    benchmark::DoNotOptimize(gazetteer.Match("Paris")); // the table read
    return gazetteer;
}

void KeystrokeQuery(benchmark::State& state) {
    const places::EmbeddedGazetteer& gazetteer = WarmGazetteer();
    std::size_t next = 0;
    for (auto _ : state) {
        const char* text = Typing[next++ % std::size(Typing)];
        benchmark::DoNotOptimize(places::FindPlaces(gazetteer, text, FindPlaceDialog::ShownPlaces));
    }
}
BENCHMARK(KeystrokeQuery)->Unit(benchmark::kMillisecond);

void KeystrokeQueryAndList(benchmark::State& state) {
    const QtZoneOffsets zones;
    FindPlaceDialog dialog(WarmGazetteer(), zones, places::CivilDate{2026, 6, 21}, '.');
    dialog.show();
    QCoreApplication::processEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        dialog.SearchField()->setText(QString::fromUtf8(Typing[next++ % std::size(Typing)]));
        dialog.SearchNow();
        // The list as the user sees it: laid out and painted.
        dialog.Results()->viewport()->repaint();
    }
    state.counters["rows"] = dialog.Results()->topLevelItemCount();
}
BENCHMARK(KeystrokeQueryAndList)->Unit(benchmark::kMillisecond);

// The table as Horolux.exe reads it, on this machine: read from its bytes,
// and a keystroke's query.
std::string PlaceTableBytes() {
    std::ifstream file(HOROLUX_PLACE_TABLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void PlaceTableRead(benchmark::State& state) {
    const std::string bytes = PlaceTableBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(places::ReadPlaceTable(bytes));
    state.counters["table_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(PlaceTableRead)->Unit(benchmark::kMillisecond);

void PlaceTableKeystrokeQuery(benchmark::State& state) {
    const places::PlaceTable table = places::ReadPlaceTable(PlaceTableBytes());
    std::size_t next = 0;
    for (auto _ : state) {
        const char* text = Typing[next++ % std::size(Typing)];
        benchmark::DoNotOptimize(
            places::FindPlaces(table.places, text, FindPlaceDialog::ShownPlaces));
    }
}
BENCHMARK(PlaceTableKeystrokeQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return horolux::bench::RunBenchmarksOffscreen<QApplication>(argc, argv);
}
