// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimeZone>
#include <vector>

#include "dial/paper.h"

#ifdef _WIN32
#include "program/window/windows_system.h"
#endif

namespace horolux {
namespace {

constexpr int DefaultResolution = 96;

// Kept in a function so that it is built on first use; the reference lets SetTodayForTesting()
// replace the very object Today() calls.
std::function<QDate()>& TodayOverride() {
    static std::function<QDate()> today;
    return today;
}

std::function<std::optional<TimeZoneFacts>()>& TimeZoneOverride() {
    static std::function<std::optional<TimeZoneFacts>()> zone;
    return zone;
}

// Null without an application object, or with a plain QCoreApplication that has no screens; the
// resolution queries then fall back to DefaultResolution.
QScreen* Screen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

} // namespace

int ScreenHorizontalResolution() {
#ifdef _WIN32
    return windows::ScreenHorizontalResolution();
#else
    const QScreen* screen = Screen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : DefaultResolution;
#endif
}

PaperKind LocalePaper() {
#ifdef _WIN32
    return windows::LocalePaper();
#else
    // QLocale keeps the British imperial system as a separate value, so it gets A4 like the metric
    // one.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PaperKind::Letter
                                                                              : PaperKind::A4;
#endif
}

// Asks Qt on Windows too, unlike the horizontal resolution.
int ScreenVerticalResolution() {
    const QScreen* screen = Screen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DefaultResolution;
}

std::optional<TimeZoneFacts> TimeZoneFactsOn(const QTimeZone& zone, const QDateTime& moment) {
    if (!zone.isValid() || !moment.isValid())
        return std::nullopt;
    // The year is the zone's own: 23:30 UTC on 31 December already belongs to the next year at
    // UTC+1.
    const int year = moment.toTimeZone(zone).date().year();
    const QDateTime yearStart(QDate(year, 1, 1), QTime(0, 0), zone);
    const QDateTime yearEnd(QDate(year + 1, 1, 1), QTime(0, 0), zone);
    // Offsets are seconds east of UTC. New York gives -18000 in January and -14400 in July: the
    // smaller is the base, a bias of 300 minutes, and a July moment is in daylight time.
    std::vector<int> yearOffsets{
        zone.offsetFromUtc(yearStart),
        zone.offsetFromUtc(QDateTime(QDate(year, 7, 1), QTime(0, 0), zone))};
    // Empty where the zone's backend knows no transitions; the two dates
    // above still see a summer and a winter in either hemisphere.
    for (const QTimeZone::OffsetData& transition : zone.transitions(yearStart, yearEnd))
        yearOffsets.push_back(transition.offsetFromUtc);
    return ZoneFactsFromOffsets(yearOffsets, zone.offsetFromUtc(moment));
}

std::optional<TimeZoneFacts> SystemTimeZone() {
    // Asked before the platform split, so a pinned zone also replaces the Windows query; its
    // nullopt passes through as a failed query.
    if (const auto& zone = TimeZoneOverride())
        return zone();
#ifdef _WIN32
    return windows::QueryTimeZone();
#else
    return TimeZoneFactsOn(QTimeZone::systemTimeZone(), QDateTime::currentDateTimeUtc());
#endif
}

QDate Today() {
    if (const auto& today = TodayOverride())
        return today();
    return QDate::currentDate();
}

// Shared by the whole process without a lock, and kept until the next call.
void SetTodayForTesting(std::function<QDate()> today) {
    TodayOverride() = std::move(today);
}

void SetTimeZoneForTesting(std::function<std::optional<TimeZoneFacts>()> zone) {
    TimeZoneOverride() = std::move(zone);
}

} // namespace horolux
