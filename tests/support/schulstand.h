#pragma once
// The open school's data as its data file holds them, for tests that
// check that an import changed nothing: the periods' changed marks ("G"
// among the letters of a period line: a run that took nothing still marks
// them) and the trailer lines "RM1".."RM3", which are keyed by the second
// of the store, are left out. And the check that the message list names
// a refused line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "document/schulkopie.h"
#include "model/imexsatzkern.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace schulstand {

inline std::string Stand()
{
    std::string stand = SchulStandSchreiben();
    for (std::size_t zeile = 0; zeile < stand.size();) {
        const std::size_t ende = std::min(stand.find("\r\n", zeile), stand.size());
        if (stand.compare(zeile, 2, "RM") == 0) {
            stand.erase(zeile, std::min(ende + 2, stand.size()) - zeile);
            continue;
        }
        if (stand.compare(zeile, 2, "0P") == 0) {
            const std::size_t komma = stand.rfind(',', ende);
            if (const std::size_t g = stand.find('G', komma); komma != std::string::npos && g < ende) {
                stand.erase(g, 1);
                continue;
            }
        }
        zeile = ende + 2;
    }
    return stand;
}

// The first line where the school's data differ from `vorher`; empty when
// they are the same.
inline std::string Abweichung(const std::string& vorher)
{
    const std::string jetzt = Stand();
    if (jetzt == vorher) return {};
    std::size_t i = 0;
    while (i < jetzt.size() && i < vorher.size() && jetzt[i] == vorher[i]) ++i;
    const std::size_t anfang = vorher.rfind('\n', i) == std::string::npos ? 0 : vorher.rfind('\n', i) + 1;
    return "before: " + vorher.substr(anfang, vorher.find('\r', anfang) - anfang) +
           " / now: " + jetzt.substr(anfang, jetzt.find('\r', anfang) - anfang);
}

// True when the message list names the refused line: "<ort>" (file and
// line) followed by the reason.
inline bool Genannt(const AutoMeldungenRecorder& meldungen, const std::string& ort, const std::string& grund)
{
    return std::ranges::any_of(meldungen.eintraege, [&](const AutoMeldungenRecorder::Eintrag& eintrag) {
        return eintrag.nr == CImExSatzKern::kTextAblehnung && eintrag.text.find(ort) != std::string::npos &&
               eintrag.text.find(grund) != std::string::npos;
    });
}

// One hostile file of a table: its name in the file set, its bytes, and
// the reason its first line is refused for.
struct SFeindlicheDatei {
    const char* name;
    const char* datei;
    std::string inhalt;
    std::string grund;
};

// Imports each case (`importieren` with file name and bytes) and checks
// that line 1 of the file is named with the reason and that the school is
// `vorher`.
template <class Importieren>
void FeindlicheDateienPruefen(const std::string& vorher, std::span<const SFeindlicheDatei> faelle, Importieren importieren)
{
    for (const SFeindlicheDatei& f : faelle) {
        SCOPED_TRACE(f.name);
        AutoMeldungenRecorder meldungen;
        importieren(std::string(f.datei), f.inhalt);
        EXPECT_TRUE(Genannt(meldungen, std::string(f.datei) + ", Zeile 1: ", f.grund)) << f.grund;
        EXPECT_EQ(Abweichung(vorher), "");
    }
}

// One hostile file of a table across readers: the reader (the folder and
// the file the case wrote into it), the file's name, its bytes, the line
// refused and the reason.
struct SFeindlicherLeserFall {
    const char* name;
    std::function<void(const std::filesystem::path& ordner, const std::filesystem::path& datei)> leser;
    const char* datei;
    std::string inhalt;
    int zeile;
    std::string grund;  // in the message, after "<file>, Zeile <n>: "
};

// Writes each case's file into a fresh folder and runs its reader; checks
// that the message list names the file and line with the reason and that
// the school is `vorher`.
inline void FeindlicheLeserPruefen(const std::string& vorher, std::span<const SFeindlicherLeserFall> faelle)
{
    for (const SFeindlicherLeserFall& f : faelle) {
        SCOPED_TRACE(f.name);
        AutoMeldungenRecorder meldungen;
        const auto ordner = testenv::FreshDir("feindlicher_leser");
        const auto datei = ordner / f.datei;
        DateiSchreiben(datei, f.inhalt);
        f.leser(ordner, datei);
        const std::string ort = datei.string() + ", Zeile " + std::to_string(f.zeile) + ": ";
        EXPECT_TRUE(Genannt(meldungen, ort, f.grund)) << ort << f.grund;
        EXPECT_EQ(Abweichung(vorher), "");
    }
}

}  // namespace schulstand
