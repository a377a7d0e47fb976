// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_zone_offsets.h"

#include <QDateTime>
#include <QTimeZone>

namespace horolux {
namespace {

// Looks up a time zone's offsets from UTC, in seconds, in Qt's zone data: those a zone uses during
// a year, or the one in force at noon on a date. Both lookups turn the id into a QTimeZone here
// first, and give an empty result when the zone or the date is invalid.
QTimeZone Zone(const std::string& zone) {
    // An empty id would be taken for no zone at all; ids are plain ASCII.
    return zone.empty() ? QTimeZone() : QTimeZone(QByteArray::fromStdString(zone));
}

} // namespace

std::vector<int> QtZoneOffsets::OffsetsInYear(const std::string& zone, int year) const {
    const QTimeZone timeZone = Zone(zone);
    const QDate first(year, 1, 1);
    if (!timeZone.isValid() || !first.isValid())
        return {};
    const QDateTime start(first, QTime(0, 0), Qt::UTC);
    const QDateTime end(first.addYears(1), QTime(0, 0), Qt::UTC);
    // A zone without transitions in the year would add nothing below, so the offsets of January
    // and July go in first. The list may hold duplicates.
    std::vector<int> offsets{
        timeZone.offsetFromUtc(start),
        timeZone.offsetFromUtc(QDateTime(QDate(year, 7, 1), QTime(0, 0), Qt::UTC))};
    for (const QTimeZone::OffsetData& transition : timeZone.transitions(start, end))
        offsets.push_back(transition.offsetFromUtc);
    return offsets;
}

std::optional<int> QtZoneOffsets::OffsetAtLocalNoon(const std::string& zone,
                                                    const places::CivilDate& date) const {
    const QTimeZone timeZone = Zone(zone);
    const QDateTime noon(QDate(date.year, date.month, date.day), QTime(12, 0), timeZone);
    if (!timeZone.isValid() || !noon.isValid())
        return std::nullopt;
    return noon.offsetFromUtc();
}

} // namespace horolux
