// The exchange file with Clus/Unio: the lines of each kind, the check line
// that proves a file, the import into the school and the blocks of a school
// with periods.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexunio.h"
#include "interfaces/other/uniodatei.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class UnioTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        SetAliasName(m_Schule.de, -1, "Duits");
        m_Schule.turnhalle->m_aMerkmale = {'-'};
        m_Schule.wpf->m_strLangname = "Wahlpflicht";
        m_Schule.wpf->m_pRaum = m_Schule.r101;

        CUnt& de = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101}}, 3);
        de.m_nFlags |= CUnt::kHalbeStunde;
        de.m_pGru = m_Schule.wpf;
        de.SetSchuelerListe(1);
        CUnt& ma = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier, m_Schule.turnhalle}}, 2);
        ma.SetSchuelerListe(1);
        NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}}).m_strCodes = "-";

        m_pTom = static_cast<CStudent*>(fixture::NeuesElement('T', "Tom", "Lang"));
        m_pTom->m_pKlasse = m_Schule.k1a;
        m_pTom->m_strIdNummer = "42";
        m_pTom->m_strVorname = "Thomas";
        m_pTom->m_nStudentFlags |= CStudent::kMaennlich;
        auto wahl = std::make_shared<CWal>();
        wahl->m_pKurs = &de;
        wahl->m_pFa = m_Schule.de;
        // The course itself, then MA of lesson 2 as the alternative.
        wahl->m_aEintraege.resize(2);
        wahl->m_aEintraege[0].m_pKurs = &de;
        wahl->m_aEintraege[0].m_pFa = m_Schule.de;
        wahl->m_aEintraege[1].m_pKurs = &ma;
        wahl->m_aEintraege[1].m_pFa = m_Schule.ma;
        m_pTom->m_apWahlen.push_back(wahl);

        auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        band->m_strName = "B1";
        band->m_apUnterrichte = {&de, &ma};
        TheDaten().m_apUntFolgen.push_back(std::move(band));
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kFolge);
        folge->m_strName = "F1";
        folge->m_apUnterrichte = {&de};
        TheDaten().m_apUntFolgen.push_back(std::move(folge));
        TheDaten().m_strKopfText = "Clus\tUnio";
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        TheDaten().m_strKopfText.clear();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    // The only message's text (without the line of its empty number), or
    // "" when there was none.
    static std::string Meldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        EXPECT_LE(boxes.size(), 1U);
        if (boxes.empty()) return {};
        const std::string& text = boxes.front().text;
        return text.starts_with('\n') ? text.substr(1) : text;
    }

    CStudent* m_pTom = nullptr;
};

TEST_F(UnioTest, TheExportWritesEachKindInItsOrderAndProvesItself)
{
    const auto datei = testenv::FreshDir("unio_export") / "HO_CLUSUNIO.TXT";
    ASSERT_EQ(UnioExport(datei.string()), 0);
    EXPECT_EQ(Meldung(), "");
    std::vector<std::string> zeilen = CrLfZeilen(DateiText(datei));
    ASSERT_GE(zeilen.size(), 3U);
    const std::string kopf = zeilen.front();
    ASSERT_TRUE(kopf.starts_with("kv-Horix\t"));
    // "%d/%m/%Y %H:%M:%S" and a tab.
    EXPECT_EQ(kopf.size(), std::string("kv-Horix\t01/02/2026 10:11:12\t").size()) << kopf;
    zeilen.erase(zeilen.begin());
    const std::string eof = zeilen.back();
    zeilen.pop_back();
    const std::vector<std::string> erwartet{
        "FA\tDE\tDuits\t",
        "FA\tMA\t\t",
        "FA\tSP\t\t",
        "KL\t1a\t",
        "KL\t1b\t",
        "KL\t2a\t",
        "LE\tHugo\t",
        "LE\tMaier\t",
        "LE\tSchmidt\t",
        // Turnhalle is marked "-": no line of its own.
        "RA\tR101\t",
        "RA\tR102\t",
        "ST\tTom\tLang\tThomas\tM\t42\t1a\t",
        "LG\tWPF\tWahlpflicht\tR101\t",
        // Two and a half periods are written as 2; lesson 3 is marked "-".
        "UN\t1\t\tWPF\tDE\tHugo\t1a,1b\tR101\t2\t\t",
        "UN\t2\t\t\tMA\tMaier\t1a\tTurnhalle\t2\t\t",
        "BD\tB1\t0\t\t1\t2\t",
        // The alternatives' lessons and subjects in pairs.
        "KW\tTom\t\t1\tDE\t\t\t\t1\tDE\t2\tMA\t\t",
        "AA61\tClus^Unio\t",
    };
    EXPECT_EQ(zeilen, erwartet);
    std::int32_t summe = CImExUnio::ZeichenSumme(kopf);
    for (const std::string& zeile : zeilen) summe += CImExUnio::ZeichenSumme(zeile);
    const std::string zeit = kopf.substr(9, kopf.size() - 10);
    EXPECT_EQ(eof, "EOF\t" + CImExUnio::PruefText(zeit, summe) + "\t");
}

TEST_F(UnioTest, TheRunningSumTakesSignedCodePageBytesWithoutTabs)
{
    EXPECT_EQ(CImExUnio::ZeichenSumme("A\tB"), 'A' + 'B');
    // "Ä" is 0xC4 in the file: -60.
    EXPECT_EQ(CImExUnio::ZeichenSumme("Ä"), -60);
    EXPECT_EQ(CImExUnio::SummenText(255), "0000FF");
    EXPECT_EQ(CImExUnio::SummenText(-60), "FFFFFFC4");
    // The check text is the sum's text mixed with the key of the time.
    EXPECT_NE(CImExUnio::PruefText("01/02/2026 10:11:12", 5), CImExUnio::PruefText("01/02/2026 10:11:13", 5));
}

TEST_F(UnioTest, AFileThatDoesNotProveItselfIsNotImported)
{
    const std::string gut = UnioDatei({"RA\tR900\t"});
    const std::string zeit = "01/02/2026 10:11:12";
    struct SFall {
        const char* name;
        std::string text;
    };
    std::string geaendert = gut;
    geaendert.replace(geaendert.find("R900"), 4, "R901");
    std::string ohneEof = gut.substr(0, gut.find("EOF"));
    std::string andereZeit = gut;
    andereZeit.replace(andereZeit.find(zeit), zeit.size(), "01/02/2026 10:11:13");
    const SFall faelle[] = {
        {"a changed character", geaendert},
        {"no EOF line", ohneEof},
        {"another header time", andereZeit},
        {"an empty file", ""},
        {"no header first", "RA\tR900\t\r\n" + gut},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testenv::Meldungen().Clear();
        const auto datei = testenv::FreshDir("unio_pruefung") / "CLUSUNIO_HO.TXT";
        DateiSchreiben(datei, fall.text);
        EXPECT_EQ(UnioImport(datei.string()), -1);
        EXPECT_EQ(Meldung(), "Fehler: Import / Export\nBNX031");
        EXPECT_EQ(Liste('R').FindByName("R900", 0), nullptr);
        EXPECT_EQ(Liste('R').FindByName("R901", 0), nullptr);
    }
    // The same lines with their own check line are imported; lines of
    // other tags count for the check and are passed over.
    testenv::Meldungen().Clear();
    const auto datei = testenv::FreshDir("unio_pruefung") / "CLUSUNIO_HO.TXT";
    DateiSchreiben(datei, UnioDatei({"XX\tirgendwas\t", "RA\tR900\t"}));
    EXPECT_EQ(UnioImport(datei.string()), 0);
    EXPECT_EQ(Meldung(), "");
    EXPECT_NE(Liste('R').FindByName("R900", 0), nullptr);
}

TEST_F(UnioTest, AnImportCreatesWhatTheSchoolLacks)
{
    const auto datei = testenv::FreshDir("unio_import") / "CLUSUNIO_HO.TXT";
    DateiSchreiben(datei, UnioDatei({
                              "FA\tBIO\tBiologie\t",
                              "KL\t3c\t",
                              "LE\tKrause\t",
                              "RA\tLabor\t",
                              "ST\tEva\tMeier\tEva\tF\t77\t3c\t",
                              "ST\tUli\tUhl\tUli\tf\t78\t3c\t",
                              "LG\tNAT\tNaturwissenschaft\tLabor\t",
                              "UN\t4\t\tNAT\tBIO\tKrause\t3c\tLabor\t3\t24\t",
                              "UN\t4\t\tNAT\tMA\tHugo\t1a\tR101\t3\t\t",
                              "BD\tB9\t\t\t4\t1\t\t",
                              "KW\tEva\t\t4\tBIO\t\t\t\t1\tDE\t",
                              "AA61\tvon Unio\t",
                          }));
    ASSERT_EQ(UnioImport(datei.string()), 0);
    EXPECT_EQ(Meldung(), "");
    EXPECT_EQ(GetAliasName(Liste('F').FindByName("BIO", 0), -1, 0), "Biologie");
    ASSERT_NE(Liste('K').FindByName("3c", 0), nullptr);
    ASSERT_NE(Liste('L').FindByName("Krause", 0), nullptr);
    auto* eva = dynamic_cast<CStudent*>(Liste('T').FindByName("Eva", 0));
    ASSERT_NE(eva, nullptr);
    EXPECT_EQ(eva->m_strLangname, "Meier");
    EXPECT_EQ(eva->m_strIdNummer, "77");
    EXPECT_NE(eva->m_nStudentFlags & CStudent::kWeiblich, 0);
    EXPECT_EQ(eva->m_pKlasse, Liste('K').FindByName("3c", 0));
    // A lower-case "f" sets no sex.
    auto* uli = dynamic_cast<CStudent*>(Liste('T').FindByName("Uli", 0));
    ASSERT_NE(uli, nullptr);
    EXPECT_EQ(uli->m_nStudentFlags & (CStudent::kWeiblich | CStudent::kMaennlich), 0);
    auto* nat = dynamic_cast<CGru*>(Liste('G').FindByName("NAT", 0));
    ASSERT_NE(nat, nullptr);
    EXPECT_EQ(nat->m_strLangname, "Naturwissenschaft");
    // Two lines of lesson 4: one new lesson of two coupling lines.
    CUnt* unt = CImExSatz::FindUnterricht("4", 0);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt->m_nStunden, 3);
    EXPECT_EQ(unt->m_pGru, nat);
    bool band = false;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_strName == "B9") band = folge->m_cArt == '2' && folge->m_apUnterrichte.size() == 2;
    }
    EXPECT_TRUE(band);
    EXPECT_FALSE(eva->m_apWahlen.empty());
    EXPECT_EQ(TheDaten().m_strKopfText, "von Unio");
}

TEST_F(UnioTest, ALineNamingAPeriodTheSchoolLacksStopsTheImportThere)
{
    const auto datei = testenv::FreshDir("unio_periode") / "CLUSUNIO_HO.TXT";
    DateiSchreiben(datei, UnioDatei({"RA\tR900\t", "PS\tP7\t", "RA\tR901\t"}));
    EXPECT_EQ(UnioImport(datei.string()), -1);
    EXPECT_EQ(Meldung(), "Fehler: Import / Export\nPS\tP7\t");
    // The lines before it stay imported.
    EXPECT_NE(Liste('R').FindByName("R900", 0), nullptr);
    EXPECT_EQ(Liste('R').FindByName("R901", 0), nullptr);
}

TEST_F(UnioTest, AnExportAndItsImportGiveTheSameFileAgain)
{
    const auto ordner = testenv::FreshDir("unio_rund");
    // Whole periods only: two and a half periods come back as two.
    CImExSatz::FindUnterricht("1", 0)->m_nFlags &= ~CUnt::kHalbeStunde;
    ASSERT_EQ(UnioExport((ordner / "eins.txt").string()), 0);
    // A choice read again for a course the student has already chosen
    // would be a second choice: the students start without.
    m_pTom->m_apWahlen.clear();
    ASSERT_EQ(UnioImport((ordner / "eins.txt").string()), 0);
    EXPECT_EQ(Meldung(), "");
    ASSERT_EQ(UnioExport((ordner / "zwei.txt").string()), 0);
    std::vector<std::string> eins = CrLfZeilen(DateiText(ordner / "eins.txt"));
    std::vector<std::string> zwei = CrLfZeilen(DateiText(ordner / "zwei.txt"));
    // Header and check line carry the time of writing.
    ASSERT_GE(eins.size(), 2U);
    ASSERT_GE(zwei.size(), 2U);
    EXPECT_EQ(std::vector(eins.begin() + 1, eins.end() - 1), std::vector(zwei.begin() + 1, zwei.end() - 1));
}

TEST_F(UnioTest, AFileThatCannotBeWrittenOrReadShowsTheFileError)
{
    const auto ordner = testenv::FreshDir("unio_fehler");
    EXPECT_EQ(UnioExport((ordner / "fehlt" / "x.txt").string()), -1);
    EXPECT_TRUE(Meldung().starts_with("Fehler: Import / Export\n")) << Meldung();
    testenv::Meldungen().Clear();
    EXPECT_EQ(UnioImport((ordner / "nichtda.txt").string()), -1);
    EXPECT_TRUE(Meldung().starts_with("Fehler: Import / Export\n")) << Meldung();
    EXPECT_EQ(Meldung().find("BNX031"), std::string::npos);
}

class UnioPeriodenTest : public UnioTest {
protected:
    void SetUp() override
    {
        UnioTest::SetUp();
        CPeriodenVerw& verw = ThePeriodenVerw();
        verw.DeleteAll();
        for (const auto& [name, von, bis] : {std::tuple{"P1", 20250901, 20260131}, std::tuple{"P2", 20260201, 20260630}}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            periode->m_Von = testenv::Datum(von);
            periode->m_Bis = testenv::Datum(bis);
            verw.m_apPerioden.push_back(std::move(periode));
        }
        verw.CheckPerioden(1);
        verw.m_nAllePerioden = 1;
        verw.GruppenAnlegen();
        verw.m_nAllePerioden = 0;
        verw.m_pAktivePeriode = verw.GetPeriode(0);
        verw.m_nAktivIndex = 0;
        SetPeriodenZahl(2);
        verw.SetAktivePeriode(1);
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        ThePeriodenVerw().DeleteAll();
        UnioTest::TearDown();
    }
};

TEST_F(UnioPeriodenTest, EachPeriodHasItsBlockAndTheActivePeriodStays)
{
    ASSERT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
    const auto datei = testenv::FreshDir("unio_perioden") / "HO_CLUSUNIO.TXT";
    ASSERT_EQ(UnioExport(datei.string()), 0);
    EXPECT_EQ(Meldung(), "");
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
    const std::vector<std::string> zeilen = CrLfZeilen(DateiText(datei));
    ASSERT_GE(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[1], "PE\tP1\t20250901\t20260131\t");
    EXPECT_EQ(zeilen[2], "PE\tP2\t20260201\t20260630\t");
    EXPECT_EQ(zeilen[3], "PS\tP1\t");
    std::vector<std::string> bloecke;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with("PS\t") || zeile.starts_with("UN\t1\t") || zeile.starts_with("BD\t") ||
            zeile.starts_with("KW\t")) {
            bloecke.push_back(zeile);
        }
    }
    const std::vector<std::string> erwartet{
        "PS\tP1\t",
        "UN\t1\tP1\tWPF\tDE\tHugo\t1a,1b\tR101\t2\t\t",
        "BD\tB1\t0\tP1\t1\t2\t",
        "KW\tTom\tP1\t1\tDE\t\t\t\t1\tDE\t2\tMA\t\t",
        "PS\tP2\t",
        "UN\t1\tP2\tWPF\tDE\tHugo\t1a,1b\tR101\t2\t\t",
        "BD\tB1\t0\tP2\t1\t2\t",
        "KW\tTom\tP2\t1\tDE\t\t\t\t1\tDE\t2\tMA\t\t",
    };
    EXPECT_EQ(bloecke, erwartet);

    // The file is read back into both periods; the active one stays.
    m_pTom->m_apWahlen.clear();
    EXPECT_EQ(UnioImport(datei.string()), 0);
    EXPECT_EQ(Meldung(), "");
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
}

TEST_F(UnioPeriodenTest, APeriodLineWithOtherDatesStopsTheImportThere)
{
    const auto datei = testenv::FreshDir("unio_perioden_daten") / "CLUSUNIO_HO.TXT";
    DateiSchreiben(datei, UnioDatei({"PE\tP1\t20250901\t20260131\t", "PE\tP2\t20260201\t20260629\t", "RA\tR900\t"}));
    EXPECT_EQ(UnioImport(datei.string()), -1);
    EXPECT_EQ(Meldung(), "Fehler: Import / Export\nPE\tP2\t20260201\t20260629\t");
    EXPECT_EQ(Liste('R').FindByName("R900", 0), nullptr);
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
}

}  // namespace
