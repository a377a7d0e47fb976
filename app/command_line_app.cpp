// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_app.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTimeZone>
#include <cstdio>
#include <cstring>
#include <string>

#include "places/embedded_place_table.h"
#include "program/command_line.h"
#include "program/error_report_text.h"
#include "program/sundial_model.h"
#include "ui/platform.h"
#include "ui/qt_zone_offsets.h"
#include "ui/sheet_files.h"

namespace horolux {
namespace {

void Say(const std::string& line) {
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(MessagePrefix.size()), MessagePrefix.data(),
                 line.c_str());
}

// An error in the words of the window's report, full stop and all.
void SayError(const std::string& message) {
    Say(ErrorReportText(message));
}

// Qt's note that it picked a runtime folder of its own is no news to someone
// writing a file from a script; everything else Qt says is passed on.
QtMessageHandler qtMessages = nullptr;
void PassOnQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    qtMessages(type, context, text);
}

struct Options {
    QCommandLineOption latitude{
        "latitude",
        "Latitude in decimal degrees; negative for south (-33.87 for Sydney). With --longitude.",
        "degrees"};
    QCommandLineOption longitude{
        "longitude",
        "Longitude in decimal degrees; negative for west (-74.006 for New York). With --latitude.",
        "degrees"};
    QCommandLineOption elevation{"elevation", "Height above sea level in metres (default 0).",
                                 "metres"};
    QCommandLineOption date{"date", "The dial's day, as YYYY-MM-DD (default today).", "date"};
    QCommandLineOption zone{
        "zone",
        "Standard time as an offset from GMT, without daylight saving: GMT, GMT+1, GMT-5, "
        "GMT+5.5 (default: the place's own with --place, else this computer's).",
        "zone"};
    QCommandLineOption daylightSaving{
        "dst", "yes when the clocks are on summer time that day (default as for --zone).",
        "yes|no"};
    QCommandLineOption place{
        "place",
        "A town or city looked up by name, its latitude, longitude, zone and daylight saving "
        "filled in; the biggest place of that name. Give it again for more sheets, with "
        "--output-dir.",
        "name"};
    QCommandLineOption output{"output",
                              "The file to write; its extension chooses the format: .pdf, "
                              ".svg (millimetres at true size) or .png.",
                              "file"};
    QCommandLineOption outputDirectory{
        "output-dir", "With --place: one file per place in this folder, named after the place.",
        "folder"};
    QCommandLineOption format{"format", "With --output-dir: pdf (default), svg or png.", "format"};
    QCommandLineOption paper{"paper", "a4 (default) or letter; the sheet is landscape.", "paper"};
    QCommandLineOption dpi{"dpi", "Dots per inch of a .png (default 300).", "dpi"};
    QCommandLineOption stick{"stick",
                             "The height of the stick you have, in millimetres (5 to 200); the "
                             "shadow's tips are marked for it (default: the sheet says).",
                             "mm"};
};

std::optional<std::string> ValueOf(const QCommandLineParser& parser,
                                   const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).toStdString();
}

CommandLineRequest ReadRequest(const QCommandLineParser& parser, const Options& o) {
    CommandLineRequest request;
    request.latitude = ValueOf(parser, o.latitude);
    request.longitude = ValueOf(parser, o.longitude);
    request.elevation = ValueOf(parser, o.elevation);
    request.date = ValueOf(parser, o.date);
    request.zone = ValueOf(parser, o.zone);
    request.daylightSaving = ValueOf(parser, o.daylightSaving);
    for (const QString& name : parser.values(o.place))
        request.places.push_back(name.toStdString());
    request.output = ValueOf(parser, o.output);
    request.outputDirectory = ValueOf(parser, o.outputDirectory);
    request.format = ValueOf(parser, o.format);
    request.paper = ValueOf(parser, o.paper);
    request.dpi = ValueOf(parser, o.dpi);
    request.stick = ValueOf(parser, o.stick);
    return request;
}

// Writes one sheet; the exit code it earns.
int WriteSheet(const SheetJob& job) {
    if (!job.chosenPlace.empty())
        Say(job.chosenPlace);
    if (job.refusal) {
        SayError(*job.refusal);
        return ExitRefused;
    }
    SundialModel model;
    model.SetFoundPlace(job.foundPlace);
    model.SetStick(job.stickMm);
    try {
        // The command line's numbers are written with ".", whatever the language.
        model.ComputeSunPath(job.inputs, '.');
    } catch (...) {
        SayError(ErrorMessage(std::current_exception()));
        return ExitRefused;
    }
    try {
        WriteSheetFile(
            QString::fromStdString(job.path), job.format, job.paper, job.dotsPerInch,
            QStringLiteral("Horolux sundial"),
            [&](Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution) {
                model.DrawDial(canvas, width, height, resolution);
            });
    } catch (const FileNotWrittenError& error) {
        SayError(error.what());
        return ExitFileNotWritten;
    }
    return ExitSuccess;
}

} // namespace

bool WantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0 || std::strcmp(argument, "-h") == 0 ||
            std::strcmp(argument, "-?") == 0 || std::strcmp(argument, "-v") == 0)
            return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[]) {
    // No window: Qt's offscreen platform gives the fonts and needs no display,
    // whatever QT_QPA_PLATFORM says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(PassOnQtMessages);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horolux"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOROLUX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints a paper sundial for one place on one day into a PDF, SVG or PNG "
                       "file.\nSouthern latitudes and western longitudes are negative numbers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.latitude, options.longitude, options.elevation, options.date,
                       options.zone, options.daylightSaving, options.place, options.output,
                       options.outputDirectory, options.format, options.paper, options.dpi});
    parser.addOption(options.stick);
    if (!parser.parse(QCoreApplication::arguments())) {
        SayError(parser.errorText().toStdString());
        return ExitRefused;
    }
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return ExitSuccess;
    }
    if (parser.isSet(version)) {
        std::printf("Horolux %s\n", HOROLUX_VERSION);
        return ExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty()) {
        SayError(UnexpectedArgumentMessage(parser.positionalArguments().front().toStdString()));
        return ExitRefused;
    }

    const places::EmbeddedGazetteer gazetteer;
    const QtZoneOffsets zones;
    const QDate today = Today();
    CommandLineSources sources;
    sources.gazetteer = &gazetteer;
    sources.zones = &zones;
    sources.today = {today.year(), today.month(), today.day()};
    sources.systemZoneName = QTimeZone::systemTimeZoneId().toStdString();
    sources.systemZoneNow = SystemTimeZone();

    std::vector<SheetJob> jobs;
    try {
        jobs = PlanSheets(ReadRequest(parser, options), sources);
    } catch (const CommandLineError& error) {
        SayError(error.what());
        return ExitRefused;
    }
    bool refused = false, notWritten = false;
    for (const SheetJob& job : jobs) {
        const int code = WriteSheet(job);
        refused = refused || code == ExitRefused;
        notWritten = notWritten || code == ExitFileNotWritten;
    }
    return refused ? ExitRefused : notWritten ? ExitFileNotWritten : ExitSuccess;
}

} // namespace horolux
