// The demo school's own KVU file set read back (two terms, saved and opened
// again): into the same school it changes no file of a second export nor
// the number of the saved file's placement lines, a
// lesson file alone keeps the placements, the own XML document keeps the
// rooms of the lesson lines, and a holiday line changes only the flag it
// gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "interfaces/kvudateien.h"
#include "interfaces/xmltransfer.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "model/ferien.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"

namespace fs = std::filesystem;

namespace {

// The order the batch's "--imp*" reads the set in: master data first (the
// elements others name before those that name them), then lessons, the
// timetable and what refers to lessons.
constexpr std::array kReihenfolge{7, 5, 6, 3, 4, 8, 9, 10, 11, 12, 16, 18, 2, 1, 13, 14, 15, 17, 19};

using Dateien = std::map<std::string, std::string>;

Dateien SatzExportieren(const fs::path& ordner)
{
    fs::create_directories(ordner);
    Dateien dateien;
    for (int nummer = 1; nummer <= 19; ++nummer) {
        const SKvuErgebnis ergebnis = ExportKvuDatei(nummer, ordner.string() + "/", 0);
        EXPECT_GE(ergebnis.ergebnis, 0) << nummer << ": " << ergebnis.fehler;
        dateien[ergebnis.datei.filename().string()] = DateiText(ergebnis.datei);
    }
    return dateien;
}

void SatzImportieren(const fs::path& ordner, std::span<const int> nummern)
{
    for (const int nummer : nummern) {
        const fs::path datei = KvuDateiName(nummer, ordner.string() + "/");
        if (DateiText(datei).empty()) continue;
        const SKvuErgebnis ergebnis = ImportKvuDatei(nummer, datei.string(), ',');
        EXPECT_GE(ergebnis.ergebnis, 0) << nummer << ": " << ergebnis.fehler;
    }
}

// The first line that differs, for the message of a file that changed.
std::string ErsteAbweichung(const std::string& vorher, const std::string& nachher)
{
    const std::vector<std::string> a = CrLfZeilen(vorher);
    const std::vector<std::string> b = CrLfZeilen(nachher);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + ": " + x + " -> " + y;
    }
    return {};
}

void Gleich(const Dateien& vorher, const Dateien& nachher)
{
    ASSERT_EQ(vorher.size(), nachher.size());
    for (const auto& [name, text] : vorher) {
        const auto it = nachher.find(name);
        ASSERT_NE(it, nachher.end()) << name;
        EXPECT_TRUE(text == it->second) << name << " " << ErsteAbweichung(text, it->second);
    }
}

struct SPlatzierungen {
    int platziert = 0;
    int fixiert = 0;
    int mitRaum = 0;
};

// The placed periods of the active term's lessons, the fixed ones among
// them and the coupling lines with a room row.
SPlatzierungen Platzierungen()
{
    SPlatzierungen zahl;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        for (std::size_t i = 0; i < unt->m_aStd.size() && i < unt->m_nStunden; ++i) {
            if (!unt->m_aStd[i].IstPlatziert()) continue;
            ++zahl.platziert;
            if ((unt->m_aStd[i].m_nFlags & CUntStd::kFixiert) != 0) ++zahl.fixiert;
        }
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            if (zeile.m_nRaumIndex != 0) ++zahl.mitRaum;
        }
    }
    return zahl;
}

using KvuRundreise = DemoImportTest;

TEST_F(KvuRundreise, TheOwnSetReadBackTwiceChangesNoFileOfTheNextExport)
{
    const fs::path ordner = testenv::FreshDir("kvu_rundreise");
    const Dateien vorher = SatzExportieren(ordner / "e1");
    const SPlatzierungen platzierungen = Platzierungen();
    ASSERT_GT(platzierungen.fixiert, 0);
    SatzImportieren(ordner / "e1", kReihenfolge);
    SatzImportieren(ordner / "e1", kReihenfolge);
    SpeichernUndOeffnen();
    Gleich(vorher, SatzExportieren(ordner / "e2"));
    const SPlatzierungen nachher = Platzierungen();
    EXPECT_EQ(nachher.platziert, platzierungen.platziert);
    EXPECT_EQ(nachher.fixiert, platzierungen.fixiert);
}

// The placement lines ("UZ") of a saved file.
std::size_t PlatzZeilen(const fs::path& datei)
{
    const std::vector<std::string> zeilen = CrLfZeilen(DateiText(datei));
    return static_cast<std::size_t>(std::ranges::count_if(zeilen, [](const std::string& z) { return z.starts_with("UZ"); }));
}

// A placement that a term's lessons share with another term is written
// once, also after an import has marked the placements of the active
// term that share their cells with other lessons (the mark is no part of
// what is read back).
TEST_F(KvuRundreise, ASavedFileHoldsEachSharedPlacementOnceAfterAnImport)
{
    const std::size_t vorher = PlatzZeilen(testenv::DemoDatei());
    ASSERT_GT(vorher, 0U);
    const fs::path ordner = testenv::FreshDir("kvu_platzzeilen");
    SatzExportieren(ordner);
    SatzImportieren(ordner, kReihenfolge);
    SpeichernUndOeffnen();
    EXPECT_EQ(PlatzZeilen(m_Datei), vorher);
    const SPlatzierungen platzierungen = Platzierungen();
    SatzImportieren(ordner, std::array{7});
    SpeichernUndOeffnen();
    EXPECT_EQ(PlatzZeilen(m_Datei), vorher);
    const SPlatzierungen nachher = Platzierungen();
    EXPECT_EQ(nachher.platziert, platzierungen.platziert);
    EXPECT_EQ(nachher.fixiert, platzierungen.fixiert);
    ThePeriodenVerw().SetAktivePeriode(1);
    EXPECT_GT(Platzierungen().platziert, 0);
}

TEST_F(KvuRundreise, ALessonFileAloneKeepsThePlacementsWithTheirFixedMarksAndRooms)
{
    const fs::path ordner = testenv::FreshDir("kvu_unterricht");
    const Dateien vorher = SatzExportieren(ordner / "e1");
    const SPlatzierungen platzierungen = Platzierungen();
    ASSERT_GT(platzierungen.platziert, 0);
    SatzImportieren(ordner / "e1", std::array{2});
    SpeichernUndOeffnen();
    const SPlatzierungen nachher = Platzierungen();
    EXPECT_EQ(nachher.platziert, platzierungen.platziert);
    EXPECT_EQ(nachher.fixiert, platzierungen.fixiert);
    const Dateien danach = SatzExportieren(ordner / "e2");
    for (const char* datei : {"KVU001.TXT", "KVU002.TXT"}) {
        EXPECT_TRUE(vorher.at(datei) == danach.at(datei)) << datei << " " << ErsteAbweichung(vorher.at(datei), danach.at(datei));
    }
}

TEST_F(KvuRundreise, TheOwnXmlDocumentReadBackKeepsTheRoomsOfTheLessonLines)
{
    const fs::path datei = testenv::FreshDir("kvu_xml") / "schule.xml";
    const SPlatzierungen vorher = Platzierungen();
    ASSERT_GT(vorher.mitRaum, 0);
    ASSERT_EQ(XmlExportTransfer(datei.string()), 0);
    ASSERT_EQ(XmlImportTransfer(datei.string()), 0);
    EXPECT_EQ(Platzierungen().mitRaum, vorher.mitRaum);
    SpeichernUndOeffnen();
    const SPlatzierungen nachher = Platzierungen();
    EXPECT_EQ(nachher.mitRaum, vorher.mitRaum);
    EXPECT_EQ(nachher.platziert, vorher.platziert);
    const fs::path wieder = datei.parent_path() / "wieder.xml";
    ASSERT_EQ(XmlExportTransfer(wieder.string()), 0);
    // The document's own line carries the time of writing; the rest must match.
    const auto ohneZeit = [](std::string text) {
        if (const auto a = text.find("<document date="); a != std::string::npos) text.erase(a, text.find('>', a) - a);
        return text;
    };
    EXPECT_TRUE(ohneZeit(DateiText(datei)) == ohneZeit(DateiText(wieder)))
        << ErsteAbweichung(ohneZeit(DateiText(datei)), ohneZeit(DateiText(wieder)));
}

// Each term's own set into an empty school of the same time grid and terms
// (the demo school's header and term lines alone) gives each term's export
// again, after saving and opening the school. Break supervisions (009),
// absences (013) and substitutions (014) are written only: the new school's
// files stay empty.
TEST_F(KvuRundreise, EachTermsOwnSetIntoAnEmptySchoolGivesTheSameExport)
{
    const fs::path ordner = testenv::FreshDir("kvu_leer");
    CPeriodenVerw& verw = ThePeriodenVerw();
    const int aktiv = verw.m_nAktivIndex;
    std::vector<Dateien> vorher;
    for (int periode = 0; periode < 2; ++periode) {
        verw.SetAktivePeriode(periode);
        vorher.push_back(SatzExportieren(ordner / ("t" + std::to_string(periode))));
    }
    // The terms differ in their lessons.
    ASSERT_NE(vorher[0].at("KVU002.TXT"), vorher[1].at("KVU002.TXT"));
    std::string leer;
    for (const std::string& zeile : CrLfZeilen(DateiText(testenv::DemoDatei()))) {
        if (zeile.starts_with("AA") || zeile.starts_with("0P")) leer += zeile + "\r\n";
    }
    const fs::path datei = ordner / "leer.kvn";
    DateiSchreiben(datei, leer);
    m_Doc.OnCloseDocument();
    datenschule::Leeren();
    ASSERT_TRUE(m_Doc.OnOpenDocument(datei));
    ASSERT_EQ(GetPeriodenZahl(), 2);
    for (int periode = 0; periode < 2; ++periode) {
        ThePeriodenVerw().SetAktivePeriode(periode);
        SatzImportieren(ordner / ("t" + std::to_string(periode)), kReihenfolge);
    }
    ThePeriodenVerw().SetAktivePeriode(aktiv);
    ASSERT_TRUE(m_Doc.OnSaveDocument(datei));
    m_Doc.OnCloseDocument();
    datenschule::Leeren();
    ASSERT_TRUE(m_Doc.OnOpenDocument(datei));
    for (int periode = 0; periode < 2; ++periode) {
        SCOPED_TRACE(periode);
        ThePeriodenVerw().SetAktivePeriode(periode);
        Dateien erwartet = vorher[static_cast<std::size_t>(periode)];
        for (const char* name : {"KVU009.TXT", "KVU013.TXT", "KVU014.TXT"}) erwartet[name].clear();
        Gleich(erwartet, SatzExportieren(ordner / ("n" + std::to_string(periode))));
    }
}

// The holidays' last column: "F" sets the flag, an empty column clears it,
// a line of four columns keeps it; the export writes the column always.
TEST_F(KvuRundreise, AHolidayLineChangesOnlyTheFlagItGives)
{
    CFerien* ferien = nullptr;
    for (const auto& element : TheFerienListe().Elemente()) {
        if (auto* f = dynamic_cast<CFerien*>(element.get()); f != nullptr && !f->IsGeloescht()) ferien = f;
    }
    ASSERT_NE(ferien, nullptr);
    const std::string name = ferien->m_strName;
    const fs::path datei = testenv::FreshDir("kvu_ferien") / "KVU018.TXT";
    struct Fall {
        const char* ende;
        int vorher;
        int nachher;
    };
    const Fall faelle[] = {
        {",\"F\"", 0, 1},
        {",", 1, 0},
        {"", 1, 1},
        {"", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("end ") + f.ende);
        ferien->m_nFlagF = f.vorher;
        DateiSchreiben(datei, "\"" + name + "\",\"" + ferien->m_strLangname + "\",," + std::string(f.ende) + "\r\n");
        ASSERT_EQ(ImportKvuDatei(18, datei.string(), ',').ergebnis, 0);
        ferien = dynamic_cast<CFerien*>(TheFerienListe().FindByName(name, CElListe::kNameStill));
        ASSERT_NE(ferien, nullptr);
        EXPECT_EQ(ferien->m_nFlagF, f.nachher);
    }
    ferien->m_nFlagF = 1;
    const SKvuErgebnis ergebnis = ExportKvuDatei(18, datei.string(), 0);
    ASSERT_EQ(ergebnis.ergebnis, 0);
    EXPECT_NE(DateiText(datei).find(",\"F\"\r\n"), std::string::npos);
    SpeichernUndOeffnen();
    ferien = dynamic_cast<CFerien*>(TheFerienListe().FindByName(name, CElListe::kNameStill));
    ASSERT_NE(ferien, nullptr);
    EXPECT_EQ(ferien->m_nFlagF, 1);
}

}  // namespace
