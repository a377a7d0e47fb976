// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window sizes the preview is put through when its memory is watched,
// shared by the stress test (heap in use) and the memory probe (peak
// resident size, which depends on the machine's load and so is no test's).
#pragma once

#include <QSize>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace horolux::testing {

// One round of window sizes from 1 x 1 to 4000 x 3000. The extremes come
// first; between them and the designed size, which ends the round, sizes
// spread evenly in each direction, one in four evenly on a log scale, so that
// windows too small to hold any image come up often too.
inline std::vector<QSize> RoundOfPreviewSizes(int count) {
    std::mt19937 engine(20060621);
    auto draw = [&](int maximum) {
        double value = std::uniform_real_distribution<double>(1.0, maximum)(engine);
        if (std::uniform_int_distribution<int>(0, 3)(engine) == 0)
            value =
                std::exp(std::uniform_real_distribution<double>(0.0, std::log(maximum))(engine));
        return std::clamp(static_cast<int>(std::lround(value)), 1, maximum);
    };
    std::vector<QSize> sizes = {{1, 1}, {4000, 3000}, {3999, 2999}, {4000, 1}, {1, 3000}};
    while (static_cast<int>(sizes.size()) < count - 1) {
        const QSize size(draw(4000), draw(3000));
        if (size != sizes.back())
            sizes.push_back(size);
    }
    sizes.emplace_back(702, 577);
    return sizes;
}

} // namespace horolux::testing
