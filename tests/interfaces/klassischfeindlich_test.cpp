// The classic DIF/ASCII files through the batch road into the demo school
// (two terms): a cut line, a number beyond its column's range, a slot the
// grid does not have, a name no element has, a key given twice and a
// value too long to keep are refused with file, line and the file's
// column, and the school stays as it was, also after saving and opening it
// again. What is taken is kept: a file with the UTF-8 mark, an element a
// class line names and the school lacked, a placement on a slot the grid
// lacks passed over (the message list says so of both).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "interfaces/kvudateien.h"
#include "model/element.h"
#include "model/imexsatzkern.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using KlassischFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

// Line `zeile` (from 1) of the school's own file of number `nummer`.
std::string EigeneZeile(int nummer, std::size_t zeile = 1)
{
    const auto ordner = testenv::FreshDir("klassisch_feindlich_export");
    const SKvuErgebnis ergebnis = ExportKvuDatei(nummer, ordner.string() + "/", ',');
    EXPECT_EQ(ergebnis.ergebnis, 0);
    const std::vector<std::string> zeilen = CrLfZeilen(DateiText(ergebnis.datei));
    EXPECT_GE(zeilen.size(), zeile);
    return zeilen.size() >= zeile ? zeilen[zeile - 1] : std::string();
}

// The start of a line and the position after column `spalte` (from 1).
std::size_t SpaltenEnde(const std::string& zeile, int spalte)
{
    int nummer = 1;
    bool zitiert = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == '"') zitiert = !zitiert;
        if (zitiert || zeile[i] != ',') continue;
        if (nummer++ == spalte) return i;
    }
    return zeile.size();
}

// The line with column `spalte` replaced by `wert`.
std::string MitSpalte(const std::string& zeile, int spalte, const std::string& wert)
{
    const std::size_t anfang = spalte == 1 ? 0 : SpaltenEnde(zeile, spalte - 1) + 1;
    return zeile.substr(0, anfang) + wert + zeile.substr(SpaltenEnde(zeile, spalte));
}

// The line cut after column `spalte`, as a file cut short ends.
std::string BisSpalte(const std::string& zeile, int spalte) { return zeile.substr(0, SpaltenEnde(zeile, spalte)); }

std::string Zitat(const std::string& text) { return "\"" + text + "\""; }

schulstand::SFeindlicherLeserFall Fall(const char* name, int nummer, std::string inhalt, int zeile, std::string grund)
{
    return {name,
            [nummer](const std::filesystem::path&, const std::filesystem::path& datei) {
                EXPECT_LT(ImportKvuDatei(nummer, datei.string(), ',').ergebnis, 0);
            },
            "hostile.txt", std::move(inhalt), zeile, std::move(grund)};
}

TEST_F(KlassischFeindlich, ABadLineIsRefusedWithItsColumnAndChangesNothing)
{
    const std::string klasse = EigeneZeile(3);
    const std::string unterricht = EigeneZeile(2);
    // An exam on the first school day after the year's first week.
    CDatum tag = AktuellesSchuljahr().m_Beginn;
    tag.AddTage(7);
    while (!tag.IstSchultag()) tag.AddTage(1);
    const std::string klausur = "\"KLNEU\",,,\"" + tag.YmdText() + "\",1,2";
    const CUnt& unt = *TheUntListe().Unterrichte().front();
    ASSERT_FALSE(unt.m_apKla.empty() || unt.m_apLe.empty() || unt.m_apFa.empty());
    const std::string stunde = std::to_string(unt.m_nNummer) + "," + Zitat(unt.m_apKla.front()->m_strName) + "," +
                               Zitat(unt.m_apLe.front()->m_strName) + "," + Zitat(unt.m_apFa.front()->m_strName) +
                               ",,";
    const std::string lang(1'000'000, 'A');
    const std::vector<schulstand::SFeindlicherLeserFall> faelle = {
        // Classes (the classic reader).
        Fall("class line cut after its home room", 3, BisSpalte(klasse, 4), 1, "ohne Zeilenende nach 4 von 29"),
        Fall("periods a day 300", 3, MitSpalte(klasse, 7, "300") + "\r\n", 1, "Feld 7: '300' liegt nicht zwischen 0 und 255"),
        Fall("periods a day -1", 3, MitSpalte(klasse, 7, "-1") + "\r\n", 1, "Feld 7: '-1' liegt nicht zwischen 0 und 255"),
        Fall("periods a day no number", 3, MitSpalte(klasse, 7, "sieben") + "\r\n", 1, "Feld 7: 'sieben' ist keine Zahl"),
        Fall("class given twice", 3, klasse + "\r\n" + klasse + "\r\n", 2, "stand schon in Zeile 1"),
        Fall("name of a megabyte", 3, MitSpalte(klasse, 1, Zitat(lang)) + "\r\n", 1, "Feld 1 ist länger als 1000 Zeichen"),
        Fall("name of 256 characters", 3, MitSpalte(klasse, 1, Zitat(std::string(256, 'K'))) + "\r\n", 1,
             "Feld 1 ist länger als 255 Zeichen"),
        Fall("teacher's long name of 256 characters", 4, "\"NEU8\",\"" + std::string(256, 'L') + "\"\r\n", 1,
             "Feld 2 ist länger als 255 Zeichen"),
        // Lessons (the classic reader).
        Fall("lesson line cut after its subject", 2, BisSpalte(unterricht, 7), 1, "ohne Zeilenende nach 7 von 41"),
        Fall("lesson number beyond its range", 2, MitSpalte(unterricht, 1, "99999999999") + "\r\n", 1,
             "Feld 1: '99999999999' liegt nicht zwischen"),
        Fall("lesson of an unknown class", 2, MitSpalte(unterricht, 5, Zitat("ZZ9")) + "\r\n", 1,
             "Feld 5: 'ZZ9' ist kein bekannter Kurzname"),
        Fall("lesson of an unknown teacher", 2, MitSpalte(unterricht, 6, Zitat("ZZ9")) + "\r\n", 1,
             "Feld 6: 'ZZ9' ist kein bekannter Kurzname"),
        Fall("lesson number after another lesson", 2,
             unterricht + "\r\n" + MitSpalte(unterricht, 1, "99999") + "\r\n" + unterricht + "\r\n", 3,
             "stand schon in Zeile 1"),
        // The timetable (the generic reader, the classic layout).
        Fall("timetable line cut after its room", 1, stunde.substr(0, stunde.size() - 1), 1, "ohne Zeilenende nach 5 von 7"),
        Fall("timetable day beyond its range", 1, stunde + "99999999999,1\r\n", 1,
             "Feld 6: '99999999999' liegt nicht zwischen"),
        Fall("timetable period no number", 1, stunde + "1,erste\r\n", 1, "Feld 7: 'erste' ist keine Zahl"),
        // Exams: a period that is no number or does not fit.
        Fall("exam to period 99999999999", 17, MitSpalte(klausur, 6, "99999999999") + "\r\n", 1,
             "Feld 6: '99999999999' liegt nicht zwischen"),
        Fall("exam from period 'erste'", 17, MitSpalte(klausur, 5, "erste") + "\r\n", 1, "Feld 5: 'erste' ist keine Zahl"),
    };
    const std::string vorher = Stand();
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

// The teachers' file with the UTF-8 mark: the mark is no part of the first
// key, and the text after it is read as UTF-8. A line that names an element
// the school lacks (a class line's room, a teacher line's department, the
// teacher of a qualification, the student of a course choice, a timetable
// line's room) makes the element and says so with the column.
TEST_F(KlassischFeindlich, WhatIsTakenIsKeptAndAMadeElementIsNamed)
{
    const auto ordner = testenv::FreshDir("klassisch_genommen");
    const std::string langerName = "N" + std::string(254, 'x');
    DateiSchreiben(ordner / "teachers.txt",
                   "\xEF\xBB\xBF\"NEUBOM\",\"Jürgen Bom\"\r\n\"" + langerName + "\",\"Lang\"\r\n");
    ASSERT_EQ(ImportKvuDatei(4, (ordner / "teachers.txt").string(), ',').ergebnis, 0);

    AutoMeldungenRecorder meldungen;
    const std::string klasse = MitSpalte(MitSpalte(EigeneZeile(3), 1, Zitat("NEU9K")), 4, Zitat("RNEU9"));
    DateiSchreiben(ordner / "classes.txt", klasse + "\r\n");
    ASSERT_EQ(ImportKvuDatei(3, (ordner / "classes.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "classes.txt, Zeile 1: ", "Feld 4: 'RNEU9' war unbekannt und wurde neu angelegt"));

    // The timetable file names the slots of its school's grid: a slot this
    // grid lacks is named and passed over, the file is taken.
    const CUnt& unt = *TheUntListe().Unterrichte().front();
    ASSERT_FALSE(unt.m_apKla.empty() || unt.m_apLe.empty() || unt.m_apFa.empty());
    DateiSchreiben(ordner / "timetable.txt", std::to_string(unt.m_nNummer) + "," + Zitat(unt.m_apKla.front()->m_strName) +
                                                 "," + Zitat(unt.m_apLe.front()->m_strName) + "," +
                                                 Zitat(unt.m_apFa.front()->m_strName) + ",,9,99\r\n");
    ASSERT_EQ(ImportKvuDatei(1, (ordner / "timetable.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "timetable.txt, Zeile 1: ", "Tag 9, Stunde 99 liegt nicht im Zeitraster"));

    // A teacher's department the school lacks (column 17) is made, and said.
    DateiSchreiben(ordner / "departments.txt", "\"NEUABT\",\"Neu\",,,,,,,,,,,,,,,\"ANEU9\"\r\n");
    ASSERT_EQ(ImportKvuDatei(4, (ordner / "departments.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "departments.txt, Zeile 1: ", "Feld 17: 'ANEU9' war unbekannt und wurde neu angelegt"));

    // Records of an element's entries make the element they name, and say
    // so: a teacher's qualification, a student's course choice, a
    // timetable line's room.
    DateiSchreiben(ordner / "qualifications.txt", "\"NEUQ9\",\"D\",5,10\r\n");
    ASSERT_EQ(ImportKvuDatei(8, (ordner / "qualifications.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "qualifications.txt, Zeile 1: ", "Feld 1: 'NEUQ9' war unbekannt und wurde neu angelegt"));
    DateiSchreiben(ordner / "choices.txt", "\"NEUS9\",,,,,,,,,,,,,\r\n");
    ASSERT_EQ(ImportKvuDatei(15, (ordner / "choices.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "choices.txt, Zeile 1: ", "Feld 1: 'NEUS9' war unbekannt und wurde neu angelegt"));
    DateiSchreiben(ordner / "rooms.txt", std::to_string(unt.m_nNummer) + "," + Zitat(unt.m_apKla.front()->m_strName) + "," +
                                              Zitat(unt.m_apLe.front()->m_strName) + "," +
                                              Zitat(unt.m_apFa.front()->m_strName) + "," + Zitat("RNEU8") + ",1,1\r\n");
    ASSERT_EQ(ImportKvuDatei(1, (ordner / "rooms.txt").string(), ',').ergebnis, 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "rooms.txt, Zeile 1: ", "Feld 5: 'RNEU8' war unbekannt und wurde neu angelegt"));

    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('M', "ANEU9"));
    EXPECT_TRUE(Gefunden('L', "NEUBOM"));
    EXPECT_TRUE(Gefunden('L', langerName));
    const CElement* lehrer = TheDaten().GetListe('L')->FindByName("NEUBOM", CElListe::kNameStill);
    ASSERT_NE(lehrer, nullptr);
    EXPECT_NE(lehrer->m_strLangname.find("Jürgen"), std::string::npos) << lehrer->m_strLangname;
    EXPECT_TRUE(Gefunden('K', "NEU9K"));
    EXPECT_TRUE(Gefunden('R', "RNEU9"));
    EXPECT_TRUE(Gefunden('L', "NEUQ9"));
    EXPECT_TRUE(Gefunden('T', "NEUS9"));
    EXPECT_TRUE(Gefunden('R', "RNEU8"));
}

}  // namespace
