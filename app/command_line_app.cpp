// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_app.h"

#include <QGuiApplication>
#include <QTimeZone>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "places/embedded_place_table.h"
#include "program/command_line/command_line_run.h"
#include "qt/platform.h"
#include "qt/qt_zone_offsets.h"
#include "qt/sheet_files.h"

namespace horolux {
namespace {

// Qt's note that it picked a runtime folder of its own is no news to someone
// writing a file from a script; everything else Qt says is passed on.
QtMessageHandler qtMessages = nullptr;
void PassOnQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    qtMessages(type, context, text);
}

bool WriteAll(std::FILE* stream, const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, stream) == size && std::fflush(stream) == 0 &&
           !std::ferror(stream);
}

class QtCommandLineSystem final : public CommandLineSystem {
public:
    CommandLineSources Sources() override {
        StartQt();
        const QDate today = Today();
        CommandLineSources sources;
        sources.gazetteer = &gazetteer_;
        sources.zones = &zones_;
        sources.today = {today.year(), today.month(), today.day()};
        sources.systemZoneName = QTimeZone::systemTimeZoneId().toStdString();
        sources.systemZoneNow = SystemTimeZone();
        return sources;
    }

    void WriteSheet(const SheetJob& job, const SundialModel& model) override {
        StartQt();
        const QString title = QStringLiteral("Horolux sundial");
        const auto draw = [&](Canvas& canvas, std::int32_t width, std::int32_t height,
                              std::int32_t resolution) {
            model.DrawDial(canvas, width, height, resolution);
        };
        if (job.path != StandardOutputName) {
            WriteSheetFile(QString::fromStdString(job.path), job.format, job.paper, job.dotsPerInch,
                           title, draw);
            return;
        }
        const QByteArray bytes =
            SheetFileBytes(job.format, job.paper, job.dotsPerInch, title, draw);
        if (!WriteAll(stdout, bytes.constData(), static_cast<std::size_t>(bytes.size())))
            throw FileNotWrittenError(
                FileNotWrittenMessage(StandardOutputName, std::strerror(errno)));
    }

    bool WriteOut(std::string_view text) override {
        return WriteAll(stdout, text.data(), text.size());
    }

    void Say(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stderr);
    }

private:
    void StartQt() {
        if (application_)
            return;
        // No window: Qt's offscreen platform gives the fonts and needs no
        // display, whatever QT_QPA_PLATFORM says.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtMessages = qInstallMessageHandler(PassOnQtMessages);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    char name_[8] = "Horolux";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
    const places::EmbeddedGazetteer gazetteer_{};
    const QtZoneOffsets zones_{};
};

} // namespace

int RunCommandLineProgram(std::span<const std::string> arguments) {
    // A reader that went away (a pipe closed early) makes a write fail, and
    // that is said; it does not end the program half-way through a batch.
    std::signal(SIGPIPE, SIG_IGN);
    QtCommandLineSystem system;
    return RunCommandLine(arguments, HOROLUX_VERSION, system);
}

} // namespace horolux
