// The records of rooms, subjects, corridors, lesson groups and curricula:
// one expected line per record kind (made from the record layouts), the
// readers' defaults and corrections, and the round trip of every value.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "support/datenschule.h"
#include "support/automeldungenrecorder.h"
#include "model/elementdatei.h"
#include "model/bandbedingung.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "support/testenv.h"

namespace {

using datenschule::Blanks;
using datenschule::Datum;
using datenschule::Neu;
using datenschule::Saetze;
using datenschule::SaetzeMit;
using datenschule::Satz;

using RaumFachSaetzeTest = DatenDateiTest;

TEST_F(RaumFachSaetzeTest, RoomLinesAndReadBack)
{
    auto* raum = static_cast<CRaum*>(Neu('R', "R1"));
    raum->m_nKapazitaet = 0;
    raum->m_nGewicht = 0;
    raum->m_nRaumFlags = 0;
    raum->m_cDisloz = '\x05';
    raum->m_strGang1 = "Nord";
    EXPECT_EQ(Satz(*raum, "RA"), "RA" + Blanks(5) + "0");
    EXPECT_EQ(Satz(*raum, "Ra"), "Ra ,Nord");

    CRaum gelesen;
    ReadRaumRA(gelesen, Satz(*raum, "RA"));
    ReadRaumRa(gelesen, Satz(*raum, "Ra"));
    EXPECT_EQ(gelesen.m_nKapazitaet, 0);
    EXPECT_NE(gelesen.m_nRaumFlags & CRaum::kKapazitaetLeer, 0);
    EXPECT_EQ(gelesen.m_nGewicht, 0);
    EXPECT_EQ(gelesen.m_nRaumFlags & CRaum::kGewichtLeer, 0);
    EXPECT_EQ(gelesen.m_cDisloz, ' ');
    EXPECT_EQ(gelesen.m_strGang1, "Nord");

    raum->m_nKapazitaet = 30;
    raum->m_cDisloz = 'B';
    raum->m_nGewicht = 4;
    raum->m_strGang1.clear();
    EXPECT_EQ(Satz(*raum, "RA"), "RA30  B4");
    EXPECT_TRUE(SaetzeMit(*raum, "Ra").empty());
}

TEST_F(RaumFachSaetzeTest, SubjectLinesRoundTrip)
{
    auto* fach = static_cast<CFa*>(Neu('F', "M"));
    fach->m_cFolgeKla = '3';
    fach->m_nNachmittagMin = 1;
    fach->m_nNachmittagMax = 2;
    fach->m_nWochenMin = 3;
    fach->m_nWochenMax = 5;
    fach->m_nCodes2 = 0;
    fach->m_nLeer = 0;
    fach->m_aMinuten = {0, 90, 5, 10, 45, 0, 300};
    fach->m_strFachgruppe = "MINT";
    const std::string fa = Satz(*fach, "FA");
    EXPECT_EQ(fa, "FA3 1 2 3  5  " + Blanks(16) + "   0 1300 5010045   0 5 0");
    EXPECT_EQ(Satz(*fach, "Fa"), "Fa ,MINT");

    CFa gelesen;
    ReadFaFA(gelesen, fa);
    ReadFaFa(gelesen, Satz(*fach, "Fa"));
    EXPECT_EQ(gelesen.m_cFolgeKla, '3');
    EXPECT_EQ(gelesen.m_cFolgeLe, 0);
    EXPECT_EQ(gelesen.m_nNachmittagMin, 1);
    EXPECT_EQ(gelesen.m_nNachmittagMax, 2);
    EXPECT_EQ(gelesen.m_nWochenMin, 3);
    EXPECT_EQ(gelesen.m_nWochenMax, 5);
    EXPECT_EQ(gelesen.m_aMinuten, fach->m_aMinuten);
    EXPECT_EQ(gelesen.m_nLeer, 0);
    EXPECT_EQ(gelesen.m_nCodes2 & CFa::kLeerBits2, 0);
    EXPECT_EQ(gelesen.m_strFachgruppe, "MINT");
}

TEST_F(RaumFachSaetzeTest, SubjectBlankColumnsAndRanges)
{
    CFa leer;
    ReadFaFA(leer, "FA");
    EXPECT_EQ(leer.m_nNachmittagMin, 0);
    EXPECT_EQ(leer.m_nNachmittagMax, 99);
    EXPECT_EQ(leer.m_nWochenMin, 0);
    EXPECT_EQ(leer.m_nWochenMax, 99);
    EXPECT_EQ(leer.m_nCodes2 & CFa::kLeerBits2, CFa::kLeerBits2);
    EXPECT_EQ(leer.m_aMinuten, CFa::kMinutenStandard);
    EXPECT_EQ(leer.m_nLeer, 0xFF);

    // The afternoon maximum stays within the weekly maximum read before it.
    CFa fach;
    ReadFaFA(fach, "FA    12  0 10");
    EXPECT_EQ(fach.m_nWochenMax, 10);
    EXPECT_EQ(fach.m_nNachmittagMax, 10);
}

TEST_F(RaumFachSaetzeTest, CorridorSupervisionsWrittenSortedAndReadBack)
{
    auto* lehrer = Neu('L', "AB");
    auto* gang = static_cast<CGang*>(Neu('H', "G1"));
    gang->m_cDisloz = 'A';
    CAufsichtEintrag eintrag;
    eintrag.m_strName = "AB";
    eintrag.m_pElement = lehrer;
    eintrag.m_nWochentag = 2;
    eintrag.m_nPause = 3;
    gang->m_aAufsichten.push_back(eintrag);
    CAufsichtEintrag frueher = eintrag;
    frueher.m_nWochentag = 1;
    frueher.m_nPeriode = 1;
    frueher.m_nArt = 0;
    gang->m_aAufsichten.push_back(frueher);
    CAufsichtEintrag geloescht = eintrag;
    geloescht.m_nFlags = CAufsichtEintrag::kGeloescht;
    geloescht.m_nWochentag = 4;
    gang->m_aAufsichten.push_back(geloescht);

    EXPECT_EQ(Satz(*gang, "GA"), "GAA");
    EXPECT_EQ(Satz(*gang, "GZ"), "GZ ,AB,1/3,1~0,AB,2/3,0~10");
    // The corridor itself keeps its order.
    EXPECT_EQ(gang->m_aAufsichten[0].m_nWochentag, 2);

    CGang gelesen;
    ReadGangGA(gelesen, "GAA");
    ReadGangGZ(gelesen, Satz(*gang, "GZ"));
    EXPECT_EQ(gelesen.m_cDisloz, 'A');
    ASSERT_EQ(gelesen.m_aAufsichten.size(), 2U);
    EXPECT_EQ(gelesen.m_aAufsichten[0].m_nPeriode, 1);
    EXPECT_EQ(gelesen.m_aAufsichten[0].m_nArt, 0);
    EXPECT_EQ(gelesen.m_aAufsichten[1].m_nArt, 10);
    EXPECT_EQ(gelesen.m_aAufsichten[1].m_strName, "AB");
}

TEST_F(RaumFachSaetzeTest, CorridorReaderStopsAtInvalidSlotAndDropsDuplicates)
{
    CGang gang;
    // 0~0 leaves the duration; the repeated slot is dropped; day 6 is
    // beyond the grid's 5 days and ends the line.
    ReadGangGZ(gang, "GZ ,AB,2/3,0~0,CD,2/3,0~10,EF,6/1,0~10,GH,1/1,0~10");
    ASSERT_EQ(gang.m_aAufsichten.size(), 1U);
    EXPECT_EQ(gang.m_aAufsichten[0].m_nArt, 10);
    EXPECT_EQ(gang.m_aAufsichten[0].m_strName, "AB");
}

TEST_F(RaumFachSaetzeTest, ManySupervisionsSpreadOverLinesAndAllComeBack)
{
    auto* gang = static_cast<CGang*>(Neu('H', "G1"));
    for (int periode = 0; periode < 3; ++periode) {
        for (int tag = 1; tag <= 5; ++tag) {
            for (int pause = 1; pause <= 6; ++pause) {
                CAufsichtEintrag eintrag;
                eintrag.m_strName = "L" + std::to_string(tag * 10 + pause);
                eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
                eintrag.m_nPause = static_cast<std::uint16_t>(pause);
                eintrag.m_nPeriode = static_cast<std::uint8_t>(periode);
                gang->m_aAufsichten.push_back(eintrag);
            }
        }
    }
    const std::vector<std::string> zeilen = SaetzeMit(*gang, "GZ");
    EXPECT_GT(zeilen.size(), 1U);
    CGang gelesen;
    for (const std::string& zeile : zeilen) {
        // Each line holds whole entries: three fields each (the trailing
        // comma is cut).
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ',') % 3, 0) << zeile;
        ReadGangGZ(gelesen, zeile);
    }
    EXPECT_EQ(gelesen.m_aAufsichten.size(), gang->m_aAufsichten.size());
}

TEST_F(RaumFachSaetzeTest, GroupLineAndWeekMask)
{
    auto* gru = static_cast<CGru*>(Neu('G', "Gr1"));
    gru->m_Von = Datum(20241001);
    gru->m_nDatumFlags = CGru::kBisLeer;
    gru->m_nWochentypen = 0x4000;
    gru->m_aUnterbrechungen.push_back({Datum(20241101), Datum(20241110)});
    EXPECT_EQ(Satz(*gru, "GR"), "GR ,20241001,, X,,,20241101,20241110");

    CGru gelesen;
    ReadGruGR(gelesen, Satz(*gru, "GR"));
    EXPECT_EQ(gelesen.m_Von.GetTag(), gru->m_Von.GetTag());
    EXPECT_EQ(gelesen.m_Bis.GetTag(), AktuellesSchuljahr().m_Ende.GetTag());
    EXPECT_EQ(gelesen.m_nDatumFlags, CGru::kBisLeer);
    EXPECT_EQ(gelesen.m_aUnterbrechungen.size(), 1U);

    AktuellesSchuljahr().m_nWochenTypen = 2;
    struct Fall {
        const char* feld;
        std::uint16_t maske;
    };
    for (const Fall fall : {Fall{"XX", 0xFFFF}, Fall{"", 0xFFFF}, Fall{"X", 0x8000}, Fall{" X", 0x4000}}) {
        CGru gruppe;
        ReadGruGR(gruppe, std::string("GR ,,,") + fall.feld);
        EXPECT_EQ(gruppe.m_nWochentypen, fall.maske) << fall.feld;
    }
    AktuellesSchuljahr().m_nWochenTypen = 0;
}

TEST_F(RaumFachSaetzeTest, GroupInterruptionOverStartMovesTheDate)
{
    testenv::SetSchuljahr(20240801, 20250731);
    AutoMeldungenRecorder meldungen;
    CGru gru;
    gru.m_strName = "Gr1";
    ReadGruGR(gru, "GR ,20240901,20250630,,,,20240820,20240910,20250101,20250105");
    EXPECT_EQ(gru.m_Von.GetYmd(), 20240911);
    EXPECT_EQ(gru.m_nDatumFlags & CGru::kVonLeer, 0);
    EXPECT_EQ(gru.m_aUnterbrechungen.size(), 1U);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10097);
    EXPECT_EQ(meldungen.eintraege[0].text, "Unterrichtsgruppe: Gr1");
}

TEST_F(RaumFachSaetzeTest, CurriculumLines)
{
    auto* tafel = static_cast<CStTafel*>(Neu('S', "Plan"));
    tafel->m_aFaecher.emplace_back();
    tafel->m_aFaecher.back().m_strFach = "D";
    CSttFach voll;
    voll.m_strFach = "M";
    voll.m_aBloecke = {2, 3};
    voll.m_nWochenMin = 2;
    voll.m_nWochenMax = 4;
    voll.m_nFlags = CSttFach::kSchalter1 | CSttFach::kSchalter2 | CSttFach::kDoppelMinLeer | CSttFach::kDoppelMaxLeer;
    voll.m_nFlagA = 1;
    voll.m_cStatistik = 'P';
    voll.m_aStatistik = {1, 2, 0, 4};
    tafel->m_aFaecher.push_back(voll);

    const std::vector<std::string> zeilen = SaetzeMit(*tafel, "TT");
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0], "TT" + Blanks(15) + ",D,F");
    EXPECT_EQ(zeilen[1], "TT2  4  " + Blanks(7) + "1 ,M,F,2~3,0~0~1~1~0,P{1{2{0{4{");
    EXPECT_EQ(CSttFach::FromRecord(zeilen[1]), voll);
    // An empty field 4 reads as all three switches set: the new line comes
    // back with its third switch set, nothing else changed.
    CSttFach neu = tafel->m_aFaecher[0];
    neu.m_nFlags |= CSttFach::kSchalter3;
    EXPECT_EQ(CSttFach::FromRecord(zeilen[0]), neu);
}

}  // namespace

namespace {

TEST(BandBedSatzTest, RepeatedEntryLeftOutAndReadBack)
{
    CBandBed bedingung;
    bedingung.m_nNummer = 7;
    bedingung.m_nMaxKurse = 2;
    bedingung.m_nVerknuepftNr = 3;
    bedingung.m_aNummern = {3, 3, 4};
    bedingung.m_aTexte = {"Mathe", "Mathe", "Physik"};
    CAsciZeilen zeilen(Codepage::Cp1252);
    bedingung.WriteRecord(zeilen);
    zeilen.FinishLines();
    ASSERT_EQ(zeilen.Zeilen().size(), 1U);
    EXPECT_EQ(zeilen.Zeilen()[0], "0B ,7,2,,3,,,,,,,3-Mathe,4-Physik");

    CBandBed gelesen;
    gelesen.ReadRecord(zeilen.Zeilen()[0]);
    EXPECT_EQ(gelesen.m_nNummer, 7);
    EXPECT_EQ(gelesen.m_nMaxKurse, 2);
    EXPECT_EQ(gelesen.m_nVerknuepftNr, 3);
    EXPECT_EQ(gelesen.m_aNummern, (std::vector<std::uint16_t>{3, 4}));
    EXPECT_EQ(gelesen.m_aTexte, (std::vector<std::string>{"Mathe", "Physik"}));

    // An entry without '-' ends the list.
    gelesen.ReadRecord("0B ,1,,,,,,,,,,5-Bio,Chemie,6-Info");
    EXPECT_EQ(gelesen.m_aNummern, (std::vector<std::uint16_t>{5}));

    CAsciZeilen leer(Codepage::Cp1252);
    CBandBed().WriteRecord(leer);
    EXPECT_TRUE(leer.Zeilen().empty());
}

}  // namespace

namespace {


// Every record of these kinds through a whole data file: written, read into
// an empty model, and written again to the same lines.
TEST_F(DatenDateiTest, SubjectCorridorGroupCurriculumThroughTheFile)
{
    auto* fach = static_cast<CFa*>(Neu('F', "M"));
    fach->m_cFolgeLe = 'A';
    fach->m_nWochenMax = 6;
    fach->m_nNachmittagMax = 6;
    fach->m_nCodes2 = 0;
    fach->m_strFachgruppe = "MINT";
    Neu('L', "AB");
    auto* gang = static_cast<CGang*>(Neu('H', "G1"));
    gang->m_cDisloz = '2';
    CAufsichtEintrag eintrag;
    eintrag.m_strName = "AB";
    eintrag.m_nWochentag = 3;
    eintrag.m_nPause = 2;
    gang->m_aAufsichten.push_back(eintrag);
    auto* gru = static_cast<CGru*>(Neu('G', "Gr1"));
    gru->m_Bis = CDatum::FromTag(gru->m_Bis.GetTag() - 30);
    gru->m_nDatumFlags = CGru::kVonLeer;
    const int bis = gru->m_Bis.GetTag();
    auto* tafel = static_cast<CStTafel*>(Neu('S', "Plan"));
    CSttFach zeile;
    zeile.m_strFach = "M";
    zeile.m_aBloecke = {2};
    tafel->m_aFaecher.push_back(zeile);

    const std::string datei = Schreiben();
    for (const char* tag : {"FA", "Fa", "GA", "GZ", "GR", "TT"}) {
        EXPECT_EQ(datenschule::ZeilenMit(datei, tag).size(), 1U) << tag;
    }
    // Reading empties the model: the elements above are gone.
    Lesen(datei);
    auto* fach2 = static_cast<CFa*>(Liste('F').FindByName("M", 0));
    ASSERT_NE(fach2, nullptr);
    EXPECT_EQ(fach2->m_cFolgeLe, 'A');
    EXPECT_EQ(fach2->m_nWochenMax, 6);
    EXPECT_EQ(fach2->m_strFachgruppe, "MINT");
    auto* gang2 = static_cast<CGang*>(Liste('H').FindByName("G1", 0));
    ASSERT_NE(gang2, nullptr);
    EXPECT_EQ(gang2->m_cDisloz, '2');
    ASSERT_EQ(gang2->m_aAufsichten.size(), 1U);
    EXPECT_NE(gang2->m_aAufsichten[0].m_pElement, nullptr);
    auto* gru2 = static_cast<CGru*>(Liste('G').FindByName("Gr1", 0));
    ASSERT_NE(gru2, nullptr);
    EXPECT_EQ(gru2->m_Bis.GetTag(), bis);
    auto* tafel2 = static_cast<CStTafel*>(Liste('S').FindByName("Plan", 0));
    ASSERT_NE(tafel2, nullptr);
    ASSERT_EQ(tafel2->m_aFaecher.size(), 1U);
    EXPECT_EQ(tafel2->m_aFaecher[0], zeile);
    for (const char* tag : {"FA", "Fa", "GA", "GZ", "GR", "TT"}) {
        EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), tag), datenschule::ZeilenMit(datei, tag)) << tag;
    }
}

}  // namespace
