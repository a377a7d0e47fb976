// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's starting values: today's date and the system's zone,
// pinned, and the system's real answers for real zones.
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "qt/list_box.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

struct Start {
    QDate today;
    std::optional<TimeZoneFacts> zone;
};

struct Shown {
    const char* day;
    int dayIndex;
    const char* month;
    int monthIndex;
    const char* year; // "" and index -1 before 2000
    int yearIndex;
    const char* zone;
    const char* daylight;
};

// Creates the main window as start-up does, on the given day and zone.
std::unique_ptr<TForm1> CreatedOn(const Start& start) {
    SetTodayForTesting([start] { return start.today; });
    SetTimeZoneForTesting([start] { return start.zone; });
    auto form = std::make_unique<TForm1>();
    SetTodayForTesting({});
    SetTimeZoneForTesting({});
    return form;
}

void ExpectShown(const TForm1& form, const Shown& shown) {
    EXPECT_EQ(form.ComboBox1->currentText(), shown.day);
    EXPECT_EQ(SelectedIndex(*form.ComboBox1), shown.dayIndex);
    EXPECT_EQ(form.ComboBox5->currentText(), shown.month);
    EXPECT_EQ(SelectedIndex(*form.ComboBox5), shown.monthIndex);
    EXPECT_EQ(form.ComboBox2->currentText(), shown.year);
    EXPECT_EQ(SelectedIndex(*form.ComboBox2), shown.yearIndex);
    EXPECT_EQ(form.ComboBox2->currentIndex(), shown.yearIndex);
    EXPECT_EQ(form.ComboBox3->currentText(), shown.zone);
    EXPECT_EQ(form.ComboBox3->currentIndex(), SelectedIndex(*form.ComboBox3));
    EXPECT_EQ(form.ComboBox4->currentText(), shown.daylight);
}

TEST(InitialValues, FollowTodayAndTheSystemZone) {
    ReportRecorder reports;
    const struct {
        Start start;
        Shown shown;
    } cases[] = {
        {{QDate(2006, 1, 31), TimeZoneFacts{0, false}},
         {"31", 30, "Jan", 0, "2006", 6, "GMT", "No"}},
        {{QDate(2004, 2, 29), TimeZoneFacts{-330, false}},
         {"29", 28, "Feb", 1, "2004", 4, "GMT+5.5", "No"}},
        {{QDate(2020, 12, 1), TimeZoneFacts{210, false}},
         {"1", 0, "Dec", 11, "2020", 20, "GMT-3.5", "No"}},
        {{QDate(2000, 3, 26), TimeZoneFacts{-60, true}},
         {"26", 25, "Mar", 2, "2000", 0, "GMT+1", "Yes"}},
        {{QDate(2026, 7, 15), TimeZoneFacts{-60, true}},
         {"15", 14, "Jul", 6, "2026", 26, "GMT+1", "Yes"}},
        {{QDate(1999, 12, 31), TimeZoneFacts{-780, false}},
         {"31", 30, "Dec", 11, "", -1, "GMT+13", "No"}},
        {{QDate(2021, 1, 1), TimeZoneFacts{720, false}},
         {"1", 0, "Jan", 0, "2021", 21, "GMT-12", "No"}},
        {{QDate(2010, 5, 5), TimeZoneFacts{-345, false}},
         {"5", 4, "May", 4, "2010", 10, "GMT+5.75", "No"}},
        {{QDate(2010, 5, 5), TimeZoneFacts{-840, true}},
         {"5", 4, "May", 4, "2010", 10, "GMT+14", "Yes"}},
        // Base offsets the list lacks: -4:30, and a failed query.
        {{QDate(2010, 5, 5), TimeZoneFacts{270, false}},
         {"5", 4, "May", 4, "2010", 10, "GMT", "No"}},
        {{QDate(2010, 5, 5), std::nullopt}, {"5", 4, "May", 4, "2010", 10, "GMT", "No"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.today.toString(Qt::ISODate).toStdString());
        const auto form = CreatedOn(c.start);
        ExpectShown(*form, c.shown);
        // The year list runs to ten years after today's year.
        EXPECT_EQ(form->ComboBox2->itemText(form->ComboBox2->count() - 1),
                  QString::number(std::max(c.start.today.year(), 2000) + 10));
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST(InitialValues, PlaceStartsEmptyWithElevationZeroNorthAndEast) {
    ReportRecorder reports;
    const auto form = CreatedOn({QDate(2006, 6, 21), TimeZoneFacts{-60, true}});
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->Edit2->text(), "");
    EXPECT_EQ(form->Edit3->text(), "0");
    EXPECT_EQ(form->ComboBox6->currentText(), "North");
    EXPECT_EQ(form->ComboBox7->currentText(), "East");
}

TEST(InitialValues, ANullDateLeavesTheDateListsUnselected) {
    ReportRecorder reports;
    const auto form = CreatedOn({QDate(), std::nullopt});
    EXPECT_EQ(SelectedIndex(*form->ComboBox1), -1);
    EXPECT_EQ(SelectedIndex(*form->ComboBox5), -1);
    EXPECT_EQ(SelectedIndex(*form->ComboBox2), -1);
    EXPECT_EQ(form->ComboBox3->currentText(), "GMT");
    EXPECT_TRUE(reports.texts.isEmpty());
}

// The real query, with the process's zone set the way a user's system sets it.
class SystemZone : public ::testing::Test {
protected:
    void SetUp() override { saved_ = qgetenv("TZ"); }
    void TearDown() override {
        if (saved_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved_);
        tzset();
    }
    static void Use(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    QByteArray saved_;
};

TEST_F(SystemZone, PresetsTheMatchingEntry) {
    ReportRecorder reports;
    const struct {
        const char* zone;
        int bias; // the zone's base offset this year
        const char* entry;
    } cases[] = {
        {"Asia/Kolkata", -330, "GMT+5.5"},
        {"Asia/Kathmandu", -345, "GMT+5.75"},
        {"America/St_Johns", 210, "GMT-3.5"},
        {"Europe/Paris", -60, "GMT+1"},
        {"Europe/Dublin", 0, "GMT"},
        {"UTC", 0, "GMT"},
        {"Pacific/Kiritimati", -840, "GMT+14"},
        {"Australia/Adelaide", -570, "GMT+9.5"},
        {"America/Los_Angeles", 480, "GMT-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Use(c.zone);
        const std::optional<TimeZoneFacts> facts = SystemTimeZone();
        ASSERT_TRUE(facts.has_value());
        EXPECT_EQ(facts->bias, c.bias);
        // Daylight time is the clock running ahead of the zone's base offset.
        const bool daylightNow = QTimeZone::systemTimeZone().offsetFromUtc(
                                     QDateTime::currentDateTimeUtc()) > -c.bias * 60;
        EXPECT_EQ(facts->daylightInEffect, daylightNow);

        SetTodayForTesting([] { return QDate(2006, 6, 21); });
        TForm1 form;
        SetTodayForTesting({});
        EXPECT_EQ(form.ComboBox3->currentText(), c.entry);
        EXPECT_EQ(form.ComboBox4->currentText(), daylightNow ? "Yes" : "No");
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

QDateTime Utc(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC);
}

TEST(TimeZoneFactsOn, GiveTheZonesBaseOffsetAndWhetherItsClockRunsAhead) {
    const struct {
        const char* zone;
        QDateTime moment;
        const char* entry;
        bool daylight;
    } cases[] = {
        {"Europe/Paris", Utc(2006, 1, 15), "GMT+1", false},
        {"Europe/Paris", Utc(2006, 7, 15), "GMT+1", true},
        // Dublin's data names Irish summer time the standard and winter time
        // a negative saving; its clocks are GMT in winter, an hour ahead in
        // summer, like London's.
        {"Europe/Dublin", Utc(2026, 1, 15), "GMT", false},
        {"Europe/Dublin", Utc(2026, 7, 15), "GMT", true},
        {"Europe/Dublin", Utc(2006, 12, 21), "GMT", false},
        {"Europe/London", Utc(2026, 7, 15), "GMT", true},
        // Morocco keeps UTC+1 all year but for Ramadan, when its clocks go
        // back to UTC; its data names UTC+1 the standard and Ramadan a
        // negative saving. Its base is GMT: outside Ramadan "GMT" with
        // daylight time, inside "GMT" without, each the clock Moroccans read.
        {"Africa/Casablanca", Utc(2024, 3, 20), "GMT", false},
        {"Africa/Casablanca", Utc(2024, 7, 15), "GMT", true},
        {"Africa/Casablanca", Utc(2024, 12, 1), "GMT", true},
        // Before 2018 Morocco had GMT as standard and summer time.
        {"Africa/Casablanca", Utc(2010, 1, 15), "GMT", false},
        {"Africa/Casablanca", Utc(2010, 7, 15), "GMT", true},
        // The southern summer falls at the turn of the year.
        {"Australia/Sydney", Utc(2026, 1, 15), "GMT+10", true},
        {"Australia/Sydney", Utc(2026, 7, 15), "GMT+10", false},
        {"America/St_Johns", Utc(2026, 7, 15), "GMT-3.5", true},
        {"Pacific/Chatham", Utc(2026, 1, 15), "GMT+12.75", true},
        {"Asia/Kathmandu", Utc(2026, 7, 15), "GMT+5.75", false},
        {"UTC", Utc(2006, 7, 15), "GMT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.moment.toString(Qt::ISODate).toStdString());
        const std::optional<TimeZoneFacts> facts = TimeZoneFactsOn(QTimeZone(c.zone), c.moment);
        ASSERT_TRUE(facts.has_value());
        EXPECT_EQ(
            ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(ZoneIndexForBias(facts->bias))]),
            c.entry);
        EXPECT_EQ(facts->daylightInEffect, c.daylight);
    }
    EXPECT_FALSE(TimeZoneFactsOn(QTimeZone(), QDateTime::currentDateTimeUtc()).has_value());
    EXPECT_FALSE(TimeZoneFactsOn(QTimeZone("Europe/Paris"), QDateTime()).has_value());
}

// Whatever a zone's data calls standard, the clock the dial is drawn for (the
// base offset, one hour ahead when daylight time is in effect) is the zone's
// own clock, on every day of the year, in zones whose saving is an hour.
TEST(TimeZoneFactsOn, TheDialsClockIsTheZonesClockAllYear) {
    const char* zones[] = {"Europe/Dublin",     "Europe/London",      "Europe/Paris",
                           "Africa/Casablanca", "America/New_York",   "America/St_Johns",
                           "America/Santiago",  "Australia/Sydney",   "Australia/Adelaide",
                           "Pacific/Auckland",  "Pacific/Chatham",    "Asia/Kolkata",
                           "Asia/Kathmandu",    "Pacific/Kiritimati", "UTC"};
    for (const char* name : zones) {
        const QTimeZone zone(name);
        ASSERT_TRUE(zone.isValid()) << name;
        for (int year : {2006, 2024, 2026}) {
            for (QDateTime moment = Utc(year, 1, 1); moment.date().year() == year;
                 moment = moment.addDays(3)) {
                SCOPED_TRACE(std::string(name) + " " + moment.toString(Qt::ISODate).toStdString());
                const std::optional<TimeZoneFacts> facts = TimeZoneFactsOn(zone, moment);
                ASSERT_TRUE(facts.has_value());
                EXPECT_EQ(-facts->bias + (facts->daylightInEffect ? 60 : 0),
                          zone.offsetFromUtc(moment) / 60);
            }
        }
    }
}

} // namespace
} // namespace horolux::testing
