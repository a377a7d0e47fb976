#include "platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>

#ifdef _WIN32
#include "win32/platform_win32.h"
#endif

namespace horolux {
namespace {

constexpr int DefaultResolution = 96;

std::function<QDate()>& TodayOverride() {
    static std::function<QDate()> today;
    return today;
}

std::function<std::optional<TimeZoneFacts>()>& TimeZoneOverride() {
    static std::function<std::optional<TimeZoneFacts>()> zone;
    return zone;
}

QScreen* Screen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

} // namespace

int ScreenHorizontalResolution() {
#ifdef _WIN32
    return win32::ScreenHorizontalResolution();
#else
    const QScreen* screen = Screen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : DefaultResolution;
#endif
}

int ScreenVerticalResolution() {
    const QScreen* screen = Screen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DefaultResolution;
}

std::optional<TimeZoneFacts> TimeZoneFactsAt(const QTimeZone& zone, const QDateTime& moment) {
    if (!zone.isValid() || !moment.isValid())
        return std::nullopt;
    const int standardSeconds = zone.standardTimeOffset(moment);
    if (standardSeconds % 60 != 0)
        return std::nullopt;
    return TimeZoneFacts{-standardSeconds / 60, zone.isDaylightTime(moment)};
}

std::optional<TimeZoneFacts> SystemTimeZone() {
    if (const auto& zone = TimeZoneOverride())
        return zone();
#ifdef _WIN32
    return win32::QueryTimeZone();
#else
    return TimeZoneFactsAt(QTimeZone::systemTimeZone(), QDateTime::currentDateTimeUtc());
#endif
}

QDate Today() {
    if (const auto& today = TodayOverride())
        return today();
    return QDate::currentDate();
}

void SetTodayForTesting(std::function<QDate()> today) {
    TodayOverride() = std::move(today);
}

void SetTimeZoneForTesting(std::function<std::optional<TimeZoneFacts>()> zone) {
    TimeZoneOverride() = std::move(zone);
}

} // namespace horolux
