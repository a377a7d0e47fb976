// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line widths a printed page really has: read from the PDF that Qt hands
// to CUPS, whose page content draws in the device's pixels under one scaling
// (cm) to points. Each width operand (w) times the scale in force is a width
// in points on paper.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <set>
#include <vector>

namespace horolux::testing {

// The raw bytes of object `number`'s stream, inflated when it is Flate
// encoded; empty when there is none.
inline QByteArray PdfObjectStream(const QByteArray& pdf, int number) {
    const QRegularExpression start(QStringLiteral(R"((?:^|\s)%1 0 obj\b)").arg(number));
    const auto match = start.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    const qsizetype object = match.capturedEnd();
    const qsizetype end = pdf.indexOf("endobj", object);
    const qsizetype streamKeyword = pdf.indexOf("stream", object);
    if (streamKeyword < 0 || (end >= 0 && streamKeyword > end))
        return {};
    const QByteArray dictionary = pdf.mid(object, streamKeyword - object);
    qsizetype data = streamKeyword + 6;
    if (pdf.mid(data, 2) == "\r\n")
        data += 2;
    else if (pdf.at(data) == '\n')
        data += 1;
    const qsizetype dataEnd = pdf.indexOf("endstream", data);
    if (dataEnd < 0)
        return {};
    QByteArray bytes = pdf.mid(data, dataEnd - data);
    if (!dictionary.contains("/FlateDecode"))
        return bytes;
    // qUncompress wants the expected size first (big-endian); it grows its
    // buffer when the guess is short.
    const quint32 guess = static_cast<quint32>(bytes.size()) * 8 + 1024;
    QByteArray sized(4, '\0');
    sized[0] = static_cast<char>(guess >> 24);
    sized[1] = static_cast<char>(guess >> 16);
    sized[2] = static_cast<char>(guess >> 8);
    sized[3] = static_cast<char>(guess);
    return qUncompress(sized + bytes);
}

// The distinct stroke widths, in points rounded to a thousandth, that the
// first page of a PDF file draws with.
inline std::set<double> PageLineWidthsInPoints(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = in.readAll();
    const auto contents =
        QRegularExpression(R"(/Contents\s+(\d+)\s+0\s+R)").match(QString::fromLatin1(pdf));
    if (!contents.hasMatch())
        return {};
    const QByteArray content = PdfObjectStream(pdf, contents.captured(1).toInt());

    std::set<double> widths;
    std::vector<double> scales{1.0}; // the scale in force, saved by q, restored by Q
    std::vector<double> operands;
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            operands.push_back(value);
            continue;
        }
        if (token == "q") {
            scales.push_back(scales.back());
        } else if (token == "Q") {
            if (scales.size() > 1)
                scales.pop_back();
        } else if (token == "cm" && operands.size() >= 6) {
            const double* m = operands.data() + operands.size() - 6;
            scales.back() *= std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
        } else if (token == "w" && !operands.empty()) {
            widths.insert(std::round(operands.back() * scales.back() * 1000.0) / 1000.0);
        }
        operands.clear();
    }
    return widths;
}

} // namespace horolux::testing
