// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/geonames_gazetteer.h"

#include "places/name_words.h"

#include <geonames.h>

#include <memory>
#include <string_view>

namespace horolux::places {
namespace {

struct GFreeDeleter {
    void operator()(char* text) const { g_free(text); }
};
struct StrvDeleter {
    void operator()(char** strings) const { g_strfreev(strings); }
};
struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};
using City = std::unique_ptr<GeonamesCity, CityDeleter>;

std::string Text(const char* text) {
    return text ? std::string(text) : std::string();
}

// The words of a text, cut and case-folded as libgeonames cuts names and
// queries. The text may hold anything: GLib's folding wants valid UTF-8
// without NUL characters, so invalid bytes become U+FFFD and a NUL separates
// words like any other character that is no letter or digit.
std::vector<std::string> FoldedWords(std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (c == '\0')
            c = ' ';
    const std::unique_ptr<char, GFreeDeleter> valid(
        g_utf8_make_valid(clean.data(), static_cast<gssize>(clean.size())));
    const std::unique_ptr<char*, StrvDeleter> words(
        g_str_tokenize_and_fold(valid.get(), nullptr, nullptr));
    std::vector<std::string> result;
    for (char** word = words.get(); word && *word; ++word)
        result.emplace_back(*word);
    return result;
}

} // namespace

void GeonamesGazetteer::BuildIndex() const {
    if (built_)
        return;
    const int count = std::max(0, geonames_get_n_cities());
    entries_.reserve(static_cast<std::size_t>(count));
    std::vector<std::string> nameWords;
    for (int i = 0; i < count; ++i) {
        const City city(geonames_get_city(i));
        Entry entry;
        entry.firstWord = static_cast<std::uint32_t>(words_.size());
        entry.population = city ? geonames_city_get_population(city.get()) : 0;
        const std::string name = city ? Text(geonames_city_get_name(city.get())) : std::string();
        if (!AsciiWords(name, nameWords))
            nameWords = FoldedWords(name);
        for (const std::string& folded : nameWords) {
            Word word;
            word.offset = static_cast<std::uint32_t>(text_.size());
            word.length =
                static_cast<std::uint16_t>(std::min<std::size_t>(folded.size(), UINT16_MAX));
            text_.append(folded, 0, word.length);
            if (!g_str_is_ascii(folded.c_str())) {
                // The plain-ASCII form: "tromso" for "tromsø".
                const std::unique_ptr<char, GFreeDeleter> ascii(
                    g_str_to_ascii(folded.c_str(), nullptr));
                const std::string_view asciiText(ascii.get());
                word.asciiLength =
                    static_cast<std::uint16_t>(std::min<std::size_t>(asciiText.size(), UINT16_MAX));
                text_.append(asciiText.substr(0, word.asciiLength));
            }
            words_.push_back(word);
        }
        entry.wordCount = static_cast<std::uint32_t>(words_.size()) - entry.firstWord;
        entries_.push_back(entry);
    }
    entries_.shrink_to_fit();
    words_.shrink_to_fit();
    text_.shrink_to_fit();
    built_ = true;
}

bool GeonamesGazetteer::Matches(const Entry& entry,
                                const std::vector<std::string>& queryWords) const {
    return NameMatches(text_, std::span(words_).subspan(entry.firstWord, entry.wordCount),
                       queryWords);
}

std::vector<PlaceMatch> GeonamesGazetteer::Match(std::string_view query) const {
    const std::vector<std::string> queryWords = FoldedWords(query);
    if (queryWords.empty())
        return {};
    BuildIndex();
    std::vector<PlaceMatch> matches;
    for (std::size_t id = 0; id < entries_.size(); ++id)
        if (Matches(entries_[id], queryWords))
            matches.push_back(PlaceMatch{id, entries_[id].population});
    return matches;
}

Place GeonamesGazetteer::PlaceAt(std::size_t id) const {
    BuildIndex();
    Place place;
    if (id >= entries_.size())
        return place;
    const City city(geonames_get_city(static_cast<gint>(id)));
    if (!city)
        return place;
    place.name = Text(geonames_city_get_name(city.get()));
    place.region = Text(geonames_city_get_state(city.get()));
    place.country = Text(geonames_city_get_country(city.get()));
    place.timeZone = Text(geonames_city_get_timezone(city.get()));
    place.latitude = geonames_city_get_latitude(city.get());
    place.longitude = geonames_city_get_longitude(city.get());
    place.population = geonames_city_get_population(city.get());
    return place;
}

std::size_t GeonamesGazetteer::Size() const {
    BuildIndex();
    return entries_.size();
}

} // namespace horolux::places
