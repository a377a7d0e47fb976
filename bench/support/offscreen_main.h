// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the Qt benchmarks: on Qt's offscreen platform unless another is
// asked for, with the application object the benchmark needs (QGuiApplication
// for drawing only, QApplication for windows), then Google Benchmark.
#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace horolux::bench {

template <typename Application> int RunBenchmarksOffscreen(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace horolux::bench
