// Timetable formats through the data file: the bytes a store writes for a
// format, the values a load reads back, and the values reading changes on
// purpose.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascizeilen.h"
#include "base/progmodus.h"
#include "base/periodenzahl.h"
#include "base/schriftschaetzkontext.h"
#include "base/zeitbereich.h"
#include "document/fensterliste.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/datenschule.h"
#include "support/vertretungaktiv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace {

// The lines of the first format group of a file: from its "0S" to the next
// group record.
std::vector<std::string> FormatGruppe(const std::string& bytes)
{
    std::vector<std::string> zeilen;
    for (const std::string& zeile : datenschule::Zeilen(bytes)) {
        const bool gruppe = zeile.starts_with('0') || zeile.starts_with("RM");
        if (gruppe && !zeilen.empty()) break;
        if (zeile.starts_with("0S") || !zeilen.empty()) zeilen.push_back(zeile);
    }
    return zeilen;
}

std::unique_ptr<CStpFeld> Feld(char art, int x, int y, int breite, std::string_view text = {})
{
    auto feld = std::make_unique<CStpFeld>(art);
    feld->m_nX = x;
    feld->m_nY = y;
    feld->m_nBreite = breite;
    feld->m_strText = text;
    return feld;
}

class StpSaetzeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_apStpFenster.clear();
        StpDateiAnmelden();
    }
    void TearDown() override
    {
        TheDaten().m_apStpFenster.clear();
        SetStpDatei(nullptr);
        DatenDateiTest::TearDown();
    }

    // A teacher format with a value in most of its columns.
    static CStp& VollesFormat()
    {
        datenschule::Neu('L', "Mei");
        WieGeladen();
        CStp& stp = AddStp(std::make_unique<CStp>('L', 20));
        stp.m_strName = "Leh20";
        stp.m_strLangname = "Lehrer Uebersicht";
        stp.m_strElement = "Mei";
        stp.m_nVonTag = datenschule::Datum(20240909).GetTag();
        stp.m_nBisTag = datenschule::Datum(20240920).GetTag();
        stp.SetFlag(CStp::kStandardNormal, true);
        stp.SetFlag(CStp::kWochenModus, true);
        stp.SetFlag(CStp::kTrennlinie, true);
        stp.m_aFlags[6] = 1;
        stp.m_nZeitOptionen = 0x05;
        stp.m_nOption1 = 1;
        stp.m_nOption3 = 1;
        stp.m_nKopfArt = 4;
        stp.m_nFixierung = 2;
        stp.m_nFlags = CFenster::kOffen | CFenster::kMinimiert;
        stp.m_nSichtSpalten = 12;
        stp.m_nDruckWert1 = 345;
        stp.m_nSelSpalte = 3;
        stp.m_nSpalten11 = 4;
        stp.m_nSpaltenUebersicht = 25;
        stp.m_nUebFussnotenSpalten = 3;
        stp.m_nLegendenSpalten = 2;
        stp.m_nSichtZeilen = 30;
        stp.m_nDruckWert2 = 7;
        stp.m_nSelZeile = 5;
        stp.m_nKopfZeilen = 2;
        stp.m_nZeilen11 = 40;
        stp.m_nZeilenUebersicht = 50;
        stp.m_nGespeichertFlag = 1;
        stp.m_nRevision = 3;
        stp.m_nTageProSeite = 4;
        stp.m_nNachZeilen = 10;
        stp.m_nNachSpalten = 15;
        stp.m_nKopfStil = 2;
        stp.m_nBelegtStil = 16;
        stp.m_nFreiStil = 4;
        stp.m_nPlaeneUntereinander = 2;
        stp.m_nPlaeneNebeneinander = 3;
        stp.m_nErstePeriode = 2;
        stp.m_nLetztePeriode = 5;
        stp.m_nErsteWochenStunde = 3;
        stp.m_nLetzteWochenStunde = 27;
        stp.m_nNamenProZeile = 20;
        stp.m_nZeitenProZeile = 8;
        stp.m_nPlaeneProSeite94 = 6;
        stp.m_nLegendenLage = 5;
        stp.m_nUntListenLage = 2;
        stp.m_nKuerzelLage = 8;
        stp.m_nKuerzelArt = 3;
        stp.m_nKuerzelSpalten = 4;
        stp.m_nZeilenKopfStil = 2;
        stp.m_nListenWert = 42;
        stp.m_nX = 10;
        stp.m_nY = 20;
        stp.m_nBreite = 640;
        stp.m_nHoehe = 480;
        stp.m_nMinX = 5;
        stp.m_nMinY = 6;
        stp.m_nErsterTag = 2;
        stp.m_nLetzterTag = 4;
        stp.m_nErsteMinute = 7 * 60 + 45;
        stp.m_nLetzteMinute = 13 * 60 + 5;
        stp.m_nMinErsteStunde = 7;
        stp.m_nMinLetzteStunde = 24;
        stp.m_strUntAnsicht = "Unt-Liste";
        stp.m_nZeilenKopfBreite = 120;
        stp.m_nZeilenHoehe = 80;
        stp.m_nSpaltenBreite = 150;
        stp.m_nKopfHoehe = 60;
        stp.m_aPane = {100, 300, 50, 0};
        stp.m_aGespeichert = {1, 0, 3};
        stp.m_aZaehler = {4, 5};
        stp.m_nLetzterWert = 9;
        stp.m_nProzentA = 120;
        stp.m_nZeichenA = 5;
        stp.m_aBereiche[CStp::kBereichKurzname] = {1, 2, 30, 4};
        stp.m_nProzentE = 80;
        stp.m_nZeichenE = 2;
        stp.m_nProzentF = 90;
        stp.m_nZeilenHoeheF = 25;
        stp.m_nProzentG = 100;
        stp.m_nProzentB = 110;
        stp.m_nProzentC = 90;
        stp.m_nProzentD = 70;
        stp.m_nProzentH = 60;
        stp.m_nProzentI = 50;
        stp.m_nZeichenB = 8;
        stp.m_aSchriften[CStp::kSchriftA].m_nGewicht = 700;
        stp.m_aSchriften[CStp::kBasisSchrift].m_sFaceName = "Arial";
        auto kla = Feld('K', 2, -3, 40);
        kla->m_nIndex = 2;
        kla->m_nOptionen = CStpFeld::kLangname;
        stp.m_aLeFelder.push_back(std::move(kla));
        // The index of the class field stands below the list's count.
        stp.m_aLeFelder.push_back(Feld('F', 50, -3, 30));
        stp.m_aLeFelder.push_back(Feld('R', 90, -3, 30));
        auto text = Feld('T', 0, -40, 100, "Raum, 1");
        text->m_nProzent = 80;
        text->m_nMaxZeichen = 12;
        text->m_nOptionen3 = 0x01;
        stp.m_aTitelFelder.push_back(std::move(text));
        return stp;
    }
};

// What a store writes for a format, column by column; reading it and
// storing again gives the same bytes.
TEST_F(StpSaetzeTest, AFormatIsWrittenColumnByColumnAndComesBackByteForByte)
{
    VollesFormat();
    const std::string bytes = Schreiben();
    const std::vector<std::string> erwartet{
        "0S ,Leh20,Lehrer Uebersicht,Mei,20240909,20240920,,,,UPtE5iQ13N",
        //         1         2         3         4         5         6
        // 3456789012345678901234567890123456789012345678901234567890123456789
        "STL20 211 1 112 345 3  4   25  3 2 30 7   5  240 50 41   3104  10 15",
        "SU        2   16  4   2 3 5 2 27 3  20 8  6 5  2  8  3  4  2 42",
        "St ,10/20,,2~4~0745~1305~007~024,Unt-Liste,640/480,120/80,150/60,5/6,,100,300,50,,,,1,,3,4,5,9",
    };
    const std::vector<std::string> gruppe = FormatGruppe(bytes);
    ASSERT_EQ(gruppe.size(), 4U + 2U + 12U + 4U);
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(gruppe[i], erwartet[i]) << i;
    EXPECT_TRUE(gruppe[4].starts_with("DR"));
    EXPECT_TRUE(gruppe[5].starts_with("Ft"));
    EXPECT_EQ(gruppe[6], "FrA 120700 5   ,1/2/30/4");
    EXPECT_EQ(gruppe[10], "FrE  80400 2");
    EXPECT_EQ(gruppe[11], "FrF  90400     ,0/0/0/25");
    EXPECT_EQ(gruppe[18], "FrL 100400     ,2/-3/42/-3,K2,,,L");
    EXPECT_EQ(gruppe[19], "FrL 100400     ,50/-3/80/-3,F1");
    EXPECT_EQ(gruppe[21], "FrU  80400 12  ,0/-40/100/-40,T1,,,R,Raum; 1");

    TheDaten().m_apStpFenster.clear();
    Lesen(bytes);
    ASSERT_EQ(GetStpListe().size(), 1U);
    EXPECT_EQ(FormatGruppe(Schreiben()), gruppe);
}

TEST_F(StpSaetzeTest, ReadingGivesBackTheFormatsValues)
{
    VollesFormat().m_Html = CStpHtml{999, 2, 120, 40, 1, 1, 0, 3};
    const std::string bytes = Schreiben();
    EXPECT_NE(bytes.find(",1,,3,4,5,9,999,2,120,40,1,1,,3"), std::string::npos);
    TheDaten().m_apStpFenster.clear();
    Lesen(bytes);
    CStp* stp = FindStp("Leh20");
    ASSERT_NE(stp, nullptr);
    EXPECT_EQ(stp->m_cArt, 'L');
    EXPECT_EQ(stp->m_nFormat, 20);
    EXPECT_EQ(stp->m_strLangname, "Lehrer Uebersicht");
    ASSERT_NE(stp->m_pElement, nullptr);
    EXPECT_EQ(stp->m_pElement->m_strName, "Mei");
    EXPECT_EQ(stp->m_nVonTag, datenschule::Datum(20240909).GetTag());
    EXPECT_EQ(stp->m_nBisTag, datenschule::Datum(20240920).GetTag());
    EXPECT_TRUE(stp->HatFlag(CStp::kWochenModus));
    EXPECT_TRUE(stp->HatFlag(CStp::kTrennlinie));
    EXPECT_FALSE(stp->HatFlag(CStp::kJahr91));
    EXPECT_EQ(stp->m_nZeitOptionen, 0x05);
    EXPECT_EQ(stp->m_nFixierung, 2);
    EXPECT_EQ(stp->m_nFlags & (CFenster::kOffen | CFenster::kMinimiert), CFenster::kOffen | CFenster::kMinimiert);
    EXPECT_EQ(stp->m_nMinX, 5);
    EXPECT_EQ(stp->m_nPlaeneProSeite, 6);
    EXPECT_EQ(stp->m_nLetzteWochenStunde, 27);
    EXPECT_EQ(stp->m_nErsteMinute, 7 * 60 + 45);
    EXPECT_EQ(stp->m_nLetzteMinute, 13 * 60 + 5);
    EXPECT_EQ(stp->m_aZaehler, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(stp->m_Html, (CStpHtml{999, 2, 120, 40, 1, 1, 0, 3}));
    EXPECT_EQ(stp->m_aBereiche[CStp::kBereichKurzname], (CRect{1, 2, 30, 4}));
    EXPECT_EQ(stp->m_aSchriften[CStp::kSchriftA].m_nGewicht, 700);
    EXPECT_EQ(stp->m_aSchriften[CStp::kBasisSchrift].m_sFaceName, "Arial");
    // The display mode 4 is written as 'N' and as its digit in "ST": the
    // digit brings it back.
    EXPECT_EQ(stp->m_nKopfArt, 4);
    ASSERT_EQ(stp->m_aLeFelder.size(), 3U);
    const CStpFeld& kla = *stp->m_aLeFelder[0];
    EXPECT_EQ(kla.m_cArt, 'K');
    EXPECT_EQ(kla.m_nIndex, 2);
    EXPECT_EQ(kla.m_nBreite, 40);
    EXPECT_EQ(kla.m_nMaxZeichen, 0);
    EXPECT_EQ(kla.m_nOptionen, CStpFeld::kLangname);
    ASSERT_EQ(stp->m_aTitelFelder.size(), 1U);
    EXPECT_EQ(stp->m_aTitelFelder[0]->m_strText, "Raum; 1");
    EXPECT_EQ(stp->m_aTitelFelder[0]->m_nMaxZeichen, 12);
    // The formats are the window list 1.
    const std::vector<CFenster*>* fenster = GetFensterListe(1);
    ASSERT_NE(fenster, nullptr);
    ASSERT_EQ(fenster->size(), 1U);
    EXPECT_EQ(fenster->front(), stp);
}

// Values that reading changes on purpose, each from a line of its own.
TEST_F(StpSaetzeTest, ReadingRepairsAndDefaultsColumns)
{
    CStp format;
    CStp* stp = &format;
    // Format 92 is shown in the basic layout 1.
    CStp::ReadST(stp, "STK 92");
    EXPECT_EQ(stp->m_nFormat, 92);
    EXPECT_EQ(stp->GetLayoutCode(), 1);
    // Blank columns take their defaults; an old revision becomes 2 and
    // turns on red changed lessons; a later one stays.
    EXPECT_EQ(stp->m_nSichtSpalten, 1);
    EXPECT_EQ(stp->m_nSpalten11, 1);
    EXPECT_EQ(stp->m_nFixierung, 1);
    EXPECT_EQ(stp->m_nRevision, 2);
    EXPECT_TRUE(stp->HatFlag(CStp::kGeaendertRot));
    stp->SetFlag(CStp::kGeaendertRot, false);
    CStp::ReadST(stp, "STK 10" + datenschule::Blanks(51) + "3");
    EXPECT_EQ(stp->m_nRevision, 3);
    EXPECT_FALSE(stp->HatFlag(CStp::kGeaendertRot));

    // Blank period columns show the whole week.
    stp->SetFlag(CStp::kZeitrasterBereich, false);
    CStp::ReadSU(stp, "SU");
    EXPECT_EQ(stp->m_nLetztePeriode, 99);
    EXPECT_EQ(stp->m_nErstePeriode, 1);
    EXPECT_EQ(stp->m_nLetzteWochenStunde, 999);
    EXPECT_EQ(stp->m_nErsteWochenStunde, 1);
    EXPECT_TRUE(stp->HatFlag(CStp::kZeitrasterBereich));
    EXPECT_EQ(stp->m_nZeilenKopfStil, 1);  // limited to 1..3
    // With option 'M' the times per line are 0.
    stp->SetFlag(CStp::kJahr91, true);
    CStp::ReadSU(stp, "SU" + datenschule::Blanks(37) + "12");
    EXPECT_EQ(stp->m_nZeitenProZeile, 0);

    // Stored counts of 0 read as 2; a short minute field is passed over.
    stp->m_nErsteMinute = 99;
    CStp::ReadSt(stp, "St ,1/2,,0~5~0800,,,,,,,,,,,,,,,,0,,7");
    EXPECT_EQ(stp->m_aZaehler, (std::array<int, 2>{2, 2}));
    EXPECT_EQ(stp->m_nLetzterWert, 7);
    EXPECT_EQ(stp->m_nErsteMinute, 99);

    // A week-number font of 20 percent is read as 100; a blank percentage
    // as 100.
    CStp::ReadFr(stp, "FrG0020");
    EXPECT_EQ(stp->m_nProzentG, 100);
    CStp::ReadFr(stp, "FrC    ");
    EXPECT_EQ(stp->m_nProzentC, 100);
    // A percentage of 0, as a format that never had one writes it, is
    // read as the smallest, 20; a blank count of characters as 1.
    CStp::ReadFr(stp, "FrB   0400");
    EXPECT_EQ(stp->m_nProzentB, 20);
    EXPECT_EQ(stp->m_nZeichenB, 1);

    // A field far below its cell is moved to the top; an 'E' field is
    // anchored at the bottom right.
    stp->m_nZeilenHoehe = 100;
    CStp::ReadFr(stp, "FrK0100       ,10/-5000/50/-5000,E1");
    CStp::ReadFr(stp, "FrK0100       ,10/-1200/50/-1200,F1");
    ASSERT_EQ(stp->m_aKlaFelder.size(), 2U);
    EXPECT_EQ(stp->m_aKlaFelder[0]->m_nY, 0);
    EXPECT_EQ(stp->m_aKlaFelder[0]->m_nOptionen & CStpFeld::kRechtsUnten, CStpFeld::kRechtsUnten);
    EXPECT_EQ(stp->m_aKlaFelder[1]->m_nY, -1200);
    EXPECT_EQ(stp->m_aKlaFelder[1]->m_nOptionen & CStpFeld::kRechtsUnten, 0);
    // The element index counts from 1: a 0 or a blank shows the first one.
    for (const char* art : {"F0 ", "L  ", "R", "K2 "}) {
        CStp::ReadFr(stp, std::string("FrR0100       ,1/2/3/4,") + art);
    }
    std::vector<int> indexe;
    for (const auto& feld : stp->m_aAndereFelder) indexe.push_back(feld->m_nIndex);
    EXPECT_EQ(indexe, (std::vector<int>{1, 1, 1, 2}));
    // Other letters and null formats are passed over.
    CStp::ReadFr(stp, "FrX0100       ,1/2/3/4,K1");
    CStp::ReadFr(nullptr, "FrK0100       ,1/2/3/4,K1");
    EXPECT_EQ(stp->m_aKlaFelder.size(), 2U);
}

TEST_F(StpSaetzeTest, OptionLettersByTheProgramsMode)
{
    CStp stp;
    // 'N' stands for the display modes 1 and 4 and reads as 1.
    stp.m_nKopfArt = 4;
    stp.ReadFormatFlagLetters(stp.FormatFlagLetters());
    EXPECT_EQ(stp.m_nKopfArt, 1);
    // Every letter sets its bit and only its bit.
    stp.ReadFormatFlagLetters("UXVCoY7sADaeFfGgJjPruOy0BtHKLTwxbchWklqRnpEvdMm56iQ1234");
    const std::string alle = stp.FormatFlagLetters();
    EXPECT_EQ(alle, "UXVCoY7sADaeFfGgJjPruOy0BtHKLTwxbchWklqRnpEvdMm56iQ1234");
    EXPECT_EQ(stp.m_aFlags[0], 0xFE);
    EXPECT_EQ(stp.m_aFlags[1], 0xF6);
    EXPECT_EQ(stp.m_aFlags[3], 0xEF);
    EXPECT_EQ(stp.m_aFlags[7], 0x1F);

    // In the minute timetable the standard bit follows 'X'; in Light mode
    // 'r' is cleared.
    GetZeitrasterSchalter().bMinutenDaten = true;
    CProgModus::SetLightModus(true);
    stp.ReadFormatFlagLetters("Xr");
    const bool standard = stp.HatFlag(CStp::kStandard);
    const bool beginnEnde = stp.HatFlag(CStp::kBeginnEnde);
    GetZeitrasterSchalter().bMinutenDaten = false;
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(standard);
    EXPECT_FALSE(beginnEnde);

    // In substitution planning it follows 'V', set or not.
    {
        const CVertretungAktiv vertretung;
        stp.ReadFormatFlagLetters("UV");
        EXPECT_TRUE(stp.HatFlag(CStp::kStandard));
        stp.ReadFormatFlagLetters("UX");
        EXPECT_FALSE(stp.HatFlag(CStp::kStandard));
    }
    // Outside both modes the bit is the program's own and stays.
    stp.SetFlag(CStp::kStandard, true);
    stp.ReadFormatFlagLetters("");
    EXPECT_TRUE(stp.HatFlag(CStp::kStandard));
}

// Dates outside the school year move to its start and keep their length as
// far as its end allows; a format showing the whole week of a grid that
// changed shows the whole new grid.
TEST_F(StpSaetzeTest, DatesAndTheWholeWeekFollowTheSchoolYearAndTheGrid)
{
    WieGeladen();
    CStp::ReadName(nullptr, "0S ,X", 0);
    const int beginn = datenschule::Datum(20240902).GetTag();
    const int ende = datenschule::Datum(20250630).GetTag();
    struct Fall {
        int von, bis;
        int vonGelesen, bisGelesen;
    };
    const Fall faelle[] = {
        {20240909, 20240920, datenschule::Datum(20240909).GetTag(), datenschule::Datum(20240920).GetTag()},
        {20230911, 20230922, beginn, beginn + 11},  // before the year: its length stays
        {20250601, 20250705, beginn, beginn + 34},  // reaching past the end
        {20230101, 20260101, beginn, ende},         // longer than the year
    };
    for (const Fall& fall : faelle) {
        CStp stp('K', 10);
        stp.m_DatumVon = datenschule::Datum(fall.von);
        stp.m_DatumBis = datenschule::Datum(fall.bis);
        stp.AfterRead();
        EXPECT_EQ(stp.m_nVonTag, fall.vonGelesen) << fall.von;
        EXPECT_EQ(stp.m_nBisTag, fall.bisGelesen) << fall.von;
        EXPECT_EQ(stp.m_DatumVon.GetTag(), fall.vonGelesen) << fall.von;
    }
    // Empty dates read as the school year; an element that is not there
    // keeps its name.
    CStp* leer = NewStpFromRecord("0S ,Kla3,,Fehlt,,,,,,");
    EXPECT_EQ(leer->m_nVonTag, beginn);
    EXPECT_EQ(leer->m_nBisTag, ende);
    EXPECT_EQ(leer->m_pElement, nullptr);
    EXPECT_EQ(leer->m_strElement, "Fehlt");
    EXPECT_EQ(FindStp("Kla3"), leer);

    CStp* stp = leer;
    CZeitraster& raster = TheZeitraster();
    raster.m_nStundenGeladen = raster.GetStunden();
    stp->SetFlag(CStp::kZeitrasterBereich, true);
    stp->m_nLetztePeriode = 6;
    stp->m_nLetzteWochenStunde = 30;
    CAsciZeilen zeilen;
    stp->WriteFormat(zeilen);
    EXPECT_EQ(stp->m_nLetzteWochenStunde, 30);
    raster.m_nStundenGeladen = 25;
    stp->WriteFormat(zeilen);
    EXPECT_EQ(stp->m_nErstePeriode, 1);
    EXPECT_EQ(stp->m_nLetztePeriode, raster.m_nStundenProTag);
    EXPECT_EQ(stp->m_nErsteWochenStunde, 1);
    EXPECT_EQ(stp->m_nLetzteWochenStunde, raster.GetStunden());
}

TEST_F(StpSaetzeTest, ACopyOwnsItsFieldsAndRepairsAreasAndStyle)
{
    CStp quelle('K', 10);
    quelle.m_aKlaFelder.push_back(Feld('L', 1, 2, 3));
    quelle.m_nBelegtStil = 16;
    quelle.SetBild(std::make_unique<CBild>());
    quelle.GetBild()->FromText(1, "bild.bmp");
    CStp kopie;
    kopie.CopyFrom(quelle, 0);
    ASSERT_EQ(kopie.m_aKlaFelder.size(), 1U);
    EXPECT_NE(kopie.m_aKlaFelder[0].get(), quelle.m_aKlaFelder[0].get());
    kopie.ClearFeldListe(kopie.m_aKlaFelder);
    EXPECT_EQ(quelle.m_aKlaFelder.size(), 1U);
    EXPECT_TRUE(kopie.HatFlag(CStp::kFlachWeissGrau));
    for (const CRect& bereich : kopie.m_aBereiche) {
        EXPECT_GE(bereich.right - bereich.left, 1);
        EXPECT_GE(bereich.top - bereich.bottom, 1);
    }
    ASSERT_NE(kopie.GetBild(), nullptr);
    EXPECT_NE(kopie.GetBild(), quelle.GetBild());
    EXPECT_EQ(kopie.GetBild()->ToText(1), "bild.bmp");

    // Keeping the own fields; a sunken style loses 's'.
    kopie.m_aKlaFelder.push_back(Feld('R', 0, 0, 0));
    quelle.m_nBelegtStil = 2;
    kopie.CopyFrom(quelle, CStp::kFelderBehalten);
    ASSERT_EQ(kopie.m_aKlaFelder.size(), 1U);
    EXPECT_EQ(kopie.m_aKlaFelder[0]->m_cArt, 'R');
    EXPECT_FALSE(kopie.HatFlag(CStp::kFlachWeissGrau));
}

}  // namespace

namespace {

TEST_F(StpSaetzeTest, OneStandardFormatPerKindAndOnlyForSingleTimetables)
{
    CStp& alt = AddStp(std::make_unique<CStp>('K', 1));
    alt.SetFlag(CStp::kStandard, true);
    alt.SetFlag(CStp::kStandardNormal, true);
    CStp& lehrer = AddStp(std::make_unique<CStp>('L', 1));
    lehrer.SetFlag(CStp::kStandard, true);
    CStp& neu = AddStp(std::make_unique<CStp>('K', 10));
    EXPECT_EQ(neu.SetStandard(), 1);
    EXPECT_TRUE(neu.HatFlag(CStp::kStandard));
    EXPECT_TRUE(neu.HatFlag(CStp::kStandardNormal));
    EXPECT_FALSE(alt.HatFlag(CStp::kStandard));
    EXPECT_FALSE(alt.HatFlag(CStp::kStandardNormal));
    EXPECT_TRUE(lehrer.HatFlag(CStp::kStandard));

    testenv::Meldungen().Clear();
    CStp& uebersicht = AddStp(std::make_unique<CStp>('K', 20));
    EXPECT_EQ(uebersicht.SetStandard(), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Format 1, 10 oder 11"), std::string::npos);
    EXPECT_FALSE(uebersicht.HatFlag(CStp::kStandard));
    EXPECT_TRUE(neu.HatFlag(CStp::kStandard));
}

// Before a list is written, an element index at or above the list's count
// becomes 1, and always for the begin, end and ')' fields.
TEST_F(StpSaetzeTest, FieldIndexesAreNormalisedBeforeWriting)
{
    CStp stp('K', 10);
    const std::vector<std::pair<char, int>> felder{{'K', 1}, {'L', 2}, {'R', 3}, {'B', 2}, {')', 2}};
    for (const auto& [art, index] : felder) {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_nIndex = static_cast<std::uint8_t>(index);
        stp.m_aKlaFelder.push_back(std::move(feld));
    }
    CStp::NormalizeFeldListe(stp.m_aKlaFelder);
    std::vector<int> indexe;
    for (const auto& feld : stp.m_aKlaFelder) indexe.push_back(feld->m_nIndex);
    EXPECT_EQ(indexe, (std::vector<int>{1, 2, 3, 1, 1}));
}

}  // namespace

namespace {

// The heading and row heights grow to the line heights of the part fonts
// the layout shows, and never shrink.
TEST(StpKopfMasse, HeadingAndRowGrowToTheFontsOfTheLayout)
{
    CSchaetzKontext kontext;
    const auto gross = [](CStp& stp, int teil) { stp.m_aSchriften[static_cast<std::size_t>(CStp::kSchriftA + teil)].m_nGroesse = 240; };
    CStp tage('K', 1);
    gross(tage, 4);  // E: the weekday heading
    gross(tage, 2);  // C: the period numbers down the rows
    tage.MeasureKopf(kontext);
    const int hoch = tage.m_aSchriften[CStp::kSchriftA + 4].m_nZeilenHoehe;
    ASSERT_GT(hoch, 0);
    EXPECT_EQ(tage.m_nKopfHoehe, hoch);
    EXPECT_EQ(tage.m_nZeilenHoehe, tage.m_aSchriften[CStp::kSchriftA + 2].m_nZeilenHoehe);
    EXPECT_TRUE(tage.HatFlag(CStp::kKopfVergroessert));

    CStp hoeher('K', 1);
    hoeher.m_nKopfHoehe = 10 * hoch;
    hoeher.m_nZeilenHoehe = 10 * hoch;
    hoeher.MeasureKopf(kontext);
    EXPECT_EQ(hoeher.m_nKopfHoehe, 10 * hoch);
    EXPECT_EQ(hoeher.m_nZeilenHoehe, 10 * hoch);
    EXPECT_FALSE(hoeher.HatFlag(CStp::kKopfVergroessert));

    // Layout 11 without a second heading line: no week line height, the
    // heading at least the week-number font.
    CStp woche('K', 11);
    woche.m_nZeilenHoeheH = 50;
    gross(woche, 6);
    woche.MeasureKopf(kontext);
    EXPECT_EQ(woche.m_nZeilenHoeheH, 0);
    EXPECT_GE(woche.m_nKopfHoehe, woche.m_aSchriften[CStp::kSchriftA + 6].m_nZeilenHoehe);
}

}  // namespace

namespace {

std::optional<CPeriodenSpanne> StpTestPeriode()
{
    return CPeriodenSpanne{datenschule::Datum(20241104), datenschule::Datum(20250131)};
}

// A format over the whole school year shows the current period when the
// year has periods; with flag 1, or a shorter range, the year's bounds.
TEST_F(StpSaetzeTest, AWholeYearFormatShowsTheCurrentPeriod)
{
    const int beginn = datenschule::Datum(20240902).GetTag();
    const int ende = datenschule::Datum(20250630).GetTag();
    CStp stp('K', 10);
    stp.m_nVonTag = beginn;
    stp.m_nBisTag = ende;
    int erster = 0, letzter = 0, ersteWoche = 0, letzteWoche = 0;
    stp.GetRangeBounds(erster, letzter, ersteWoche, letzteWoche, 0);
    EXPECT_EQ(erster, beginn);  // one period only
    EXPECT_EQ(letzter, ende);

    SetPeriodenZahl(2);
    const AktuellePeriodenSpanneFn vorher = SetAktuellePeriodenSpanneFn(&StpTestPeriode);
    stp.GetRangeBounds(erster, letzter, ersteWoche, letzteWoche, 1);
    EXPECT_EQ(erster, beginn);
    stp.GetRangeBounds(erster, letzter, ersteWoche, letzteWoche, 0);
    CStp kurz('K', 10);
    kurz.m_nVonTag = beginn;
    kurz.m_nBisTag = beginn + 13;
    int kurzErster = 0, kurzLetzter = 0, w1 = 0, w2 = 0;
    kurz.GetRangeBounds(kurzErster, kurzLetzter, w1, w2, 0);
    SetAktuellePeriodenSpanneFn(vorher);
    SetPeriodenZahl(1);

    EXPECT_EQ(erster, datenschule::Datum(20241104).GetTag());
    EXPECT_EQ(letzter, datenschule::Datum(20250131).GetTag());
    EXPECT_EQ(ersteWoche, datenschule::Datum(20241104).GetTag());  // a Monday
    EXPECT_EQ(letzteWoche, datenschule::Datum(20250127).GetTag());
    EXPECT_EQ(stp.m_nVonTag, ersteWoche);
    EXPECT_EQ(stp.m_nBisTag, letzter);
    EXPECT_EQ(kurzErster, beginn);
    EXPECT_EQ(kurz.m_nBisTag, beginn + 13);
}

}  // namespace

namespace {

std::vector<std::string>& StpTestGeoeffnet()
{
    static std::vector<std::string> namen;
    return namen;
}

void StpTestOeffnen(CStp& stp) { StpTestGeoeffnet().push_back(stp.m_strName); }

TEST_F(StpSaetzeTest, AStudentFormatOpensNothingWithoutStudents)
{
    StpTestGeoeffnet().clear();
    const StpOeffnerFn vorher = SetStpOeffner(&StpTestOeffnen);
    CStp studenten('T', 10);
    studenten.m_strName = "Stud1";
    studenten.Open(0);
    CStp klassen('K', 10);
    klassen.m_strName = "Kla1";
    klassen.Open(0);
    datenschule::Neu('T', "Anna");
    studenten.Open(0);
    SetStpOeffner(vorher);
    EXPECT_EQ(StpTestGeoeffnet(), (std::vector<std::string>{"Kla1", "Stud1"}));
}

}  // namespace

namespace {

// Formats are written in list order; their lines belong to the format of
// the last "0S" only until the next group record.
TEST_F(StpSaetzeTest, FormatGroupsFollowEachOtherAndEndAtTheNextGroup)
{
    WieGeladen();
    AddStp(std::make_unique<CStp>('K', 10)).m_strName = "Kla1";
    AddStp(std::make_unique<CStp>('R', 1)).m_strName = "Rau1";
    const std::string bytes = Schreiben();
    const std::vector<std::string> starts = datenschule::ZeilenMit(bytes, "0S");
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_TRUE(starts[0].starts_with("0S ,Kla1,"));
    EXPECT_TRUE(starts[1].starts_with("0S ,Rau1,"));

    TheDaten().m_apStpFenster.clear();
    LeseZeilen({"0S ,Kla9,,,,,,,,", "STK 10", "0N ,Alias", "STR 20"});
    ASSERT_EQ(GetStpListe().size(), 1U);
    EXPECT_EQ(GetStpListe()[0]->m_cArt, 'K');
    EXPECT_EQ(GetStpListe()[0]->m_nFormat, 10);
}

}  // namespace

namespace {

// A value wider than its column is written as the column's largest value,
// so that the store goes through; the reader limits it the same way.
TEST_F(StpSaetzeTest, AValueTooWideForItsColumnDoesNotStopTheStore)
{
    CStp stp('S', 20);
    stp.m_nSelZeile = 1500;
    stp.m_nTageProSeite = 14;
    stp.m_nNachSpalten = -3;
    CAsciZeilen zeilen;
    stp.WriteFormat(zeilen);
    std::string st;
    for (const std::string& zeile : zeilen.Zeilen()) {
        if (zeile.starts_with("ST")) st = zeile;
    }
    ASSERT_GE(st.size(), 61U);
    EXPECT_EQ(st.substr(42, 3), "999");
    EXPECT_EQ(st.substr(60, 1), "9");
    CStp gelesen;
    CStp::ReadST(&gelesen, st);
    EXPECT_EQ(gelesen.m_nSelZeile, 999);
    EXPECT_EQ(gelesen.m_nTageProSeite, 9);
    EXPECT_EQ(gelesen.m_nNachSpalten, 0);
}

}  // namespace
