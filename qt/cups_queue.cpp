// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/cups_queue.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string_view>
#include <unistd.h>

#include "program/print/printer_messages.h"

namespace horolux {
namespace {

// A queue name as Qt gives it: "queue" or "queue/instance".
struct QueueName {
    std::string name;
    std::string instance; // empty: none
};

QueueName SplitQueueName(const std::string& printerName) {
    const auto slash = printerName.find('/');
    if (slash == std::string::npos)
        return {printerName, {}};
    return {printerName.substr(0, slash), printerName.substr(slash + 1)};
}

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestFree>;

struct IppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppFree>;

DestPtr NamedDest(const std::string& printerName) {
    const QueueName queue = SplitQueueName(printerName);
    return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.name.c_str(),
                                    queue.instance.empty() ? nullptr : queue.instance.c_str()));
}

std::optional<std::int32_t> PositiveDpi(double dotsPerInch) {
    const double rounded = std::round(dotsPerInch);
    if (!(rounded >= 1.0 && rounded <= 1e6))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> FromIppResolution(int across, ipp_res_t units) {
    if (units == IPP_RES_PER_CM)
        return PositiveDpi(across * 2.54);
    return PositiveDpi(across);
}

// "600dpi", "300x600dpi" (across, then down) or "118dpcm": the dots per inch
// across the page.
std::optional<std::int32_t> ParseResolutionText(std::string_view text) {
    int across = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), across);
    if (error != std::errc())
        return std::nullopt;
    std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (rest.starts_with('x')) {
        int down = 0;
        const auto [downEnd, downError] =
            std::from_chars(rest.data() + 1, rest.data() + rest.size(), down);
        if (downError != std::errc())
            return std::nullopt;
        rest = std::string_view(downEnd,
                                static_cast<std::size_t>(rest.data() + rest.size() - downEnd));
    }
    if (rest == "dpi")
        return PositiveDpi(across);
    if (rest == "dpcm")
        return PositiveDpi(across * 2.54);
    return std::nullopt;
}

// The user's own default for the queue (lpoptions), in either spelling.
std::optional<std::int32_t> UserDefaultResolution(const cups_dest_t& dest) {
    for (const char* option : {"printer-resolution", "Resolution"})
        if (const char* value = cupsGetOption(option, dest.num_options, dest.options))
            if (const auto dpi = ParseResolutionText(value))
                return dpi;
    return std::nullopt;
}

// One attribute of the queue, asked for alone: the full set of the queue's
// capabilities would cost a dozen milliseconds a print. Null where the queue
// has no address or does not answer.
IppPtr AskQueueAttribute(const cups_dest_t& dest, const char* name) {
    const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    if (!uri)
        return IppPtr(nullptr);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 name);
    return IppPtr(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")); // frees request
}

// The queue's printer-resolution-default, asked for alone: the full set of
// the queue's capabilities would cost a dozen milliseconds a print.
std::optional<std::int32_t> AttributeDefaultResolution(const cups_dest_t& dest) {
    const IppPtr response = AskQueueAttribute(dest, "printer-resolution-default");
    if (!response)
        return std::nullopt;
    ipp_attribute_t* attribute =
        ippFindAttribute(response.get(), "printer-resolution-default", IPP_TAG_RESOLUTION);
    if (!attribute)
        return std::nullopt;
    int down = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int across = ippGetResolution(attribute, 0, &down, &units);
    return FromIppResolution(across, units);
}

// The value of one of the PPD's default keys ("*DefaultResolution:"), as
// text; empty where the PPD has none or the queue has no PPD.
std::string PpdDefault(const std::string& queueName, std::string_view key) {
    // The PPD is only read here, as text; libcups keeps the call for it
    // while it phases PPDs out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char* copy = cupsGetPPD2(CUPS_HTTP_DEFAULT, queueName.c_str());
#pragma GCC diagnostic pop
    if (!copy)
        return {};
    const std::string path = copy;
    std::string found;
    {
        std::ifstream ppd(path);
        for (std::string line; std::getline(ppd, line);) {
            if (!line.starts_with(key))
                continue;
            std::string_view value(line);
            value.remove_prefix(key.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r'))
                value.remove_suffix(1);
            found = std::string(value);
            break;
        }
    }
    ::unlink(path.c_str()); // a temporary copy made for this call
    return found;
}

// The scheduler makes printer-resolution-default from the PPD itself; this
// reads the PPD only for a queue whose attributes lack it.
std::optional<std::int32_t> PpdDefaultResolution(const std::string& queueName) {
    const std::string value = PpdDefault(queueName, "*DefaultResolution:");
    if (value.empty())
        return std::nullopt;
    return ParseResolutionText(value);
}

// The queue's printer-state-message: the reason an administrator gave when
// the queue was set to refuse jobs ("Rejecting Jobs" unless one was given).
std::string QueueStateMessage(const std::string& queueName) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queueName.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")); // frees request
    if (!response)
        return {};
    ipp_attribute_t* message =
        ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
    return text ? text : "";
}

} // namespace

std::optional<std::int32_t> QueueDefaultResolution(const std::string& printerName) {
    DestPtr dest = NamedDest(printerName);
    if (!dest)
        return std::nullopt;
    if (const auto dpi = UserDefaultResolution(*dest))
        return dpi;
    if (const auto dpi = AttributeDefaultResolution(*dest))
        return dpi;
    return PpdDefaultResolution(dest->name);
}

namespace {

// A media name in any of CUPS's spellings: PWG ("iso_a4_210x297mm"), PPD
// ("A4", "Letter") or legacy ("a4", "letter").
std::optional<MediaSizeMm> MediaNamed(const char* name) {
    if (!name || !*name)
        return std::nullopt;
    const pwg_media_t* media = pwgMediaForPWG(name);
    if (!media)
        media = pwgMediaForPPD(name);
    if (!media)
        media = pwgMediaForLegacy(name);
    if (!media || media->width <= 0 || media->length <= 0)
        return std::nullopt;
    // PWG sizes are in hundredths of a millimetre.
    return MediaSizeMm{media->width / 100.0, media->length / 100.0};
}

// The queue's media-default, asked for alone.
std::optional<MediaSizeMm> AttributeDefaultMedia(const cups_dest_t& dest) {
    const IppPtr response = AskQueueAttribute(dest, "media-default");
    if (!response)
        return std::nullopt;
    ipp_attribute_t* attribute = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO);
    if (!attribute)
        return std::nullopt;
    return MediaNamed(ippGetString(attribute, 0, nullptr));
}

} // namespace

std::optional<MediaSizeMm> QueueDefaultMedia(const std::string& printerName) {
    DestPtr dest = NamedDest(printerName);
    if (!dest)
        return std::nullopt;
    for (const char* option : {"media", "PageSize"})
        if (const auto media = MediaNamed(cupsGetOption(option, dest->num_options, dest->options)))
            return media;
    // The PPD's default first: an administrator's change of it (lpadmin -o
    // PageSize=...) reaches the PPD, and print dialogs read it there.
    if (const auto media = MediaNamed(PpdDefault(dest->name, "*DefaultPageSize:").c_str()))
        return media;
    return AttributeDefaultMedia(*dest);
}

std::optional<std::string> PrinterListFailure() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, dests);
    // No printers at all is "not found": an answer, not a failure.
    if (count > 0 || status <= IPP_STATUS_OK_EVENTS_COMPLETE ||
        status == IPP_STATUS_ERROR_NOT_FOUND)
        return std::nullopt;
    // The status's own name. libcups's text for a scheduler it cannot reach
    // is the errno left over from closing the socket ("Bad file
    // descriptor"), which would send the user looking in the wrong place.
    return PrintingSystemErrorMessage(static_cast<long>(status), ippErrorString(status));
}

std::optional<std::string> JobRefusal(const std::string& printerName) {
    if (cupsLastError() != IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return std::nullopt;
    // CUPS's answer to the job names the queue; the queue's own message says
    // why, where an administrator gave a reason.
    const std::string answer = cupsLastErrorString() ? cupsLastErrorString() : "";
    std::string reason = QueueStateMessage(SplitQueueName(printerName).name);
    if (reason.empty())
        reason = answer;
    return JobRefusedMessage(reason);
}

} // namespace horolux
