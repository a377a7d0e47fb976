// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The robustness tests run as the windows' tests do: one QApplication on the
// offscreen platform (unless a platform is chosen outside), the error reports
// recorded by the fixture. Some of them are started one case at a time with
// --gtest_filter; a filter that selects nothing is a mistake, not a pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!::testing::GTEST_FLAG(list_tests) &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fputs("no test matches the filter\n", stderr);
        return 1;
    }
    return result;
}
