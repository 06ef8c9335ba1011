// The period blocks of the data file: the number lists, the grouping of
// equal lines on writing, the "0P" records, and a school year of three
// periods whose teachers, classes and lessons differ per period, written,
// read back and written again.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "calendar/periodendatei.h"
#include "calendar/periodengruppen.h"
#include "calendar/periodenleser.h"
#include "calendar/periodennummern.h"
#include "calendar/periodensatz.h"
#include "support/datenschule.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/wal.h"
#include "model/untfolg.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/testenv.h"

namespace {

using Tabelle = CPeriodenGruppen::Tabelle;
using datenschule::Neu;
using datenschule::ZeilenMit;

// The output of one grouping call.
template <typename F>
std::vector<std::string> Gruppiert(F&& schreiben)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    CPeriodenGruppen gruppen;
    schreiben(gruppen, zeilen);
    return zeilen.Zeilen();
}

// ---- Number lists ------------------------------------------------------------------

TEST(PeriodenNummernTest, ListsEndAtZeroBlankOrAnyOtherCharacter)
{
    struct Fall {
        std::string_view text;
        std::size_t hoechstens;
        std::vector<std::uint16_t> indexe;
    };
    const Fall faelle[] = {
        {"1-3-", 9, {0, 2}},
        {"1-2-0-3-", 9, {0, 1}},  // the list ends at the 0
        {"12-", 20, {11}},
        {"1-2-3-", 2, {0, 1}},  // no more indexes than periods
        {"1- 2-", 9, {0}},
        {"", 9, {}},
        {"2", 9, {}},  // a number without its "-"
    };
    for (const Fall& fall : faelle) EXPECT_EQ(ReadNummernListe(fall.text, fall.hoechstens), fall.indexe) << fall.text;
    EXPECT_EQ(NummernListeText({0, 2}), "1-3-");
}

// ---- Grouping ----------------------------------------------------------------------

TEST(PeriodenGruppenTest, EqualCopiesAreWrittenOnce)
{
    Tabelle tabelle{{"0U,1", "UN2"}, {"0U,1", "UN2"}, {"0U,1", "UN2"}};
    const auto zeilen = Gruppiert([&](CPeriodenGruppen& g, CAsciZeilen& z) { g.WriteByTags(tabelle, "0U,UN", z); });
    // Two successive groups with the same members share one group line.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"PE ,1-2-3-", "0U,1", "UN2"}));
}

TEST(PeriodenGruppenTest, CopiesGroupTheirCommonLinesAndKeepTheirOwn)
{
    // A teacher's copy for periods 1 and 2 and another for period 3.
    Tabelle tabelle{{"00L   ,Mül", "LE,a", "Lp,1"}, {"00L   ,Mül", "LE,b", "Lp,1", "BA,9"}};
    const auto zeilen = Gruppiert([&](CPeriodenGruppen& g, CAsciZeilen& z) { g.WriteByTags(tabelle, "00,LE", z); });
    const std::vector<std::string> erwartet{"PE ,1-2-", "00L   ,Mül", "PE ,1-", "LE,a", "PE ,2-", "LE,b",
                                            "PE ,1-2-", "Lp,1", "PE ,2-", "BA,9"};
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_TRUE(tabelle[0].empty());
    EXPECT_TRUE(tabelle[1].empty());
}

TEST(PeriodenGruppenTest, LinesByPeriodCompareInRunsOfFour)
{
    Tabelle tabelle{{"0F,a", "0F,b", "0F,c", "0F,d", "0F,e", "0F,f"}, {"0F,a", "0F,b", "0F,c", "0F,d", "0F,g", "0F,h"}};
    const auto zeilen = Gruppiert([&](CPeriodenGruppen& g, CAsciZeilen& z) { g.WriteByPeriod(tabelle, z); });
    const std::vector<std::string> erwartet{"PE ,1-2-", "0F,a", "0F,b", "0F,c", "0F,d",
                                            "PE ,1-",   "0F,e", "0F,f", "PE ,2-", "0F,g", "0F,h"};
    EXPECT_EQ(zeilen, erwartet);
}

TEST(PeriodenGruppenTest, LinesByPeriodTakeOneTagPerPass)
{
    Tabelle tabelle{{"Sw,1", "Xy,2", "Sw,3"}, {"Xy,2"}};
    const auto zeilen = Gruppiert([&](CPeriodenGruppen& g, CAsciZeilen& z) { g.WriteByPeriod(tabelle, z); });
    EXPECT_EQ(zeilen, (std::vector<std::string>{"PE ,1-", "Sw,1", "Sw,3", "PE ,1-2-", "Xy,2"}));
}

// ---- The file --------------------------------------------------------------------

class PeriodenDateiTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_nKopfVersion = 7;
        PeriodenDateiAnmelden();
        ThePeriodenVerw().DeleteAll();
    }
    void TearDown() override
    {
        DatenDateiTest::TearDown();
        ThePeriodenVerw().DeleteAll();
        TheDaten().m_nKopfVersion = 0;
    }

    // Reads the bytes into an empty model without periods.
    static void LesenOhnePerioden(const std::string& bytes)
    {
        datenschule::Leeren();
        ThePeriodenVerw().DeleteAll();
        Lesen(bytes);
    }

    static void Periode(const std::string& name, int von, int bis)
    {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = name;
        periode->m_strLangName = "Periode " + name;
        periode->m_Von = testenv::Datum(von);
        periode->m_Bis = testenv::Datum(bis);
        ThePeriodenVerw().m_apPerioden.push_back(std::move(periode));
        ThePeriodenVerw().ZahlAktualisieren();
    }

    static void Aktiv(int index)
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        verw.m_nAktivIndex = index;
        verw.m_pAktivePeriode = verw.GetPeriode(index);
        SetAktuellePeriode(static_cast<std::uint8_t>(index));
    }

    // A class, teacher or room with its period group; the list element
    // shows the data of the first copy made.
    static CElPerioden& Gruppe(char art, const std::string& name)
    {
        auto gruppe = std::make_unique<CElPerioden>();
        gruppe->m_pListenElement = Neu(art, name);
        ThePeriodenVerw().GetGruppen(art)->push_back(std::move(gruppe));
        return *ThePeriodenVerw().GetGruppen(art)->back();
    }

    // A copy of the group's element shared by the periods.
    static void Kopie(CElPerioden& gruppe, const std::string& langname, std::initializer_list<int> perioden)
    {
        std::unique_ptr<CElement> kopie = CElListe::NewElement(gruppe.m_pListenElement->m_cArt);
        kopie->m_strName = gruppe.m_pListenElement->m_strName;
        kopie->m_strLangname = langname;
        if (gruppe.m_pListenElement->m_strLangname.empty()) gruppe.m_pListenElement->m_strLangname = langname;
        CElement* geteilt = kopie.get();
        gruppe.SetKopie(std::move(kopie), *perioden.begin(), CElPerioden::kListenElementLassen);
        for (const int p : perioden) gruppe.SetKopie(geteilt, p, CElPerioden::kListenElementLassen);
    }

    // A lesson table with a copy for each period that has a number of
    // weekly periods (0: no copy).
    static void Unterricht(int nummer, const std::vector<int>& stunden, CElement* kla, CElement* le, CElement* fa)
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        auto tabelle = std::make_unique<CUntPerioden>(static_cast<int>(stunden.size()));
        for (std::size_t p = 0; p < stunden.size(); ++p) {
            if (stunden[p] == 0) continue;
            auto unt = std::make_unique<CUnt>();
            unt->m_nNummer = nummer;
            unt->m_nStunden = static_cast<std::uint8_t>(stunden[p]);
            unt->m_apKla = {static_cast<CKla*>(kla)};
            unt->m_apLe = {static_cast<CLe*>(le)};
            unt->m_apFa = {static_cast<CFa*>(fa)};
            CKoppZeile zeile;
            zeile.m_nLeIndex = 1;
            zeile.m_aKlaIndex = {1};
            zeile.m_nFaIndex = 1;
            unt->m_aKoppZeilen = {zeile};
            CUnt* kopie = static_cast<int>(p) == verw.m_nAktivIndex ? TheUntListe().Add(std::move(unt))
                                                                    : TheUntListe().AddKopie(std::move(unt));
            tabelle->SetUnt(kopie, static_cast<int>(p));
        }
        verw.m_apUntPerioden.push_back(std::move(tabelle));
    }

    // Three periods, the second one active: a teacher whose long name
    // changes in the third, a class in all periods, a class missing in the
    // third, and lessons that differ per period.
    static void DreiPerioden()
    {
        Periode("H1", 20240902, 20241220);
        Periode("H2", 20250107, 20250328);
        Periode("H3", 20250331, 20250630);
        ThePeriodenVerw().m_apPerioden[2]->m_nFlags |= CPeriode::kFixiert;
        Aktiv(1);
        CElement* de = Neu('F', "DE");
        CElPerioden& mue = Gruppe('L', "Mül");
        Kopie(mue, "Müller", {0, 1});
        Kopie(mue, "Müller-Schmidt", {2});
        CElPerioden& k1a = Gruppe('K', "1a");
        Kopie(k1a, "Klasse 1a", {0, 1, 2});
        CElPerioden& k1b = Gruppe('K', "1b");
        Kopie(k1b, "Klasse 1b", {0, 1});
        Unterricht(1, {3, 3, 3}, k1a.m_pListenElement, mue.m_pListenElement, de);
        Unterricht(2, {3, 2, 0}, k1b.m_pListenElement, mue.m_pListenElement, de);
        Unterricht(3, {0, 0, 4}, k1a.m_pListenElement, mue.m_pListenElement, de);
    }
};

TEST_F(PeriodenDateiTest, PeriodRecordsCarryNamesDatesMotherAndLetters)
{
    DreiPerioden();
    ThePeriodenVerw().m_apPerioden[1]->m_strName = "H2, neu";
    ThePeriodenVerw().m_apPerioden[2]->m_pMutter = ThePeriodenVerw().m_apPerioden[1].get();
    const std::vector<std::string> erwartet{
        "0P           ,H1,Periode H1,20240902,20241220",
        "0P           ,H2; neu,Periode H2,20250107,20250328,,A",
        "0P           ,H3,Periode H3,20250331,20250630,H2; neu,F",
    };
    EXPECT_EQ(ZeilenMit(Schreiben(), "0P"), erwartet);

    // Read back: no letter 'A' makes the first period active; the mother
    // follows its name.
    ThePeriodenVerw().DeleteAll();
    ReadPeriodeRecord("0P           ,H1,,20240902,20241220");
    ReadPeriodeRecord("0P           ,H2,,,,H1,FG");
    const CPeriodenVerw& verw = ThePeriodenVerw();
    EXPECT_EQ(verw.m_nAktivIndex, 0);
    EXPECT_EQ(verw.m_pAktivePeriode, verw.GetPeriode(0));
    const CPeriode& zweite = *verw.GetPeriode(1);
    EXPECT_EQ(zweite.m_pMutter, verw.GetPeriode(0));
    EXPECT_EQ(zweite.m_nFlags, CPeriode::kFixiert | CPeriode::kGeaendert);
    // Empty dates are the school year's.
    EXPECT_EQ(zweite.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(zweite.m_Bis.GetYmd(), 20250630);
    EXPECT_EQ(GetPeriodenZahl(), 2);
}

TEST_F(PeriodenDateiTest, ThreePeriodsComeBackAndStoreTheSameBytes)
{
    DreiPerioden();
    WieGeladen();
    const std::string erste = Schreiben();
    EXPECT_EQ(ZeilenMit(erste, "0pL"), (std::vector<std::string>{"0pL ,1-2-", "0pL ,3-"}));
    EXPECT_EQ(ZeilenMit(erste, "0pK"), (std::vector<std::string>{"0pK ,1-2-3-", "0pK ,1-2-"}));
    EXPECT_EQ(ZeilenMit(erste, "0pU").size(), 3U);
    // Lesson 1 is the same in every period, lesson 2's head too: the
    // records once.
    EXPECT_EQ(ZeilenMit(erste, "0U").size(), 3U);

    LesenOhnePerioden(erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    const CPeriodenVerw& verw = ThePeriodenVerw();
    ASSERT_EQ(verw.m_apPerioden.size(), 3U);
    EXPECT_EQ(verw.m_nAktivIndex, 1);
    EXPECT_EQ(verw.GetPeriode(2)->m_nFlags & CPeriode::kFixiert, CPeriode::kFixiert);

    // The teacher: one copy for periods 1 and 2, another for period 3.
    ASSERT_EQ(verw.m_apLeGruppen.size(), 1U);
    const CElPerioden& mue = *verw.m_apLeGruppen[0];
    ASSERT_EQ(mue.m_apKopien.size(), 2U);
    EXPECT_EQ(mue.GetEintrag(0), mue.GetEintrag(1));
    EXPECT_EQ(mue.GetEintrag(0)->m_strLangname, "Müller");
    EXPECT_EQ(mue.GetEintrag(2)->m_strLangname, "Müller-Schmidt");
    // The list element shows the active period.
    ASSERT_NE(mue.m_pListenElement, nullptr);
    EXPECT_EQ(mue.m_pListenElement->m_strLangname, "Müller");
    EXPECT_EQ(TheDaten().GetListe('L')->GetSize(), 1);

    // The class missing in period 3.
    ASSERT_EQ(verw.m_apKlaGruppen.size(), 2U);
    EXPECT_EQ(verw.m_apKlaGruppen[1]->GetEintrag(2), nullptr);
    EXPECT_NE(verw.m_apKlaGruppen[1]->GetEintrag(1), nullptr);

    // The lessons: one table each; the lesson list holds the second period's.
    ASSERT_EQ(verw.m_apUntPerioden.size(), 3U);
    CUntPerioden& zwei = *verw.m_apUntPerioden[1];
    ASSERT_NE(zwei.GetUnt(0), nullptr);
    EXPECT_EQ(zwei.GetUnt(0)->m_nStunden, 3);
    EXPECT_EQ(zwei.GetUnt(1)->m_nStunden, 2);
    EXPECT_EQ(zwei.GetUnt(2), nullptr);
    EXPECT_EQ(verw.m_apUntPerioden[2]->GetUnt(2)->m_nStunden, 4);
    ASSERT_EQ(TheUntListe().GetCount(), 2);
    EXPECT_EQ(TheUntListe().GetUnt(1)->m_nStunden, 2);
    ASSERT_EQ(TheUntListe().GetUnt(1)->m_apKla.size(), 1U);
    EXPECT_EQ(TheUntListe().GetUnt(1)->m_apKla[0]->m_strName, "1b");

    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(PeriodenDateiTest, DeletedCopiesSequencesAndChoicesComeBackAndStoreTheSameBytes)
{
    DreiPerioden();
    CPeriodenVerw& verw = ThePeriodenVerw();
    // Class 1b has a deleted copy for the third period.
    CElPerioden& k1b = *verw.m_apKlaGruppen[1];
    Kopie(k1b, "Klasse 1b aufgelöst", {2});
    k1b.GetEintrag(2)->m_nFlags2 |= CElement::kGeloescht;
    // A sequence of lessons 1 and 2 in the first two periods, another of
    // lessons 1 and 3 in the third (one after the other: the teacher holds
    // them all).
    const auto folge = [&](const std::string& name, std::initializer_list<int> nummern, int periode) {
        auto neu = std::make_unique<CUntFolg>(CUntFolg::kFolge);
        neu->m_strName = name;
        for (const int nummer : nummern) neu->m_apUnterrichte.push_back(verw.m_apUntPerioden[static_cast<std::size_t>(nummer - 1)]->GetUnt(periode));
        verw.FolgeGelesen(std::move(neu), periode);
    };
    folge("B", {1, 2}, 0);
    folge("B", {1, 2}, 1);
    folge("C", {1, 3}, 2);
    // A student of 1a choosing lesson 1 in every period and lesson 3 in the
    // third.
    auto* anna = static_cast<CStudent*>(Neu('T', "Anna"));
    anna->m_pKlasse = static_cast<CKla*>(verw.m_apKlaGruppen[0]->m_pListenElement);
    const auto wahl = [&](int nummer, int periode) {
        auto neu = std::make_shared<CWal>();
        neu->m_nPeriode = periode;
        neu->m_pKurs = verw.m_apUntPerioden[static_cast<std::size_t>(nummer - 1)]->GetUnt(periode);
        anna->m_apWahlenPerioden.push_back(neu);
        if (periode == verw.m_nAktivIndex) anna->m_apWahlen.push_back(neu);
    };
    for (int p = 0; p < 3; ++p) wahl(1, p);
    wahl(3, 2);
    verw.m_nWahlPeriode = verw.m_nAktivIndex;
    WieGeladen();
    // The first reading marks the lessons of sequences; from there on the
    // bytes stay.
    LesenOhnePerioden(Schreiben());
    const std::string erste = Schreiben();
    EXPECT_EQ(ZeilenMit(erste, "0pK"), (std::vector<std::string>{"0pK ,1-2-3-", "0pK ,1-2-"}));
    EXPECT_EQ(ZeilenMit(erste, "0F"), (std::vector<std::string>{"0F1 ,B,,,1,2", "0F1 ,C,,,1,3"}));
    EXPECT_EQ(ZeilenMit(erste, "Sw"), (std::vector<std::string>{"Sw2      ,1", "Sw2      ,1", "Sw2      ,3"}));

    testenv::Meldungen().Clear();
    LesenOhnePerioden(erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_EQ(verw.m_apPerioden.size(), 3U);
    EXPECT_EQ(verw.m_nAktivIndex, 1);
    // The class is gone from the third period; the active period's
    // sequence and choice are loaded.
    ASSERT_EQ(verw.m_apKlaGruppen.size(), 2U);
    EXPECT_EQ(verw.m_apKlaGruppen[1]->GetEintrag(2), nullptr);
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_strName, "B");
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte.size(), 2U);
    auto* gelesen = static_cast<CStudent*>(Liste('T').FindByName("Anna", CElListe::kNameStill));
    ASSERT_NE(gelesen, nullptr);
    ASSERT_EQ(gelesen->m_apWahlen.size(), 1U);
    EXPECT_EQ(gelesen->m_apWahlen[0]->m_pKurs, TheUntListe().GetUnt(0));
    EXPECT_EQ(Schreiben(), erste);

    // Every period loaded once and the second again: nothing changes.
    for (const int p : {2, 0, 1}) verw.SetAktivePeriode(p);
    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(PeriodenDateiTest, PeriodLessonsWhoseNumbersClashGetTheirOwnFromNineThousand)
{
    DreiPerioden();
    // The third lesson (period 3 only) carries the number of the first, and
    // a lesson 9000 exists already.
    CUntPerioden& dritte = *ThePeriodenVerw().m_apUntPerioden[2];
    dritte.m_nNummer = 1;
    dritte.GetUnt(2)->m_nNummer = 1;
    CUntPerioden& vierte = *ThePeriodenVerw().m_apUntPerioden[1];
    vierte.m_nNummer = 9000;
    for (int p : {0, 1}) vierte.GetUnt(p)->m_nNummer = 9000;
    WieGeladen();
    const std::string erste = Schreiben();

    LesenOhnePerioden(erste);
    const CPeriodenVerw& verw = ThePeriodenVerw();
    ASSERT_EQ(verw.m_apUntPerioden.size(), 3U);
    // The first table of a number and the tables without clash keep theirs.
    EXPECT_EQ(verw.m_apUntPerioden[0]->m_nNummer, 1);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(verw.m_apUntPerioden[0]->GetUnt(p)->m_nNummer, 1) << p;
    EXPECT_EQ(verw.m_apUntPerioden[1]->m_nNummer, 9000);
    EXPECT_EQ(verw.m_apUntPerioden[1]->GetUnt(1)->m_nNummer, 9000);
    // The clashing one takes the first free number from 9000 up.
    EXPECT_EQ(verw.m_apUntPerioden[2]->m_nNummer, 9001);
    ASSERT_NE(verw.m_apUntPerioden[2]->GetUnt(2), nullptr);
    EXPECT_EQ(verw.m_apUntPerioden[2]->GetUnt(2)->m_nStunden, 4);
    EXPECT_EQ(verw.m_apUntPerioden[2]->GetUnt(2)->m_nNummer, 9001);
    EXPECT_EQ(GetUntPer(1, 2), verw.m_apUntPerioden[0]->GetUnt(2));
    EXPECT_EQ(GetUntPer(9001, 2), verw.m_apUntPerioden[2]->GetUnt(2));
}

TEST_F(PeriodenDateiTest, ALessonLineLongerThanEightHundredCharactersComesBackWhole)
{
    DreiPerioden();
    // Lesson 1 is taught to 131 classes: its class list record runs past
    // 800 characters.
    std::vector<CKla*> klassen;
    for (int i = 1; i <= 131; ++i) {
        CElPerioden& gruppe = Gruppe('K', "Kl" + std::to_string(1000 + i));
        Kopie(gruppe, "Klasse", {0, 1, 2});
        klassen.push_back(static_cast<CKla*>(gruppe.m_pListenElement));
    }
    for (int p = 0; p < 3; ++p) {
        CUnt* unt = ThePeriodenVerw().m_apUntPerioden[0]->GetUnt(p);
        unt->m_apKla = klassen;
        unt->m_aKoppZeilen[0].m_aKlaIndex.clear();
        for (int k = 1; k <= 131; ++k) unt->m_aKoppZeilen[0].m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
    }
    WieGeladen();
    const std::string erste = Schreiben();
    const std::vector<std::string> listen = ZeilenMit(erste, "Uk");
    ASSERT_FALSE(listen.empty());
    EXPECT_GT(listen.front().size(), 800U);
    EXPECT_LE(listen.front().size(), 1203U);

    LesenOhnePerioden(erste);
    CUntPerioden& tabelle = *ThePeriodenVerw().m_apUntPerioden[0];
    for (int p = 0; p < 3; ++p) {
        ASSERT_NE(tabelle.GetUnt(p), nullptr);
        ASSERT_EQ(tabelle.GetUnt(p)->m_apKla.size(), 131U) << p;
        EXPECT_EQ(tabelle.GetUnt(p)->m_apKla.back()->m_strName, "Kl1131");
    }
    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(PeriodenDateiTest, AFileEndingInsideABlockBuildsIt)
{
    Periode("H1", 20240902, 20241220);
    Periode("H2", 20250107, 20250630);
    Aktiv(0);
    CPeriodenLeser leser;
    leser.ResetLesen();
    for (const char* zeile : {"0pU", "PE ,1-2-", "0U,7", "PE ,2-", "UN5"}) EXPECT_EQ(leser.ReadLine(zeile), 1) << zeile;
    // The trailer is stored in the block as well.
    EXPECT_EQ(leser.ReadLine("RM1   00"), 1);
    EXPECT_TRUE(ThePeriodenVerw().m_apUntPerioden.empty());
    leser.LeseEnde();
    ASSERT_EQ(ThePeriodenVerw().m_apUntPerioden.size(), 1U);
    CUntPerioden& tabelle = *ThePeriodenVerw().m_apUntPerioden[0];
    ASSERT_NE(tabelle.GetUnt(0), nullptr);
    ASSERT_NE(tabelle.GetUnt(1), nullptr);
    EXPECT_EQ(tabelle.GetUnt(0)->m_nNummer, 7);
    EXPECT_EQ(tabelle.GetUnt(1)->m_nStunden, 5);
    EXPECT_EQ(TheUntListe().GetCount(), 1);  // the active period's copy

    // Lines that belong to the ordinary reader.
    EXPECT_EQ(leser.ReadLine("0pK    ,1-"), 0);
    EXPECT_EQ(leser.ReadLine("00F   ,MA"), 0);
}

}  // namespace
