// Window descriptors in the data file: the generic "0D" record with the
// reader's clamping, the routing of the window section's lines (records of
// windows whose code is elsewhere come back unchanged), the screen-set
// records and the passes that collect and reopen windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "support/datenschule.h"
#include "document/bildschirmsatz.h"
#include "calendar/fenster_ferien.h"
#include "courses/coursesmodul.h"
#include "document/fenster_planung.h"
#include "input/fenster_stammdat.h"
#include "input/fenster_unteingabe.h"
#include "input/fenster_ufolg.h"
#include "input/fenster_untmatrix.h"
#include "input/fenster_werteinperioden.h"
#include "input/fenster_zeitwunschminut.h"
#include "document/fensterliste.h"
#include "model/kopfwerte.h"
#include "model/levorschlagoptionen.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

using datenschule::Blanks;
using datenschule::ZeilenMit;

std::vector<std::string> Gespeichert(CAsciZeilen& zeilen)
{
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

std::string Hauptsatz(const CFenster& fenster, char buchstabe)
{
    CAsciZeilen zeilen;
    CFenster::Worte worte{};
    CFenster::Texte texte{};
    fenster.GetRecordFields(worte, texte);
    fenster.WriteRecord(buchstabe, worte, texte, zeilen);
    return Gespeichert(zeilen).at(0);
}

class FensterTest : public DatenDateiTest {
protected:
    static CFensterPlanung& Planung(const char* typ)
    {
        return static_cast<CFensterPlanung&>(*FindStatischesFenster(FensterTyp(typ)));
    }

    void TearDown() override
    {
        ResetFensterRecords();
        DatenDateiTest::TearDown();
    }
};

TEST_F(FensterTest, FreshDescriptorWritesZeroPlacementAndReadsBackWithoutIcon)
{
    const CFenster frisch;
    const std::string satz = Hauptsatz(frisch, 'O');
    EXPECT_EQ(satz, "0DO" + Blanks(21) + ",,,,0/0,,0/0");

    CFenster gelesen;
    gelesen.m_nMinX = 7;
    gelesen.ReadRecord(satz);
    EXPECT_EQ(gelesen.m_nX, 0);
    EXPECT_EQ(gelesen.m_nBreite, 0);
    EXPECT_EQ(gelesen.m_nFlags & CFenster::kMinimiert, 0);
    EXPECT_EQ(gelesen.m_nMinX, 7);
}

TEST_F(FensterTest, OpenMinimisedWindowRoundTripsWithPanesAndFlags)
{
    CFenster fenster;
    fenster.m_nFlags = CFenster::kOffen | CFenster::kMinimiert;
    fenster.m_nX = 12;
    fenster.m_nY = 34;
    fenster.m_nMinX = 5;
    fenster.m_nMinY = 600;
    fenster.m_nBreite = 640;
    fenster.m_nHoehe = 480;
    fenster.m_aPane = {100, 0, 30, 9};
    const std::string satz = Hauptsatz(fenster, 'Z');
    EXPECT_EQ(satz, "0DZ" + Blanks(16) + "1 1  ,,,,12/34,5/600,640/480,,,,100,,30");

    CFenster gelesen;
    gelesen.m_aPane = {1, 2, 3, 4};
    gelesen.ReadRecord(satz);
    EXPECT_EQ(gelesen.m_nFlags, CFenster::kOffen | CFenster::kMinimiert);
    EXPECT_EQ(gelesen.m_nMinY, 600);
    EXPECT_EQ(gelesen.m_nHoehe, 480);
    // A pane of 0 leaves the pane as it was; the fourth is not stored.
    EXPECT_EQ(gelesen.m_aPane, (std::array<std::int32_t, 4>{100, 2, 30, 0}));
}

TEST_F(FensterTest, ReaderClampsPlacementAndIgnoresIconWithoutFlag)
{
    struct Fall {
        std::string felder;
        int x, y, breite, hoehe, minX;
    };
    const std::vector<Fall> faelle = {
        {",,,,20000/30,,100/100", 10, 30, 100, 100, -1},
        {",,,,5/10001,,-5/300", 5, 10, 500, 300, -1},
        {",,,,1/2,9/9,3/4", 1, 2, 3, 4, -1},  // no '1' in column 19
    };
    for (const Fall& fall : faelle) {
        CFenster fenster;
        fenster.m_nFlags = CFenster::kOffen | CFenster::kAktiv;
        fenster.ReadRecord("0Ds" + Blanks(21) + fall.felder);
        EXPECT_EQ(fenster.m_nX, fall.x) << fall.felder;
        EXPECT_EQ(fenster.m_nY, fall.y) << fall.felder;
        EXPECT_EQ(fenster.m_nBreite, fall.breite) << fall.felder;
        EXPECT_EQ(fenster.m_nHoehe, fall.hoehe) << fall.felder;
        EXPECT_EQ(fenster.m_nMinX, fall.minX) << fall.felder;
        // Closed when column 21 is blank; the other flags stay.
        EXPECT_EQ(fenster.m_nFlags, CFenster::kAktiv) << fall.felder;
    }
}

TEST_F(FensterTest, TextFieldWritesCommaAsSemicolon)
{
    CFenster fenster;
    CFenster::Worte worte{};
    CFenster::Texte texte{};
    fenster.GetRecordFields(worte, texte);
    texte[2] = "a,b";
    worte[3] = 65535;
    CAsciZeilen zeilen;
    EXPECT_EQ(fenster.WriteRecord('D', worte, texte, zeilen), 0);
    EXPECT_EQ(Gespeichert(zeilen).at(0), "0DD" + Blanks(21) + ",,a;b,65535,0/0,,0/0");
}

TEST_F(FensterTest, FlagLettersAndLookups)
{
    CFenster fenster;
    fenster.m_nFlags = CFenster::kOffen | CFenster::kVariante | CFenster::kMinimiert;
    EXPECT_EQ(fenster.WriteFlagLetters(), "AnM");
    CFenster gelesen;
    gelesen.ReadFlagLetters("NF");
    EXPECT_EQ(gelesen.m_nFlags, CFenster::kAusgeschlossen | CFenster::kAktiv);

    ASSERT_EQ(GetAlleFenster().size(), 33u);
    EXPECT_EQ(GetAlleFenster().front()->m_nTyp, FensterTyp("Di"));
    EXPECT_EQ(GetAlleFenster().back()->m_nTyp, FensterTyp("EU"));
    // The lesson-units window has its own descriptor, apart from the
    // window of fixed lessons.
    EXPECT_NE(FindStatischesFenster(FensterTyp("EU")), FindStatischesFenster(FensterTyp("UE")));
    ASSERT_NE(FindStatischesFenster(FensterTyp("ZM")), nullptr);
    EXPECT_EQ(&TheZeitwunschMinutFenster(), FindStatischesFenster(FensterTyp("ZM")));
    EXPECT_EQ(GetFensterListe(5), nullptr);
    EXPECT_EQ(GetFensterListe(4)->size(), 33u);
    FindStatischesFenster(FensterTyp("Zr"))->m_nId = 0;
    EXPECT_EQ(FindFensterById(4, 0), nullptr);
    FindStatischesFenster(FensterTyp("Zr"))->m_nId = 42;
    EXPECT_EQ(FindFensterById(4, 42), FindStatischesFenster(FensterTyp("Zr")));
}

TEST_F(FensterTest, SetCreateStructTakesRectangleAndClearsOpen)
{
    CFenster fenster;
    fenster.m_nFlags = CFenster::kOffen;
    fenster.m_nX = 3;
    fenster.m_nBreite = 200;
    CFensterErzeugung ohneParent;
    CFenster::SetCreateStruct(&fenster, ohneParent);
    EXPECT_TRUE(fenster.IsOpen());
    CFensterErzeugung erzeugung{true};
    CFenster::SetCreateStruct(&fenster, erzeugung);
    EXPECT_EQ(erzeugung.x, 3);
    EXPECT_EQ(erzeugung.cx, 200);
    EXPECT_FALSE(fenster.IsOpen());
    CFenster::SetCreateStruct(nullptr, erzeugung);
}

// One "Ft" record as the font writes it.
std::string SchriftSatz(const char* face, int groesse)
{
    CSchrift schrift;
    schrift.m_sFaceName = face;
    schrift.m_nGroesse = static_cast<std::int16_t>(groesse);
    CAsciZeilen zeilen;
    schrift.WriteRecord(zeilen);
    return Gespeichert(zeilen).at(0);
}

// A planning window's main record: the four values and switch 1 in their
// columns (as given, blank-padded), the open flag, switch 2 and the fields.
std::string PlanungSatz(char buchstabe, const char* werte, char schalter1, char schalter2, const std::string& felder)
{
    std::string satz = std::string("0D") + buchstabe + ' ';
    for (int i = 0; i < 4; ++i) satz += std::string(werte + 3 * i, 3) + ' ';
    satz.back() = ' ';  // column 19: not minimised
    satz += schalter1;
    satz += "1 ";  // open
    satz += schalter2;
    return satz + felder;
}

std::string LayoutSatz()
{
    CSeitenLayout layout;
    layout.FromString("1,15,12,25,14,");
    CAsciZeilen zeilen;
    layout.WriteRecord(zeilen);
    return Gespeichert(zeilen).at(0);
}

// A window section as the writer orders it: planning windows with their
// settings and fonts, the diagnosis with its two numbers, the course views
// with their own records, the lesson matrix with fonts and page layout, the
// period planning with its data records, the window groups.
std::vector<std::string> Abschnitt()
{
    return {
        PlanungSatz('P', "  5  3120150", '1', ' ', ",12,,,10/20,,300/200,,,,,,,ABC11D"),
        SchriftSatz("Arial", 100),
        PlanungSatz('S', " 30 99 20200", '0', '1', ",U12,1~2~3~4~1~0,,1/1,,2/2"),
        SchriftSatz("Courier", 80),
        "0DD" + Blanks(18) + "1  ,,4,7,5/5,,6/6",
        "0DK" + Blanks(21) + ",,,,0/0,,0/0",
        "0DK1   x,irgendwas",
        "0DK5 ,mehr",
        "0DF" + Blanks(21) + ",6,1~2~3,,0/0,,0/0",
        "0DFF ,\"L1,L2\"",
        "Fp,3,Text,1,2~3,5~1,5~~1",
        "0DU" + Blanks(18) + "1  ,,,,40/50,,400/300,,,,150,250,100",
        "0DU1" + Blanks(20) + ",,2,,,,,L,K,F",
        SchriftSatz("Arial", 90),
        SchriftSatz("Arial", 110),
        LayoutSatz(),
        "0Dg" + Blanks(18) + "1  ,1,,,100/100,,250/350",
        "0Du" + Blanks(18) + "1  ,,,,60/70,,800/450,,,,300",
        SchriftSatz("Arial", 80),
        SchriftSatz("Courier", 110),
        LayoutSatz(),
        "0DM" + Blanks(18) + "1  ,,,,30/40,,700/300,,,,100",
        SchriftSatz("Arial", 90),
        SchriftSatz("Times", 120),
        LayoutSatz(),
        "0DN" + Blanks(18) + "1  ,,,,60/40,,640/480,,,,100",
        SchriftSatz("Verdana", 90),
        SchriftSatz("Courier", 120),
        LayoutSatz(),
    };
}

TEST_F(FensterTest, WindowSectionComesBackUnchanged)
{
    // The course/student window's records are kept as read while the plain
    // descriptor stands in its place (the courses module not loaded).
    StatischesFensterZuruecknehmen(FensterTyp("Ks"));
    struct SKursFensterZurueck {
        ~SKursFensterZurueck() { KursFensterEinsetzen(); }
    } zurueck;
    TheUntListe().Add(std::make_unique<CUnt>())->m_nNummer = 12;
    const std::vector<std::string> abschnittGelesen = Abschnitt();
    LeseZeilen(abschnittGelesen);
    const CFenster& diagnose = *FindStatischesFenster(FensterTyp("Di"));
    EXPECT_TRUE(diagnose.IsOpen());
    EXPECT_EQ(FindStatischesFenster(FensterTyp("Di"))->m_aZahlen, (std::array<std::int32_t, 2>{4, 7}));
    EXPECT_EQ(FindStatischesFenster(FensterTyp("UM"))->m_nBreite, 400);
    EXPECT_TRUE(TheFensterFenGru().m_bSelbstAufnehmen);
    // Each font goes to the planning window read last.
    EXPECT_EQ(Planung("Pd").m_Schrift.m_sFaceName, "Arial");
    EXPECT_EQ(Planung("Ps").m_Schrift.m_sFaceName, "Courier");
    const auto& matrix = static_cast<const CFensterUntMatrix&>(*FindStatischesFenster(FensterTyp("UM")));
    EXPECT_EQ(matrix.m_Schrift1.m_nGroesse, 90);
    EXPECT_EQ(matrix.m_Schrift2.m_nGroesse, 110);
    EXPECT_TRUE(matrix.Kept().empty());
    EXPECT_EQ(matrix.m_nDruckSpaltenBreite, 2);
    EXPECT_EQ(TheUMatrixOptionen().m_cZellArt, 'F');
    // All master data and the fixed lessons: the second font first, then
    // the print font.
    EXPECT_EQ(TheUnteingabeFenster().m_nBreite, 800);
    EXPECT_EQ(TheUnteingabeFenster().ZweiteSchrift().m_nGroesse, 80);
    EXPECT_EQ(TheUnteingabeFenster().DruckSchrift().m_sFaceName, "Courier");
    EXPECT_EQ(TheStammdatFenster().m_nBreite, 700);
    EXPECT_EQ(TheStammdatFenster().ZweiteSchrift().m_nGroesse, 90);
    EXPECT_EQ(TheStammdatFenster().DruckSchrift().m_sFaceName, "Times");
    // The values per period: the first font, then the print font.
    EXPECT_EQ(TheWerteInPeriodenFenster().m_nBreite, 640);
    EXPECT_EQ(TheWerteInPeriodenFenster().m_Schrift1.m_sFaceName, "Verdana");
    EXPECT_EQ(TheWerteInPeriodenFenster().m_Schrift2.m_sFaceName, "Courier");
    EXPECT_TRUE(TheWerteInPeriodenFenster().Kept().empty());

    const std::string datei = Schreiben();
    std::vector<std::string> abschnitt;
    for (const std::string& zeile : datenschule::Zeilen(datei)) {
        if (zeile.starts_with("0D") || zeile.starts_with("Ft") || zeile.starts_with("Fp") || zeile.starts_with("DR")) {
            abschnitt.push_back(zeile);
        }
    }
    // Written in the section's order; descriptors without records in the
    // file write none.
    EXPECT_EQ(abschnitt, abschnittGelesen);
    // Read again, the same bytes are written.
    Lesen(datei);
    EXPECT_EQ(ZeilenMit(Schreiben(), "0D"), ZeilenMit(datei, "0D"));
    EXPECT_EQ(ZeilenMit(Schreiben(), "Ft"), ZeilenMit(datei, "Ft"));
    EXPECT_EQ(ZeilenMit(Schreiben(), "DR"), ZeilenMit(datei, "DR"));
}

TEST_F(FensterTest, SequencesWindowWritesItsPrintNumbersTwiceAndReadsThemBack)
{
    CFensterUFolg& ufolg = TheUFolgFenster();
    CAsciZeilen leer;
    ufolg.WriteRecords(leer);
    EXPECT_TRUE(leer.Zeilen().empty());  // a fresh descriptor writes nothing

    ufolg.m_aDruck = {12, -3, 0, 7, 0, 1, 2, 1, 70000};
    CAsciZeilen zeilen;
    ufolg.WriteRecords(zeilen);
    const std::vector<std::string> gespeichert = Gespeichert(zeilen);
    ASSERT_EQ(gespeichert.size(), 3U);
    EXPECT_TRUE(gespeichert[1].starts_with("0DV1"));
    EXPECT_TRUE(gespeichert[2].starts_with("0DV2"));
    EXPECT_EQ(gespeichert[1].substr(4), gespeichert[2].substr(4));

    ResetFensterRecords();
    EXPECT_EQ(ufolg.m_aDruck, (std::array<std::int32_t, 9>{}));
    for (const std::string& zeile : gespeichert) ReadFensterRecord(zeile);
    // Each number travels as its low 16 bits.
    EXPECT_EQ(ufolg.m_aDruck, (std::array<std::int32_t, 9>{12, -3, 0, 7, 0, 1, 2, 1, 4464}));
    EXPECT_TRUE(ufolg.Kept().empty());
}

TEST_F(FensterTest, HolidaysWindowWritesItsExtraLineAndReadsFontsButNotTheExtraLine)
{
    CFensterFerien& ferien = TheFerienFenster();
    EXPECT_EQ(ferien.m_nBreite, 1020);
    EXPECT_EQ(ferien.m_nHoehe, 550);
    EXPECT_EQ(ferien.m_aPane, (std::array<std::int32_t, 4>{200, 330, 0, 0}));
    CAsciZeilen leer;
    ferien.WriteRecords(leer);
    EXPECT_TRUE(leer.Zeilen().empty());  // a fresh descriptor writes nothing

    // The extra line would move the window if it were read as the record.
    LeseZeilen({"0DR" + Blanks(18) + "1  ,,,,40/50,,900/480,,,,150,250", "0DR1" + Blanks(20) + ",,,,7/7,,300/300,,,,90,90",
                SchriftSatz("Verdana", 90), SchriftSatz("Courier", 120), LayoutSatz()});
    EXPECT_TRUE(ferien.IsOpen());
    EXPECT_EQ(ferien.m_nX, 40);
    EXPECT_EQ(ferien.m_nBreite, 900);
    EXPECT_EQ(ferien.m_aPane[0], 150);
    EXPECT_EQ(ferien.m_Schrift2.m_sFaceName, "Verdana");
    EXPECT_EQ(ferien.m_Schrift1.m_sFaceName, "Courier");
    CSeitenLayout layout;
    layout.FromString("1,15,12,25,14,");
    EXPECT_EQ(ferien.m_Layout.RecordText(), layout.RecordText());
    EXPECT_TRUE(ferien.Kept().empty());

    // Written: the record and the extra line, no fonts and no page layout.
    const std::vector<std::string> saetze = ZeilenMit(Schreiben(), "0DR");
    ASSERT_EQ(saetze.size(), 2U);
    EXPECT_TRUE(saetze[0].starts_with("0DR "));
    EXPECT_EQ(saetze[1], "0DR1");  // its one empty field goes with the trailing commas
    EXPECT_TRUE(ZeilenMit(Schreiben(), "Ft").empty());

    ResetFensterRecords();
    EXPECT_EQ(ferien.m_nBreite, 1020);
    EXPECT_EQ(ferien.m_Schrift2.m_sFaceName, CSchrift().m_sFaceName);
}

TEST_F(FensterTest, HolidaysCloseGuardReachesOnlyAnOpenFrame)
{
    CFensterFerien& ferien = TheFerienFenster();
    ferien.SetCloseGuard(1);  // no frame: nothing happens
    std::vector<bool> gesetzt;
    ferien.RahmenAnmelden([&gesetzt](bool an) { gesetzt.push_back(an); });
    EXPECT_TRUE(ferien.HatRahmen());
    for (const std::uint8_t flag : {1, 0, 3, 2}) ferien.SetCloseGuard(flag);
    ferien.RahmenAbmelden();
    ferien.SetCloseGuard(1);
    EXPECT_FALSE(ferien.HatRahmen());
    // Only bit 0 counts.
    EXPECT_EQ(gesetzt, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FensterTest, MatrixOptionsRecordCarriesTheOptionsAndStartsFromTheDefaults)
{
    CFensterUntMatrix& matrix = TheUntMatrixFenster();
    CUMatrixOptionen& o = TheUMatrixOptionen();
    matrix.m_nDruckSpalten = 7;
    matrix.m_bZellFilter = 1;
    matrix.m_bAufSeite = 1;
    o.m_cZeilenArt = 'L';
    o.m_cSpaltenArt = 'K';
    o.m_cZellArt = 'F';
    o.m_nZeilenSumme = 3;
    o.m_nWoche = 70000;  // the day number keeps its 32 bits
    o.m_bNeuerUnt = 1;
    TheLeVorschlagOptionen().bJahreswerte = true;
    CAsciZeilen zeilen;
    matrix.WriteOptionen('1', zeilen);
    zeilen.FinishLines();
    const std::string satz = zeilen.Zeilen().at(0);
    EXPECT_TRUE(satz.starts_with("0DU1"));
    // A 0 is an empty field.
    EXPECT_EQ(satz, "0DU1" + Blanks(20) + ",7,,,,,1,L,K,F,,,,,3,,,,70000,,,1,1,,,,1");

    // Options left over from another file do not survive an empty field.
    o.m_bWerte = 1;
    o.m_nSpaltenSumme = 2;
    matrix.m_bZeilenFilter = 1;
    matrix.ReadOptionen(satz);
    EXPECT_EQ(matrix.m_nDruckSpalten, 7);
    EXPECT_EQ(matrix.m_bZellFilter, 1);
    EXPECT_EQ(matrix.m_bAufSeite, 1);
    EXPECT_EQ(matrix.m_bZeilenFilter, 0);
    EXPECT_EQ(o.m_cZeilenArt, 'L');
    EXPECT_EQ(o.m_cSpaltenArt, 'K');
    EXPECT_EQ(o.m_cZellArt, 'F');
    EXPECT_EQ(o.m_nZeilenSumme, 3);
    EXPECT_EQ(o.m_nKopfSpalten, 2);
    EXPECT_EQ(o.m_nSpaltenSumme, 0);
    EXPECT_EQ(o.m_nKopfZeilen, 1);
    EXPECT_EQ(o.m_bWerte, 0);
    EXPECT_EQ(o.m_nWoche, 70000);
    EXPECT_EQ(o.m_bNeuerUnt, 1);
    EXPECT_TRUE(TheLeVorschlagOptionen().bJahreswerte);

    // A kind "." puts all three kinds back.
    std::string punkt = satz;
    const std::size_t l = punkt.find(",L,");
    ASSERT_NE(l, std::string::npos);
    punkt[l + 1] = '.';
    matrix.ReadOptionen(punkt);
    EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "KFL");
    matrix.Grundstellung();
}

TEST_F(FensterTest, PlanningSettingsAreClampedToTheirRanges)
{
    TheUntListe().Add(std::make_unique<CUnt>())->m_nNummer = 4;
    // The time grid has 30 slots. Blank columns give the defaults; column 23
    // counts only in a line of at least 24 characters.
    struct Fall {
        std::string satz;
        std::array<int, 4> werte;
        bool schalter1;
        bool schalter2;
    };
    const Fall faelle[] = {
        {"0DS" + Blanks(21) + ",,,,0/0,,0/0", {2, 2, 100, 100}, true, false},
        {PlanungSatz('S', " 99  1900  5", '7', '1', ",,,,0/0,,0/0"), {30, 2, 200, 20}, true, true},
        {PlanungSatz('S', "  1150 19201", '0', '1', "").substr(0, 23), {2, 99, 20, 200}, false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        LeseZeilen({fall.satz});
        const CFensterPlanung::Einstellungen& e = Planung("Ps").m_Einstellungen;
        EXPECT_EQ((std::array<int, 4>{e.nAktSpalte, e.nAktZeile, e.nSpaltenZoom, e.nZeilenZoom}), fall.werte);
        EXPECT_EQ(e.bUntHalten, fall.schalter1);
        EXPECT_EQ(e.bSatzFlag, fall.schalter2);
    }

    // A band name is kept; the letter follows the type.
    CFensterPlanung& zweite = Planung("Pm");
    LeseZeilen({"0DQ" + Blanks(21) + ",U7x,5~0~5~5~1~1,,3/3,,3/3,,,,,,, b  1K"});
    EXPECT_EQ(zweite.m_Einstellungen.strBand, "U7x");
    EXPECT_EQ(zweite.m_nNummer, 7);
    EXPECT_EQ(zweite.m_Einstellungen.aZeilenBuchstaben, (std::array<char, 4>{0, 'b', 0, 'K'}));
    EXPECT_FALSE(zweite.m_Einstellungen.bStudentenAus);
    EXPECT_TRUE(zweite.HatFlag(CFensterPlanung::kVorne));
    EXPECT_EQ(zweite.m_Einstellungen.nErstePeriode, 5);
    EXPECT_EQ(zweite.m_Einstellungen.nLetzteMinute, 5);
    EXPECT_TRUE(zweite.HatFlag(CFensterPlanung::kKlassenSchueler));
    EXPECT_TRUE(zweite.HatFlag(CFensterPlanung::kUntSchueler));
    EXPECT_EQ(zweite.SatzBuchstabe(), 'Q');
    EXPECT_EQ(Planung("Pd").SatzBuchstabe(), 'P');
    EXPECT_EQ(Planung("Ps").SatzBuchstabe(), 'S');
    CAsciZeilen zeilen;
    zweite.WriteRecords(zeilen);
    // Lesson 7 does not exist: the first lesson becomes current and the
    // text goes.
    std::vector<std::string> saetze = Gespeichert(zeilen);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0], "0DQ   2   2 100 100 1   ,4,5~0~5~5~1~1,,3/3,,3/3,,,,,,, b  1K");
    EXPECT_EQ(zweite.m_nNummer, 4);
    EXPECT_TRUE(saetze[1].starts_with("Ft"));

    // Field 2 is written when its first two numbers are not 0 or the other
    // two differ from the first.
    struct Zahlen {
        std::array<int, 4> zahlen;
        bool geschrieben;
    };
    for (const Zahlen& fall : {Zahlen{{0, 0, 0, 0}, false}, Zahlen{{0, 0, 0, 1}, true}, Zahlen{{0, 3, 0, 0}, true},
                               Zahlen{{70000, 0, 4464, 4464}, true}}) {
        CFensterPlanung::Einstellungen& e = zweite.m_Einstellungen;
        e.nErstePeriode = fall.zahlen[0];
        e.nLetztePeriode = fall.zahlen[1];
        e.nErsteMinute = fall.zahlen[2];
        e.nLetzteMinute = fall.zahlen[3];
        CAsciZeilen z;
        zweite.WriteRecords(z);
        EXPECT_EQ(!GetFeld(Gespeichert(z).at(0).substr(22), 2).empty(), fall.geschrieben) << fall.zahlen[3];
    }
}

TEST_F(FensterTest, PlanningWindowKeepsAnActiveLessonCurrent)
{
    auto& liste = TheUntListe();
    CUnt& geloescht = *liste.Add(std::make_unique<CUnt>());
    CUnt& inaktiv = *liste.Add(std::make_unique<CUnt>());
    CUnt& aktiv = *liste.Add(std::make_unique<CUnt>());
    geloescht.m_nNummer = 1;
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    inaktiv.m_nNummer = 2;
    inaktiv.m_nZustand2 |= CUnt::kZ2Inaktiv;
    aktiv.m_nNummer = 3;
    CFensterPlanung& planung = Planung("Pd");
    struct Fall {
        std::int32_t vorher;
        std::int32_t nachher;
    };
    // No lesson, a deleted one and an inactive one give the first active
    // lesson; an active lesson stays.
    for (const Fall fall : {Fall{0, 3}, Fall{1, 3}, Fall{2, 3}, Fall{3, 3}, Fall{99, 3}}) {
        planung.m_nNummer = fall.vorher;
        planung.AfterRead();
        EXPECT_EQ(planung.m_nNummer, fall.nachher) << fall.vorher;
    }
    // Only inactive lessons: the walk ends on the last one not deleted.
    aktiv.m_nZustand2 |= CUnt::kZ2Inaktiv;
    planung.m_nNummer = 1;
    planung.AfterRead();
    EXPECT_EQ(planung.m_nNummer, 3);
}

TEST_F(FensterTest, ClosedWindowIsWrittenClosedAndOtherLettersAreIgnored)
{
    LeseZeilen({"0DO" + Blanks(18) + "1  ,,,,7/8,,9/9", "0DX" + Blanks(18) + "1  ,,,,1/1,,1/1",
                "0Dl" + Blanks(21) + ",,,,3/3,,3/3", "0Dl1 ,ignoriert"});
    EXPECT_TRUE(FindStatischesFenster(FensterTyp("Op"))->IsOpen());
    EXPECT_EQ(FindStatischesFenster(FensterTyp("KM"))->m_nX, 3);
    EXPECT_TRUE(FindStatischesFenster(FensterTyp("KM"))->Kept().empty());
    AlleFensterZu();
    const std::vector<std::string> saetze = ZeilenMit(Schreiben(), "0DO");
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0], "0DO" + Blanks(21) + ",,,,7/8,,9/9");
}

// ---- Screen sets ---------------------------------------------------------------------

TEST_F(FensterTest, SetNamesAreMadeUniqueAndEntriesFollowTheirSet)
{
    LeseZeilen({"Fe" + std::string("Zr") + "    ,ohne Satz", "0s   ,Plan,Erster,,", "0sV  ,Plan,,S,3",
                "FeSdL11   ,Kla1,1a,5,20240901,20241231,0,10/20,30/40,500/400,,1/2/3/4", "0s   ,Plan"});
    const auto& sets = TheFensterFenGru().m_aSets;
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].m_strName, "Plan");
    EXPECT_EQ(sets[0].m_cModus, 'U');
    EXPECT_EQ(sets[0].m_aEintraege.size(), 0u);
    EXPECT_EQ(sets[1].m_strName, "Planx");
    EXPECT_EQ(sets[2].m_strName, "Planxx");
    EXPECT_EQ(sets[1].m_nFlags, CScreenSet::kAutomatisch);
    EXPECT_EQ(sets[1].m_nKnopf, 3);
    EXPECT_TRUE(TheFensterFenGru().m_bKnoepfe);
    ASSERT_EQ(sets[1].m_aEintraege.size(), 1u);
    const CFenster& eintrag = sets[1].m_aEintraege[0];
    EXPECT_EQ(eintrag.m_nTyp, FensterTyp("Sd"));
    EXPECT_EQ(eintrag.m_cArt, 'L');
    EXPECT_EQ(eintrag.m_nFlags, CFenster::kAktiv | CFenster::kMinimiert | CFenster::kVariante);
    EXPECT_EQ(eintrag.m_strName, "Kla1");
    EXPECT_EQ(eintrag.m_nNummer, 5);
    EXPECT_EQ(eintrag.m_DatumVon, testenv::Datum(20240901));
    EXPECT_EQ(eintrag.m_nMinY, 40);
    EXPECT_EQ(eintrag.m_nHoehe, 400);
    EXPECT_EQ(eintrag.m_aPane, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(FensterTest, SetsRoundTripAndUnstoredSetIsDropped)
{
    CFensterFenGru& gru = TheFensterFenGru();
    CScreenSet& set = gru.m_aSets.emplace_back();
    set.m_strName = "Morgen";
    set.m_strBeschreibung = "Vormittag, alle";
    set.m_cModus = 'U';
    set.m_nFlags = CScreenSet::kMarkeD | CScreenSet::kAutomatisch;
    set.m_nKnopf = 2;
    CFenster* eintrag = set.FindEntry(FensterTyp("Zr"), ' ', "", true);
    eintrag->m_nX = 5;
    eintrag->m_nBreite = 50;
    eintrag->m_nHoehe = 60;
    // The element no longer exists: its name is written empty.
    CFenster* verloren = set.FindEntry(FensterTyp("Sd"), 'L', "Weg", true);
    verloren->m_cArt = 'L';
    verloren->m_strElement = "Niemand";
    CScreenSet& fluechtig = gru.m_aSets.emplace_back();
    fluechtig.m_strName = "Temp";
    fluechtig.m_nFlags = CScreenSet::kNichtSpeichern;

    const std::string datei = Schreiben();
    EXPECT_EQ(ZeilenMit(datei, "0s"), std::vector<std::string>{"0sU  ,Morgen,Vormittag; alle,DS,2"});
    EXPECT_EQ(ZeilenMit(datei, "Fe"), (std::vector<std::string>{"FeZr      ,,,,,,,5/0,,50/60,,0/0/0/0",
                                                                 "FeSdL     ,Weg,,,,,,0/0,,0/0,,0/0/0/0"}));
    Lesen(datei);
    ASSERT_EQ(gru.m_aSets.size(), 1u);
    EXPECT_EQ(ZeilenMit(Schreiben(), "Fe"), ZeilenMit(datei, "Fe"));
}

// A descriptor that records when it is opened.
class Protokollfenster : public CFenster {
public:
    Protokollfenster(std::vector<std::string>& protokoll, std::string name) : m_Protokoll(protokoll)
    {
        m_nTyp = FensterTyp("Zr");
        m_strName = std::move(name);
    }
    void Open(int argument) override
    {
        m_Protokoll.push_back(m_strName + ":" + std::to_string(argument));
        m_nFlags |= kOffen;
    }
    std::vector<std::string>& m_Protokoll;
};

TEST_F(FensterTest, RestorePassesOpenTheActiveWindowLastAndSkipExcluded)
{
    std::vector<std::string> protokoll;
    Protokollfenster a(protokoll, "a");
    Protokollfenster b(protokoll, "b");
    Protokollfenster c(protokoll, "c");
    Protokollfenster d(protokoll, "d");
    for (CFenster* f : {static_cast<CFenster*>(&a), static_cast<CFenster*>(&b), static_cast<CFenster*>(&c)}) {
        f->m_nFlags = CFenster::kOffen;
    }
    b.m_nFlags |= CFenster::kAktiv;
    a.m_nX = 77;
    a.m_nOpenArgument = 3;
    CScreenSet set;
    for (CFenster* f : {static_cast<CFenster*>(&a), static_cast<CFenster*>(&b), static_cast<CFenster*>(&c),
                        static_cast<CFenster*>(&d)}) {
        set.ApplyFenster(f, CScreenSet::kSammeln);
    }
    ASSERT_EQ(set.m_aEintraege.size(), 3u);  // d was not open
    set.FindEntry(FensterTyp("Zr"), ' ', "c", false)->m_nFlags |= CFenster::kAusgeschlossen;

    a.m_nX = 0;
    a.m_nOpenArgument = 9;
    const auto pass = [&](int flags) {
        for (CFenster* f : {static_cast<CFenster*>(&b), static_cast<CFenster*>(&a), static_cast<CFenster*>(&c)}) {
            set.ApplyFenster(f, flags);
        }
    };
    pass(CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kOhneAktive);
    pass(CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kNurAktive);
    // The open argument stays the live one; the placement comes from the set.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"a:9", "b:0"}));
    EXPECT_EQ(a.m_nX, 77);
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(b.m_nFlags & CFenster::kAktiv, 0);
}

TEST_F(FensterTest, ModeSetsAreAutomaticAndFoundAgain)
{
    CFensterFenGru& gru = TheFensterFenGru();
    CScreenSet* horix = gru.GetModusSet(0);
    EXPECT_EQ(horix->m_strName, "Horix");
    EXPECT_EQ(horix->m_nFlags & CScreenSet::kAutomatisch, CScreenSet::kAutomatisch);
    gru.GetModusSet(CDaten::kModusVertretung)->m_nKnopf = 4;
    EXPECT_EQ(gru.m_aSets.size(), 2u);
    EXPECT_EQ(gru.GetModusSet(0), &gru.m_aSets[0]);
    EXPECT_EQ(gru.m_aSets[1].m_cModus, 'V');
    EXPECT_EQ(gru.FindSetByButton(4, 0), &gru.m_aSets[1]);
    EXPECT_EQ(gru.FindSetByButton(4, CFensterFenGru::kNurModus), nullptr);
    EXPECT_EQ(gru.FindSet("Neu", "", CFensterFenGru::kNichtAnlegen), nullptr);
    // Substitution planning in the database keeps its own set.
    EXPECT_EQ(gru.GetModusSet(CDaten::kModusDatenbank | CDaten::kModusVertretung), &gru.m_aSets[1]);
    EXPECT_EQ(gru.GetModusSet(CDaten::kModusDatenbank)->m_strName, "Minut");
}

TEST_F(FensterTest, WindowsOfTheFileReopenWithTheStartWindowLast)
{
    std::vector<std::string> protokoll;
    for (const char* typ : {"Su", "Zr", "Op"}) {
        SetFensterOeffner(FensterTyp(typ), [&protokoll](CStatischesFenster& fenster, int /*argument*/) {
            protokoll.push_back(FensterTypText(fenster.m_nTyp));
        });
    }
    LeseZeilen({"0Ds" + Blanks(18) + "1  ,,,,1/1,,9/9", "0DZ" + Blanks(18) + "1  ,,,,2/2,,9/9",
                "0DO" + Blanks(21) + ",,,,3/3,,9/9"});
    SetStartFensterText(TheKopfWerte(), "Su ");
    AktiveFensterOeffnen();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"Zr", "Su"}));
    EXPECT_EQ(TheFensterFenGru().m_nStartTyp, FensterTyp("  "));
    EXPECT_FALSE(FindStatischesFenster(FensterTyp("Su"))->IsOpen());
    for (const char* typ : {"Su", "Zr", "Op"}) SetFensterOeffner(FensterTyp(typ), {});
    TheKopfWerte().m_nStartFensterTyp = 0;
}

}  // namespace
