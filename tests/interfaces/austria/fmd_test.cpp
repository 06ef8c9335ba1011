// The co-used teachers of the extra-duty window: the scan of the lessons,
// the FMD files the grid writes and the files read back (found without
// regard to case), the earlier months, the merge into the week accounts and
// the grid's checks.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "grid/gridkern.h"
#include "interfaces/austria/fmddatei.h"
#include "interfaces/austria/ppatmdl.h"
#include "interfaces/dateiohnefall.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/automeldungenrecorder.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/schulstand.h"
#include "support/testenv.h"
#include "values/mitverwendung.h"

namespace fmdtest {

using koppschule::NeuerUnt;
using koppschule::Zeile;

std::string Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void Schreiben(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

std::vector<int> Wochen(const CMitverwendungSchule& schule)
{
    std::vector<int> wochen;
    for (const auto& item : schule.m_aWochen) wochen.push_back(item->m_nWoche);
    return wochen;
}

class FmdTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // School year 2006/07: Monday 4 September 2006 to 29 June 2007.
        testenv::SetSchuljahr(20060904, 20070629);
        TheDaten().SetLandCode("AT");
        TheDaten().m_strSchulNummer = "904011";
        m_Ordner = testenv::FreshDir("fmd");
        m_Seite.m_strFMDPath = m_Ordner.string();
        m_Seite.m_pGrid = &m_Grid;
        m_Seite.m_apAuswahl = {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt};
        m_Schule.hugo->m_strPersonalNr = "1111010170";
        m_Schule.maier->m_strPersonalNr = "2222020270";
        m_Schule.schmidt->m_strPersonalNr = "3333030370";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    // Hugo teaches the co-use subject MV in class FS1 of school 904099,
    // Maier DE in class FS2 whose long name begins with school 904088,
    // Schmidt MV without an FS class; Hugo's MA in 1a is no co-use.
    void Lehrer()
    {
        auto* mv = static_cast<CFa*>(fixture::NeuesElement('F', "MV", "Mitverwendung"));
        auto* fs1 = static_cast<CKla*>(fixture::NeuesElement('K', "FS1"));
        fs1->m_strStammschule = "904099";
        auto* fs2 = static_cast<CKla*>(fixture::NeuesElement('K', "fs2", "904088 Nachbarschule"));
        NeuerUnt(1, {Zeile{mv, {fs1}, m_Schule.hugo}});
        NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
        NeuerUnt(3, {Zeile{m_Schule.de, {fs2}, m_Schule.maier}});
        NeuerUnt(4, {Zeile{mv, {m_Schule.k1b}, m_Schule.schmidt}});
    }

    CMitverwendung& Eintrag(CLe& lehrer)
    {
        auto& eintrag = m_Seite.m_Mitverwendung[lehrer.m_strName];
        if (eintrag == nullptr) eintrag = std::make_unique<CMitverwendung>(lehrer);
        return *eintrag;
    }

    std::filesystem::path m_Ordner;
    CGridKern m_Grid;
    CPPATMDL m_Seite;
};

TEST_F(FmdTest, FileNamesCarryYearMonthAndSixDigitSchoolNumbers)
{
    EXPECT_EQ(FmdDateiName(2007, 1, "904011"), "71904011.FMD");
    EXPECT_EQ(FmdDateiName(2006, 10, "904011"), "6A904011.FMD");
    EXPECT_EQ(FmdDateiName(2006, 12, "904011"), "6C904011.FMD");
    EXPECT_EQ(FmdDateiName(1999, 9, "123456"), "99123456.FMD");
    EXPECT_EQ(FmdDateiName(2010, 2, "904011"), "102904011.FMD");
    EXPECT_EQ(FmdMuster(2007, 1), "71??????.FMD");
    for (const char* falsch : {"??????", "90401", "9040111", "90401a", ""}) {
        EXPECT_EQ(FmdDateiName(2007, 1, falsch), "") << falsch;
    }
    EXPECT_EQ(FmdKopf("904011", 2007, 1), "00 904011 2007  1");
    EXPECT_EQ(FmdLehrerZeile("1111010170", 5, 2, 300, "1F-0000", 4), "L0 1111010170  05 02 00300 1F-0000 04");
    EXPECT_EQ(JahrDesMonats(9), 2006);
    EXPECT_EQ(JahrDesMonats(1), 2007);
}

TEST_F(FmdTest, CaseBlindLookupFindsTheFilesAsWindowsWould)
{
    Schreiben(m_Ordner / "71904099.fmd", "x");
    Schreiben(m_Ordner / "71904088.FMD", "x");
    Schreiben(m_Ordner / "72904099.FMD", "x");
    EXPECT_EQ(DateiOhneFall(m_Ordner, "71904099.FMD"), m_Ordner / "71904099.fmd");
    EXPECT_EQ(DateiOhneFall(m_Ordner, "71904088.fmd"), m_Ordner / "71904088.FMD");
    EXPECT_TRUE(DateiOhneFall(m_Ordner, "71904077.FMD").empty());
    EXPECT_TRUE(DateiOhneFall(m_Ordner / "fehlt", "71904099.FMD").empty());
    EXPECT_EQ(DateienOhneFall(m_Ordner, "71??????.fmd"),
              (std::vector<std::filesystem::path>{m_Ordner / "71904088.FMD", m_Ordner / "71904099.fmd"}));
    EXPECT_TRUE(NamePasstOhneFall("abc.TXT", "A*.txt"));
    EXPECT_FALSE(NamePasstOhneFall("abc.TXT", "A?.txt"));
}

TEST_F(FmdTest, ScanFindsCoUsedTeachersAndTheirSchoolsWeeks)
{
    Lehrer();
    ASSERT_EQ(m_Seite.MitverwendungSuchen(2007, 1), 0);
    ASSERT_EQ(m_Seite.m_Mitverwendung.size(), 3U);
    const CMitverwendung& hugo = *m_Seite.m_Mitverwendung.at("Hugo");
    ASSERT_EQ(hugo.m_aSchulen.size(), 1U);
    EXPECT_EQ(hugo.m_aSchulen[0]->m_strSchulNummer, "904099");
    EXPECT_EQ(Wochen(*hugo.m_aSchulen[0]), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m_Seite.m_Mitverwendung.at("Maier")->m_aSchulen[0]->m_strSchulNummer, "904088");
    // Schmidt's school is unknown: a message names lesson and teacher.
    EXPECT_EQ(m_Seite.m_Mitverwendung.at("Schmidt")->m_aSchulen[0]->m_strSchulNummer, "??????");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(
                  "Im Untericht 4 des Lehrers Schmidt muß eine FS-Klasse mit der Schulnummer der Fremdschule "
                  "eingetragen werden."),
              std::string::npos);

    // A month outside the school year has no week.
    testenv::Meldungen().Clear();
    EXPECT_EQ(m_Seite.MitverwendungSuchen(2007, 8), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Keine Woche des gewählten Monats liegt im Schuljahr !"),
              std::string::npos);
}

TEST_F(FmdTest, JanuaryAcrossTheYearEndListsWeek52First)
{
    testenv::SetSchuljahr(20050905, 20060630);
    Lehrer();
    ASSERT_EQ(m_Seite.MitverwendungSuchen(2006, 1), 0);
    EXPECT_EQ(Wochen(*m_Seite.m_Mitverwendung.at("Hugo")->m_aSchulen[0]), (std::vector<int>{52, 1, 2, 3, 4, 5}));

    // Saturday 1 December 2007 lies in calendar week 48.
    testenv::SetSchuljahr(20070903, 20080627);
    ASSERT_EQ(m_Seite.MitverwendungSuchen(2007, 12), 0);
    EXPECT_EQ(Wochen(*m_Seite.m_Mitverwendung.at("Hugo")->m_aSchulen[0]), (std::vector<int>{48, 49, 50, 51, 52, 1}));
}

TEST_F(FmdTest, GridEditsBecomeFilesThatReadBackWithoutRegardToCase)
{
    Lehrer();
    ASSERT_EQ(m_Seite.MitverwendungSuchen(2007, 1), 0);
    m_Seite.GridFuellen(false);
    // Hugo 5 weeks, Maier 5, Schmidt 5, and the header row.
    ASSERT_EQ(m_Grid.GetRows(), 16);
    EXPECT_EQ(m_Grid.GetTextMatrix(0, 3), "AnzVertr");
    EXPECT_TRUE(m_Grid.GetColHidden(CPPATMDL::kSpalteAnzOrd));
    EXPECT_EQ(m_Grid.ZelleRef(1, 0).hintergrund.value_or(0), CPPATMDL::kFarbeFehlt);
    // Rows 1-5 Hugo (map order), 6-10 Maier, 11-15 Schmidt.
    ASSERT_EQ(m_Grid.GetTextMatrix(2, 0), "Hugo");
    m_Grid.SetTextMatrix(2, CPPATMDL::kSpalteAnzVertr, "2");
    m_Grid.SetTextMatrix(2, CPPATMDL::kSpalteAnzOrd, "3");
    m_Grid.SetTextMatrix(2, CPPATMDL::kSpalteVBFLZ, "1");
    std::string tage = "1F-";
    ASSERT_TRUE(m_Seite.GridPruefen(2, CPPATMDL::kSpalteTage, tage));
    EXPECT_EQ(tage, "1F-0000");
    m_Grid.SetTextMatrix(2, CPPATMDL::kSpalteTage, tage);
    EXPECT_EQ(m_Grid.ZelleRef(2, 0).hintergrund.value_or(0), CPPATMDL::kFarbeGeliefert);
    EXPECT_TRUE(m_Seite.m_bGeaendert);
    // Ctrl held while the grid is read: every row counts as delivered.
    m_Seite.m_fnStrg = [] { return true; };
    m_Seite.GridLesen();
    m_Seite.m_fnStrg = nullptr;

    CNachfrageFake fragen;
    m_Seite.FMDSchreiben(2007, 1);
    EXPECT_FALSE(m_Seite.m_bGeaendert);
    // The unknown school's file cannot be named: the switchable message,
    // and the other files are written.
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen[0].text.find("Die Datei " + (m_Ordner / "71??????.FMD").string() + " kann nicht erzeugt werden !"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "71??????.FMD"));
    EXPECT_EQ(Lesen(m_Ordner / "71904099.FMD"),
              "00 904099 2007  1\r\n"
              "L0 1111010170  01 00 00000 0000000 00\r\n"
              "L0 1111010170  02 02 00003 1F-0000 01\r\n"
              "L0 1111010170  03 00 00000 0000000 00\r\n"
              "L0 1111010170  04 00 00000 0000000 00\r\n"
              "L0 1111010170  05 00 00000 0000000 00\r\n");
    ASSERT_TRUE(std::filesystem::exists(m_Ordner / "71904088.FMD"));

    // The next calculation's scan starts afresh; the month check reads the
    // files back, also under a lower-case name.
    std::filesystem::rename(m_Ordner / "71904099.FMD", m_Ordner / "71904099.fmd");
    ASSERT_EQ(m_Seite.MitverwendungSuchen(2007, 1), 0);
    EXPECT_EQ(m_Seite.FMDPruefen(2007, 1), 1);  // Schmidt's "??????" stays undelivered
    const CMitverwendungSchule& schule = *m_Seite.m_Mitverwendung.at("Hugo")->m_aSchulen[0];
    for (const auto& woche : schule.m_aWochen) EXPECT_TRUE(woche->m_bGeliefert) << woche->m_nWoche;
    const CMitverwendungWoche& zwei = *schule.FindWoche(2);
    EXPECT_EQ(zwei.m_nAnzVertr, 2);
    EXPECT_EQ(zwei.m_nAnzOrd, 3);
    EXPECT_EQ(zwei.m_nVBFLZ, 1);
    EXPECT_EQ(zwei.m_strTage, "1F-0000");
    EXPECT_TRUE(m_Seite.m_Mitverwendung.at("Maier")->m_aSchulen[0]->m_aWochen[4]->m_bGeliefert);
}

TEST_F(FmdTest, ReadingKeepsTheFirstPartialWeekAndShortLinesApart)
{
    // November 2006 begins on a Wednesday in calendar week 44.
    CMitverwendungSchule& schule = [&]() -> CMitverwendungSchule& {
        CMitverwendung& hugo = Eintrag(*m_Schule.hugo);
        hugo.AddWochen("904099", 44, 48);
        return *hugo.m_aSchulen[0];
    }();
    Schreiben(m_Ordner / "6B904099.FMD",
              "00 904099 2006 11\r\n"
              "L0 1111010170  44 03 00100 FF11100 02\r\n"
              "L0 1111010170  45 02 00200 1111100 03\r\n"
              "L0 1111010170  46 01 00300 1111100\r\n"     // 34 characters
              "L0 1111010170  47 01 00300 1111100 \r\n"    // 35 characters
              "L0 2222020270  48 04 00400 1111100 04\r\n"  // another teacher
              "L0 1111010170  49 04 00400 1111100 04\r\n"  // a week not asked for
              "\r\n"
              "L0 1111010170  48 04 00400 1111100 04\r\n");  // after the empty line
    ASSERT_EQ(m_Seite.FMDLesen(&Eintrag(*m_Schule.hugo), m_Ordner / "6B904099.FMD", &schule), 0);
    EXPECT_EQ(schule.FindWoche(44)->m_nAnzVertr, 0);  // the partial first week
    EXPECT_EQ(schule.FindWoche(44)->m_nAnzOrd, 100);
    EXPECT_EQ(schule.FindWoche(44)->m_strTage, "FF11100");
    EXPECT_EQ(schule.FindWoche(45)->m_nAnzVertr, 2);
    EXPECT_EQ(schule.FindWoche(45)->m_nVBFLZ, 3);
    EXPECT_EQ(schule.FindWoche(46)->m_nVBFLZ, 0);
    EXPECT_TRUE(schule.FindWoche(46)->m_bGeliefert);
    EXPECT_EQ(schule.FindWoche(47)->m_nVBFLZ, 0);
    EXPECT_FALSE(schule.FindWoche(48)->m_bGeliefert);
    EXPECT_EQ(schule.FindWoche(49), nullptr);
    EXPECT_EQ(m_Seite.FMDLesen(&Eintrag(*m_Schule.hugo), m_Ordner / "fehlt.FMD", &schule), -1);

    // The school year's first week counts even when the month begins
    // inside it: September 2006 begins on a Friday of week 35, the school
    // year on Monday 4 September (week 36); a file for a school year that
    // began on 1 September counts week 35.
    testenv::SetSchuljahr(20060901, 20070629);
    CMitverwendung& maier = Eintrag(*m_Schule.maier);
    maier.AddWochen("904099", 35, 39);
    Schreiben(m_Ordner / "69904099.FMD", "00 904099 2006  9\r\nL0 2222020270  35 03 00000 0000111 00\r\n");
    ASSERT_EQ(m_Seite.FMDLesen(&maier, m_Ordner / "69904099.FMD", maier.m_aSchulen[0].get()), 0);
    EXPECT_EQ(maier.m_aSchulen[0]->FindWoche(35)->m_nAnzVertr, 3);
}

TEST_F(FmdTest, EarlierMonthsCountOnlyRealSchoolNumbersFiles)
{
    Eintrag(*m_Schule.hugo);
    Eintrag(*m_Schule.maier);
    // December 2006 begins on a Friday (week 48): the first week's count is 0.
    Schreiben(m_Ordner / "6C904099.FMD",
              "00 904099 2006 12\r\n"
              "L0 1111010170  48 05 00000 0000011 00\r\n"
              "L0 1111010170  49 02 00000 1111100 00\r\n"
              "L0 2222020270  50 01 00000 1111100 00\r\n");
    Schreiben(m_Ordner / "6c904088.fmd", "00 904088 2006 12\r\nL0 1111010170  50 03 00000 1111100 00\r\n");
    // A name that is no school number would match any school's file.
    Schreiben(m_Ordner / "6C??????.FMD", "00 904077 2006 12\r\nL0 1111010170  51 07 00000 1111100 00\r\n");
    m_Seite.FMDVormonate(200612, 200701);
    // The counters of the month read last, by position of the week in the month.
    EXPECT_EQ(m_Seite.m_Mitverwendung.at("Hugo")->m_anWochenZaehler, (std::array<int, 6>{0, 2, 3, 0, 0, 0}));
    EXPECT_EQ(m_Seite.m_Mitverwendung.at("Maier")->m_anWochenZaehler, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
}

TEST_F(FmdTest, MergeAddsTheSchoolsCountsAndCombinesTheirDayLetters)
{
    CMitverwendung& hugo = Eintrag(*m_Schule.hugo);
    hugo.m_nFremdVertretungen = 6;
    hugo.AddWochen("904099", 1, 5);
    hugo.AddWochen("904088", 2, 2);
    auto setze = [](CMitverwendungWoche& w, int vertr, int ord, int vbflz, const char* tage) {
        w.m_nAnzVertr = vertr;
        w.m_nAnzOrd = ord;
        w.m_nVBFLZ = vbflz;
        w.m_strTage = tage;
        w.m_bGeliefert = true;
    };
    setze(*hugo.m_aSchulen[0]->FindWoche(2), 2, 1, 1, "1F-0000");
    setze(*hugo.m_aSchulen[1]->FindWoche(2), 1, 2, 2, "-10F000");
    setze(*hugo.m_aSchulen[0]->FindWoche(3), 0, 0, 0, "--00000");
    m_Seite.m_aKonten.push_back(CMonatsKonto::FuerMonat(*m_Schule.hugo, 1));
    m_Seite.m_aKonten.push_back(CMonatsKonto::FuerMonat(*m_Schule.maier, 1));
    CMonatsKonto& konto = *m_Seite.m_aKonten[0];
    ASSERT_EQ(konto.GetWochenAnzahl(), 5);
    konto.GetWoche(1).m_strTage = "0000011";
    m_Seite.FMDUebernehmen();

    EXPECT_EQ(konto.m_nFremdVertretungen, 6);
    const CLeVtrKonto& woche2 = konto.GetWoche(1);
    EXPECT_EQ(woche2.m_strTage, "11-F000");  // the week's own letters are replaced
    EXPECT_EQ(woche2.m_nVtrBezahlt, 300000);
    EXPECT_EQ(woche2.m_nVtrUnbezahlt, 100000);
    EXPECT_EQ(woche2.m_nAnzOrd, 300000);
    EXPECT_EQ(woche2.m_nHalbVtr, 3);
    EXPECT_EQ(woche2.m_nEntfallstage, 1);
    EXPECT_EQ(konto.GetWoche(2).m_nEntfallstage, 2);
    EXPECT_EQ(konto.GetWoche(2).m_nVtrUnbezahlt, 0);
    // Maier has no entry: his account stays as it was.
    EXPECT_EQ(m_Seite.m_aKonten[1]->GetWoche(1).m_strTage, "0000000");
}

TEST_F(FmdTest, GridCheckAcceptsDigitsAndDayLettersOnly)
{
    CMitverwendung& hugo = Eintrag(*m_Schule.hugo);
    hugo.AddWochen("904099", 2, 2);
    m_Seite.GridFuellen(false);
    m_Seite.m_bNeuRechnen = false;
    struct Fall {
        int spalte;
        std::string text;
        bool gut;
        std::string danach;
    };
    const std::vector<Fall> faelle = {
        {0, "x", true, "x"},          {3, "12", true, "12"},         {3, "", true, ""},
        {4, "1a", false, "1a"},       {5, "-1", false, "-1"},        {6, "", true, "0000000"},
        {6, "1F-f01-", true, "1F-f01-"}, {6, "11111111", false, "11111111"}, {6, "1x", false, "1x"},
        {7, "1", false, "1"},
    };
    for (const Fall& fall : faelle) {
        std::string text = fall.text;
        EXPECT_EQ(m_Seite.GridPruefen(1, fall.spalte, text), fall.gut) << fall.spalte << " " << fall.text;
        EXPECT_EQ(text, fall.danach);
    }
    EXPECT_TRUE(hugo.m_aSchulen[0]->m_aWochen[0]->m_bGeliefert);
    EXPECT_TRUE(m_Seite.m_bNeuRechnen);
    m_Seite.GridFuellen(true);
    EXPECT_EQ(m_Grid.GetRows(), 1);
}

TEST_F(FmdTest, AHostileLineIsNamedAndLeavesTheWeekAndTheCountersAsTheyWere)
{
    // Hugo's week 45 of November 2006 from school 904099; the first case
    // is the good line the others spoil.
    struct Fall {
        const char* name;
        std::string zeile;
        std::string grund;  // empty: the line is taken
    };
    const Fall faelle[] = {
        {"good line", "L0 1111010170  45 02 00200 1111100 03", ""},
        {"negative substitutions", "L0 1111010170  45 -3 00200 1111100 03", "Feld 19: '-3' liegt nicht zwischen 0 und 99"},
        {"substitutions no number", "L0 1111010170  45 x3 00200 1111100 03", "Feld 19: 'x3'"},
        {"negative ordinary periods", "L0 1111010170  45 02 -0200 1111100 03", "Feld 22: '-0200'"},
        {"negative VBFLZ", "L0 1111010170  45 02 00200 1111100 -3", "Feld 36: '-3'"},
        {"day letter outside the grid's", "L0 1111010170  45 02 00200 1111X00 03", "'1111X00' sind keine Tageszeichen"},
    };
    const std::string schulStand = schulstand::Stand();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m_Seite.m_Mitverwendung.clear();
        CMitverwendung& hugo = Eintrag(*m_Schule.hugo);
        hugo.AddWochen("904099", 44, 48);
        const auto datei = m_Ordner / "6B904099.FMD";
        Schreiben(datei, "00 904099 2006 11\r\n" + fall.zeile + "\r\n");
        AutoMeldungenRecorder meldungen;
        ASSERT_EQ(m_Seite.FMDLesen(&hugo, datei, hugo.m_aSchulen[0].get()), 0);
        const CMitverwendungWoche& woche = *hugo.m_aSchulen[0]->FindWoche(45);
        m_Seite.FMDVormonate(200611, 200612);
        if (fall.grund.empty()) {
            EXPECT_TRUE(meldungen.eintraege.empty());
            EXPECT_TRUE(woche.m_bGeliefert);
            EXPECT_EQ(woche.m_nAnzVertr, 2);
            EXPECT_EQ(hugo.m_anWochenZaehler, (std::array<int, 6>{0, 2, 0, 0, 0, 0}));
        } else {
            EXPECT_TRUE(schulstand::Genannt(meldungen, "6B904099.FMD, Zeile 2: ", fall.grund));
            EXPECT_FALSE(woche.m_bGeliefert);
            EXPECT_EQ(woche.m_nAnzVertr, 0);
            EXPECT_EQ(woche.m_nAnzOrd, 0);
            EXPECT_EQ(hugo.m_anWochenZaehler, (std::array<int, 6>{}));
        }
        EXPECT_EQ(schulstand::Abweichung(schulStand), "");
    }
}

}  // namespace fmdtest
