// The MDL file of the extra-duty window from hand-made accounts: byte for
// byte, the September output, the output kinds, a range of months, and the
// calculation that refuses while the smoothing is not done; the
// external-teacher FMD file.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "interfaces/austria/atmdldatei.h"
#include "interfaces/austria/ppatmdl.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace mdldateitest {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using testenv::Datum;

std::string Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// The lines that begin with the prefix.
int Anzahl(const std::vector<std::string>& zeilen, std::string_view anfang)
{
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.starts_with(anfang); }));
}

std::tm Uhr()
{
    std::tm uhr{};
    uhr.tm_year = 106;
    uhr.tm_mon = 10;
    uhr.tm_mday = 3;
    uhr.tm_hour = 9;
    uhr.tm_min = 5;
    uhr.tm_sec = 7;
    return uhr;
}

class MdlDateiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // School year 2006/07: Monday 4 September 2006 to 29 June 2007.
        testenv::SetSchuljahr(20060904, 20070629);
        TheDaten().SetLandCode("AT");
        TheDaten().m_strSchulNummer = "904011";
        m_Ordner = testenv::FreshDir("mdl");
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

    // Hugo (a 10-character insurance number, employment code K: no
    // capping), Maier (quasi full-time, 12 characters) and Schmidt (from
    // school 904099); one lesson of kind H of Hugo in October.
    void Konten(int monat)
    {
        fixture::Schule& s = m_Schule;
        s.hugo->m_strPersonalNr = "1234567890";
        s.hugo->m_strStatus = "K1";
        s.maier->m_strPersonalNr = "123456789012";
        s.maier->m_strStatus = "L1 abcdef";
        s.maier->m_nWochenSoll = 19600;
        s.maier->m_aMerkmale = {'Q'};
        s.schmidt->m_strPersonalNr = "5555";
        s.schmidt->m_strStammschule = "904099";
        s.k1a->m_nJahrgang = 1;
        s.k1a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);

        CUnt& h = NeuerUnt(1, {Zeile{s.ma, {s.k1a}, s.hugo}}, 2);
        h.m_VonDatum = Datum(20061009);
        h.m_BisDatum = Datum(20061020);
        h.m_pStatistikAT = std::make_unique<CUnt::CStatistikAT>();
        h.m_pStatistikAT->m_acCodes = {' ', 'F', 'K', ' ', ' '};
        h.m_pStatistikAT->m_astrFelder = {"H"};
        h.m_aKoppZeilen[0].m_nSchueler1 = 12;
        h.m_aKoppZeilen[0].m_nSchueler2 = 10;
        h.m_aKoppZeilen[0].m_nFlags &= static_cast<std::uint8_t>(~(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer));
        // A lesson of no extra-duty kind.
        NeuerUnt(2, {Zeile{s.de, {s.k1a}, s.hugo}}, 3);

        m_Konten.clear();
        auto hugo = std::make_unique<CMonatsKonto>(*s.hugo, 0);
        CLeVtrKonto w1(Datum(20061002).GetTag(), Datum(20061008).GetTag(), 5, 7);
        w1.m_nMdl = 350000;
        w1.m_nMdlAbzug = 50000;
        w1.m_nAbzug = 20000;
        w1.m_nSoll = 1800000;
        w1.m_nL = 1900000;
        w1.m_nHalbVtr = 3;
        w1.m_nVtrBezahlt = 200000;
        w1.m_nVtrUnbezahlt = 100000;
        w1.m_nSuppB = 12345;
        w1.m_nGlaettung = -150000;
        w1.m_nErzN = 40;
        w1.m_nAEst = 5;
        w1.m_cHinweis = 'W';
        w1.m_nWertIstG = 2100000;
        w1.m_nSWertV = 1;
        w1.m_nSWertT = 2;
        w1.m_nSWertN = 3;
        w1.m_nSWertSF = 4;
        w1.m_nSWertSFN = 5;
        w1.m_nSWertA = -40;
        hugo->m_aWochen.push_back(w1);
        CLeVtrKonto w2(Datum(20061009).GetTag(), Datum(20061015).GetTag(), 6, 7);
        w2.m_nGlaettung = 70000;
        hugo->m_aWochen.push_back(w2);
        hugo->m_nOWert = 50000;
        hugo->m_aK = {{100000, "L2"}, {25000, "L31"}};
        m_Konten.push_back(std::move(hugo));

        auto maier = std::make_unique<CMonatsKonto>(*s.maier, 0);
        CLeVtrKonto w(Datum(20061002).GetTag(), Datum(20061008).GetTag(), 5, 7);
        w.m_nMdl = 2500000;
        w.m_nSoll = 1950000;
        w.m_nL = 1000000;
        w.m_nVtrBezahlt = 300000;
        maier->m_aWochen.push_back(w);
        maier->m_aStatistik.push_back({s.de, s.k1a, "001", 'E', 'x', 3, 0, 12});
        maier->m_aStatistik.push_back({nullptr, nullptr, "", 'g', ' ', 1, 2, 3});
        maier->m_aStatistik.push_back({s.ma, s.k1b, "", 'Q', 'y', 0, 0, 0});
        m_Konten.push_back(std::move(maier));

        auto schmidt = std::make_unique<CMonatsKonto>(*s.schmidt, 0);
        schmidt->m_aWochen.push_back(CLeVtrKonto(Datum(20061002).GetTag(), Datum(20061008).GetTag(), 5, 7));
        m_Konten.push_back(std::move(schmidt));
        (void)monat;
    }

    std::string Schreiben(bool september, int art, bool fremd, int monat = 10)
    {
        const std::filesystem::path pfad = m_Ordner / "KVMDL.BRZ";
        CATMDLDatei datei(pfad, september, art, fremd);
        datei.SetUhr(Uhr());
        EXPECT_EQ(datei.Open(0), 0);
        datei.SetKonten(m_Konten, monat);
        datei.SchreibeKopf();
        datei.Schreiben();
        EXPECT_EQ(datei.Close(), 0);
        return Lesen(pfad);
    }

    std::filesystem::path m_Ordner;
    CMonatsKonten m_Konten;
};

TEST_F(MdlDateiTest, ValuesAreWrittenWithThreeDecimals)
{
    const std::vector<std::pair<std::int32_t, std::string>> faelle = {
        {150000, "01.500"}, {2000000, "20.000"}, {-50000, "-0.500"}, {-40, "00.000"}, {0, "00.000"}, {40, "00.000"},
        {-150000, "-1.500"}, {12345678, "123.457"}};
    for (const auto& [wert, text] : faelle) EXPECT_EQ(MDLWert(wert), text) << wert;
    EXPECT_EQ(MdlVersionsDatum(), "20060322");
}

TEST_F(MdlDateiTest, MonthOfThreeTeachersGivesTheFileByteForByte)
{
    Konten(10);
    const std::string text = Schreiben(false, kMdlUndStatistik, false);
    EXPECT_EQ(text, Lesen(std::filesystem::path(HORIX_AUSTRIA_GOLDEN) / "KVMDL.BRZ"));
}

TEST_F(MdlDateiTest, SeptemberOutputAndOutputKindsLeaveRecordsOut)
{
    Konten(10);
    // September output: no week or statistics records, record 1 counts
    // them as 0; the values and lessons stay.
    std::vector<std::string> zeilen = Zeilen(Schreiben(true, kMdlUndStatistik, false));
    EXPECT_EQ(Anzahl(zeilen, "1;"), 2);
    EXPECT_EQ(zeilen[2], "1;1234567890;0;;000;000;003;000;001;K1    ;");
    EXPECT_EQ(Anzahl(zeilen, "2;") + Anzahl(zeilen, "3;") + Anzahl(zeilen, "5;"), 0);
    EXPECT_EQ(Anzahl(zeilen, "4;"), 4);
    EXPECT_EQ(Anzahl(zeilen, "6;"), 1);
    EXPECT_EQ(Anzahl(zeilen, "SAW;"), 2);

    // Statistics only: the teacher with statistics entries alone, with
    // record 1, the head lines and his statistics records.
    zeilen = Zeilen(Schreiben(false, kNurStatistik, false));
    ASSERT_EQ(Anzahl(zeilen, "1;"), 1);
    EXPECT_EQ(zeilen[2], "1;1234567890;1;J;000;000;000;003;000;L1 abc;");
    EXPECT_EQ(Anzahl(zeilen, "5;"), 3);
    EXPECT_EQ(Anzahl(zeilen, "2;") + Anzahl(zeilen, "3;") + Anzahl(zeilen, "4;") + Anzahl(zeilen, "6;"), 0);
    EXPECT_EQ(zeilen.size(), 1U + 6U + 1U + 3U);

    // MDL only: no statistics records, and the external teacher is not
    // left out.
    zeilen = Zeilen(Schreiben(false, kNurMdl, false));
    EXPECT_EQ(Anzahl(zeilen, "5;"), 0);
    EXPECT_EQ(Anzahl(zeilen, "1;"), 3);

    // The external-teacher option: only Schmidt.
    zeilen = Zeilen(Schreiben(false, kMdlUndStatistik, true));
    ASSERT_EQ(Anzahl(zeilen, "1;"), 2);  // Maier keeps his statistics
    EXPECT_EQ(zeilen[2], "1;1234567890;1;J;000;000;000;003;000;L1 abc;");
    EXPECT_EQ(zeilen[zeilen.size() - 9], "1;5555      ;0;;001;001;001;000;000;      ;");
}

// A page whose calculation hands out the accounts made by hand.
class HandSeite : public CPPATMDL {
public:
    int Rechnen(int monat) override
    {
        monate.push_back(monat);
        if (monat == fehlMonat) return -1;
        return static_cast<int>(m_aKonten.size());
    }
    std::vector<int> monate;
    int fehlMonat = 0;
};

TEST_F(MdlDateiTest, RangeOfMonthsGoesIntoOneFile)
{
    Konten(11);
    HandSeite seite;
    seite.m_aKonten = std::move(m_Konten);
    seite.m_strMDLFile = (m_Ordner / "RANGE.BRZ").string();
    seite.m_fnUhr = Uhr;
    seite.m_nMonat = 11;
    seite.m_nMonat2 = 2;
    seite.m_bSeptember = true;  // not used for a range
    ASSERT_EQ(seite.Transfer(), 0);
    EXPECT_EQ(seite.monate, (std::vector<int>{11, 12, 1, 2}));
    const std::vector<std::string> zeilen = Zeilen(Lesen(m_Ordner / "RANGE.BRZ"));
    std::vector<std::string> kopf;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with("MDLPERIN;")) kopf.push_back(zeile.substr(28, 3));
    }
    EXPECT_EQ(kopf, (std::vector<std::string>{"11;", "12;", "01;", "02;"}));
    EXPECT_EQ(Anzahl(zeilen, "1;"), 4 * 2);
    EXPECT_EQ(Anzahl(zeilen, "2;"), 4 * 3);

    // A month that fails in the middle: the file keeps the months before.
    seite.monate.clear();
    seite.fehlMonat = 1;
    seite.m_strMDLFile = (m_Ordner / "HALB.BRZ").string();
    testenv::Meldungen().Clear();
    EXPECT_EQ(seite.Transfer(), -1);
    EXPECT_EQ(seite.monate, (std::vector<int>{11, 12, 1}));
    EXPECT_EQ(Anzahl(Zeilen(Lesen(m_Ordner / "HALB.BRZ")), "MDLPERIN;"), 2);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Es fehlen MDL-Daten"), std::string::npos);

    // An existing file is replaced only on Yes; an empty name writes nothing.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    seite.monate.clear();
    EXPECT_EQ(seite.Transfer(), -1);
    EXPECT_TRUE(seite.monate.empty());
    testenv::Meldungen().antwort = IDOK;
    seite.m_strMDLFile.clear();
    EXPECT_EQ(seite.Transfer(), -1);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Bitte geben Sie einen Exportdateinamen an !"), std::string::npos);
}

TEST_F(MdlDateiTest, CalculationRefusesWhileTheSmoothingIsNotDone)
{
    CPPATMDL seite;
    seite.m_apAuswahl = {m_Schule.hugo};
    seite.m_strMDLFile = (m_Ordner / "KVMDL.BRZ").string();
    EXPECT_EQ(seite.Rechnen(10), 0);
    EXPECT_TRUE(seite.m_aKonten.empty());
    EXPECT_EQ(seite.Transfer(), -1);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "KVMDL.BRZ"));
    const auto& boxen = testenv::Meldungen().boxes;
    ASSERT_EQ(boxen.size(), 3U);
    EXPECT_NE(boxen[0].text.find("Glättungsrechnung noch nicht durchgeführt."), std::string::npos);
    EXPECT_NE(boxen[2].text.find("Die Auswahl beinhaltet keine Lehrer"), std::string::npos);

    // The external teachers' file likewise.
    testenv::Meldungen().Clear();
    m_Schule.schmidt->m_strStammschule = "904099";
    CPPATFremdlehrerMDL fremd;
    fremd.m_strOrdner = m_Ordner.string();
    EXPECT_TRUE(fremd.Rechnen(10).empty());
    EXPECT_EQ(fremd.Transfer(10), -1);
    EXPECT_TRUE(std::filesystem::is_empty(m_Ordner));
}

TEST_F(MdlDateiTest, ExternalTeachersFmdFileCarriesTheSchoolsOwnNumber)
{
    Konten(1);
    m_Konten.resize(2);
    CLeVtrKonto& woche = m_Konten[0]->m_aWochen[0];
    woche.m_nVtrBezahlt = 250000;  // 2 whole substitutions
    woche.m_nAnzOrd = 1200000;
    woche.m_strTage = "11-F100";
    woche.m_nHalbVtr = 4;
    const std::filesystem::path pfad = m_Ordner / "6A904011.FMD";
    CATMDLDatei datei(pfad, false, kMdlUndStatistik, false);
    ASSERT_EQ(datei.Open(0), 0);
    datei.SetKonten(m_Konten, 10);
    datei.SchreibeFMD(2006, 10);
    ASSERT_EQ(datei.Close(), 0);
    EXPECT_EQ(Lesen(pfad),
              "00 904011 2006 10\r\n"
              "L0 1234567890  40 02 00012 11-F100 04\r\n"
              "L0 1234567890  41 00 00000 0000000 00\r\n"
              "L0 123456789012 40 03 00000 0000000 00\r\n");
}

}  // namespace mdldateitest
