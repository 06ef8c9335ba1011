#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/umatrix.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using KZ = koppschule::Zeile;

class UMatrixTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheUMatrix().Reset();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheUMatrix().Reset();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    static CUMatrix& M() { return TheUMatrix(); }
    static CUMatrixOptionen& O() { return TheUMatrixOptionen(); }
    static void Neu()
    {
        M().Clear();
        M().Build(false);
    }
    // Data index of an element among the active elements of its kind.
    static int Idx(const CElement* element)
    {
        int i = 0;
        for (const auto& e : TheDaten().GetListe(element->m_cArt)->Elemente()) {
            if (e.get() == element) return i;
            if ((e->m_nFlags2 & (CElement::kGeloescht | CElement::kInaktiv)) == 0) ++i;
        }
        return -1;
    }
    static std::string Text(const CElement* zeile, const CElement* spalte)
    {
        const CUMatrixZelle* zelle = M().GetZelle(Idx(zeile), Idx(spalte));
        return zelle != nullptr ? zelle->m_strText : "<none>";
    }
};

TEST_F(UMatrixTest, CellsJoinTheLessonsOfRowAndColumnWithTheirCellElements)
{
    NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}, KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 4);
    NeuerUnt(7, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt}}, 2);
    CUnt& geloescht = NeuerUnt(9, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    Neu();
    EXPECT_EQ(M().GetDatenZeilen(), 3);
    EXPECT_EQ(M().GetDatenSpalten(), 3);
    EXPECT_EQ(Text(m_Schule.k1a, m_Schule.ma), "4/Hugo\t-/Maier\t2/Schmidt");
    const CUMatrixZelle& zelle = *M().GetZelle(Idx(m_Schule.k1a), Idx(m_Schule.ma));
    EXPECT_EQ(zelle.m_nStunden, 60);
    EXPECT_EQ(zelle.m_Unr, (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(zelle.m_ElTexte, (std::vector<std::string>{"Hugo", "Schmidt"}));
    EXPECT_EQ(zelle.m_StdTexte, (std::vector<std::string>{"1 / 4", "7 / 2"}));
    EXPECT_EQ(M().GetZellUnr(Idx(m_Schule.k1a), Idx(m_Schule.ma), 1), 7);
    EXPECT_EQ(M().GetZellUnr(Idx(m_Schule.k1a), Idx(m_Schule.ma), 2), 0);  // beyond the lessons
    EXPECT_EQ(M().GetZelle(-1, 0), nullptr);
    EXPECT_EQ(M().GetZelle(0, 3), nullptr);
    EXPECT_EQ(M().GetKopfName(Idx(m_Schule.k1b), true), "1b");
    EXPECT_EQ(M().GetKopfName(Idx(m_Schule.ma), false), "MA");

    CUnt* unt = nullptr;
    EXPECT_EQ(M().GetZellUnt(Idx(m_Schule.k1a), 1, Idx(m_Schule.ma), unt, false), m_Schule.schmidt);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_nNummer, 7);

    // Subjects in the rows make the columns primary; the accessors still
    // take (row, column).
    O().m_cZeilenArt = 'F';
    O().m_cSpaltenArt = 'K';
    Neu();
    EXPECT_FALSE(M().IsZeilenPrimaer());
    EXPECT_EQ(M().GetPrimaerArt(), 'K');
    EXPECT_EQ(Text(m_Schule.ma, m_Schule.k1a), "4/Hugo\t-/Maier\t2/Schmidt");
}

TEST_F(UMatrixTest, QuantityFollowsTheDisplayOptionsAndHalfPeriods)
{
    CUnt& halb = NeuerUnt(3, {KZ{m_Schule.de, {m_Schule.k1b}, m_Schule.maier}}, 2);
    halb.m_nFlags |= CUnt::kHalbeStunde;
    Neu();
    const CUMatrixZelle* zelle = M().GetZelle(Idx(m_Schule.k1b), Idx(m_Schule.de));
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->m_nStunden, 15);
    EXPECT_EQ(zelle->m_strText, "1.5/Maier");
    EXPECT_EQ(zelle->m_StdTexte.front(), "3 / 1.5");
    O().m_bUnr = 1;
    Neu();
    EXPECT_EQ(Text(m_Schule.k1b, m_Schule.de), "3/Maier");
}

TEST_F(UMatrixTest, CurriculumGroupsTakeOnlyTheirClassesAndCountALessonOnce)
{
    m_Schule.k1a->m_strStTafelName = "ahs";  // names match ignoring case
    m_Schule.k1b->m_pStTafel = m_Schule.ahs;
    NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 3);
    NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k2a}, m_Schule.hugo}}, 5);
    O().m_bKlaStundentafel = 1;

    // Groups as rows.
    Neu();
    ASSERT_EQ(M().GetDatenZeilen(), 1);
    EXPECT_EQ(M().GetKopfName(0, true), "AHS");
    EXPECT_EQ(M().GetZellStunden(0, Idx(m_Schule.ma)), 30);
    // Groups as columns: the lesson of two classes of the group counts once,
    // and class 2a, in no group, adds nothing anywhere.
    O().m_cZeilenArt = 'L';
    O().m_cSpaltenArt = 'K';
    O().m_cZellArt = 'F';
    Neu();
    ASSERT_EQ(M().GetDatenSpalten(), 1);
    EXPECT_EQ(M().GetZellStunden(Idx(m_Schule.hugo), 0), 30);
    EXPECT_EQ(M().GetZellUntAnzahl(Idx(m_Schule.hugo), 0), 1);
    EXPECT_EQ(M().GetGruppenIndex(m_Schule.k2a), -1);
}

TEST_F(UMatrixTest, InactiveElementsHaveNoLineAndNoHeading)
{
    m_Schule.k1b->m_nFlags2 |= CElement::kInaktiv;
    NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k2a}, m_Schule.hugo}}, 2);
    Neu();
    ASSERT_EQ(M().GetDatenZeilen(), 2);
    EXPECT_EQ(M().GetKopfName(1, true), "2a");
    EXPECT_EQ(M().GetZellStunden(1, Idx(m_Schule.ma)), 20);
    CElement* element = nullptr;
    CFachAuswahl* fachgruppe = nullptr;
    CUMatrixGruppe* gruppe = nullptr;
    M().GetZeilenElement(2, element, fachgruppe, gruppe);
    EXPECT_EQ(element, m_Schule.k2a);
}

TEST_F(UMatrixTest, SumsCountSharedLessonsByMode)
{
    CUnt& unt = NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}, KZ{m_Schule.de, {m_Schule.k1a}, m_Schule.maier}}, 2);
    unt.CalcWertFaktor();
    struct Fall {
        int modus;
        std::string text;
    };
    for (const Fall& fall : {Fall{1, "4"}, Fall{2, "2"}, Fall{0, ""}}) {
        O().m_nZeilenSumme = fall.modus;
        Neu();
        M().CalcZeilenSummen();
        EXPECT_EQ(M().GetKopfSumme(Idx(m_Schule.k1a), true), fall.text) << fall.modus;
    }
    O().m_nSpaltenSumme = 3;
    EXPECT_EQ(M().SummenText(0, 0, 1234500, false), "12.35");
}

TEST_F(UMatrixTest, WeekChoiceKeepsLessonsValidOnAnyDayOfTheWeek)
{
    const int montag = testenv::Datum(20250106).GetTag();
    CUnt& mitte = NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    mitte.m_VonDatum = testenv::Datum(20250107);
    mitte.m_BisDatum = testenv::Datum(20250108);
    CUnt& vorher = NeuerUnt(2, {KZ{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    vorher.m_VonDatum = testenv::Datum(20241230);
    vorher.m_BisDatum = testenv::Datum(20250103);
    O().m_bWoche = 1;
    O().m_nWoche = montag;
    Neu();
    EXPECT_EQ(M().GetZellStunden(Idx(m_Schule.k1a), Idx(m_Schule.ma)), 20);
    EXPECT_EQ(M().GetZellStunden(Idx(m_Schule.k1a), Idx(m_Schule.de)), 0);
}

TEST_F(UMatrixTest, TypedEntriesGiveElementAndHoursCode)
{
    fixture::NeuesElement('L', "?-1");
    struct Fall {
        std::string eingabe;
        std::string name;
        int code;
    };
    const std::vector<Fall> faelle{
        {"2.5/Hugo", "Hugo", 35}, {"2,5/Hugo", "Hugo", 35}, {"2,7/Hugo", "Hugo", 20},
        {"Hugo", "Hugo", 10},     {"3", "?-1", 30},         {"/Maier", "Maier", 0},
    };
    for (const Fall& fall : faelle) {
        std::string name;
        int code = -1;
        EXPECT_TRUE(M().ParseZellEingabe(fall.eingabe, name, code)) << fall.eingabe;
        EXPECT_EQ(name, fall.name) << fall.eingabe;
        EXPECT_EQ(code, fall.code) << fall.eingabe;
    }
    EXPECT_EQ(CUMatrix::StundenCodeText(35), "2.5");
    EXPECT_EQ(CUMatrix::StundenCodeText(30), "3");

    // An unknown teacher the user does not create refuses the entry.
    testenv::Meldungen().antwort = IDNO;
    std::string name;
    int code = 0;
    EXPECT_FALSE(M().ParseZellEingabe("2/Neu", name, code));
    EXPECT_EQ(TheDaten().GetListe('L')->FindByName("Neu", CElListe::kNameStill), nullptr);
}

TEST_F(UMatrixTest, EntriesChangeTheLessonOrAddOne)
{
    CUnt& unt = NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Neu();
    const int zeile = Idx(m_Schule.k1a);
    const int spalte = Idx(m_Schule.ma);
    CUnt* aktuell = nullptr;
    M().SetAktZelle(zeile + 1, spalte + 1, aktuell);
    EXPECT_EQ(aktuell, &unt);
    // The teacher alone: the lesson keeps its hours.
    ASSERT_TRUE(M().SetZellUnt(&unt, zeile, spalte, m_Schule.maier, 0));
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.maier});
    EXPECT_EQ(unt.GetStunden10(), 20);
    // Hours with the teacher: three periods, the last a half.
    ASSERT_TRUE(M().SetZellUnt(&unt, zeile, spalte, m_Schule.maier, 35));
    EXPECT_EQ(unt.GetStunden10(), 25);

    // A new lesson in an empty cell joins row and column.
    const int vorher = TheUntListe().GetCount();
    CUnt* neu = M().NeuerUnt(Idx(m_Schule.k1b), Idx(m_Schule.sp), "Schmidt", 40);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(TheUntListe().GetCount(), vorher + 1);
    EXPECT_EQ(neu->m_apKla, std::vector<CKla*>{m_Schule.k1b});
    EXPECT_EQ(neu->m_apFa, std::vector<CFa*>{m_Schule.sp});
    EXPECT_EQ(neu->m_apLe, std::vector<CLe*>{m_Schule.schmidt});
    EXPECT_EQ(neu->GetStunden10(), 40);
    Neu();
    EXPECT_EQ(Text(m_Schule.k1b, m_Schule.sp), "4/Schmidt");
}

TEST_F(UMatrixTest, EntriesTheUsersRightRefusesChangeNothing)
{
    CUnt& unt = NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Neu();
    DatenbankRecorder datenbank;
    datenbank.darf = 0;
    datenbank.darfUnt = 0;
    const int vorher = TheUntListe().GetCount();
    EXPECT_FALSE(M().SetZellUnt(&unt, Idx(m_Schule.k1a), Idx(m_Schule.ma), m_Schule.maier, 30));
    EXPECT_FALSE(M().SetZellUnt(nullptr, Idx(m_Schule.k1b), Idx(m_Schule.ma), m_Schule.maier, 0));
    EXPECT_EQ(M().NeuerUnt(Idx(m_Schule.k1b), Idx(m_Schule.de), "Maier", 20), nullptr);
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.hugo});
    EXPECT_EQ(unt.GetStunden10(), 20);
    EXPECT_EQ(TheUntListe().GetCount(), vorher);
    EXPECT_TRUE(datenbank.auftraege.empty());
}

TEST_F(UMatrixTest, GroupLinesAreNoSingleElementsForANewLesson)
{
    m_Schule.ma->m_strFachgruppe = "MINT";
    m_Schule.sp->m_strFachgruppe = "MINT";
    O().m_bFachgruppen = 1;
    Neu();
    ASSERT_EQ(M().GetDatenSpalten(), 2);  // DE, MINT
    EXPECT_EQ(M().GetKopfName(1, false), "MINT");
    CElement* zeilenEl = nullptr;
    CElement* spaltenEl = nullptr;
    M().GetZellElemente(0, 1, zeilenEl, spaltenEl);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("nicht eindeutig"), std::string::npos);
    // A line of one subject stands for it.
    testenv::Meldungen().Clear();
    M().GetZellElemente(0, 0, zeilenEl, spaltenEl);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(spaltenEl, m_Schule.de);
}

}  // namespace

namespace {

TEST_F(UMatrixTest, RangeListsEveryLessonOfItsCellsOnceAndDeletesAllOrNone)
{
    // Lesson 1 spans 1a and 1b in MA; lesson 2 is a second lesson of 1a/MA.
    CUnt& beide = NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 2);
    CUnt& zweite = NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    CUnt& aussen = NeuerUnt(3, {KZ{m_Schule.de, {m_Schule.k2a}, m_Schule.schmidt}}, 1);
    Neu();
    const int ma = Idx(m_Schule.ma);
    const std::vector<CUnt*> liste = M().GetBereichUnt(Idx(m_Schule.k1b), ma, Idx(m_Schule.k1a), ma);
    EXPECT_EQ(liste, (std::vector<CUnt*>{&beide, &zweite}));
    // Corners beyond the table are cut to it.
    EXPECT_EQ(M().GetBereichUnt(-3, -3, 99, 99).size(), 3U);
    EXPECT_TRUE(M().GetBereichUnt(5, 5, 9, 9).empty());

    // One lesson the user may not change keeps every lesson of the range.
    DatenbankRecorder datenbank;
    datenbank.gesperrtUnr = 2;
    EXPECT_FALSE(CUMatrix::LoescheUnt(liste));
    EXPECT_FALSE(beide.IsGeloescht());
    EXPECT_FALSE(zweite.IsGeloescht());
    EXPECT_TRUE(datenbank.auftraege.empty());

    datenbank.gesperrtUnr = 0;
    EXPECT_TRUE(CUMatrix::LoescheUnt(liste));
    EXPECT_TRUE(beide.IsGeloescht());
    EXPECT_TRUE(zweite.IsGeloescht());
    EXPECT_FALSE(aussen.IsGeloescht());
    EXPECT_FALSE(CUMatrix::LoescheUnt({}));
}

TEST_F(UMatrixTest, CopyTextHasHeadingsSumsAndContinuationLinesForSeveralLessons)
{
    NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    NeuerUnt(3, {KZ{m_Schule.de, {m_Schule.k1b}, m_Schule.schmidt}}, 3);
    Neu();
    const std::vector<int> zeilen{Idx(m_Schule.k1a), Idx(m_Schule.k1b)};
    const std::vector<int> spalten{Idx(m_Schule.de), Idx(m_Schule.ma)};
    EXPECT_EQ(M().GetKopierText(zeilen, spalten, false, false),
              "\tDE\tMA\n"
              "1a\t\t4/Hugo\n"
              "\t\t2/Maier\n"
              "1b\t3/Schmidt\t\n");
    // With both sums: an empty field for the sum column, a sum line.
    O().m_nZeilenSumme = 1;
    O().m_nSpaltenSumme = 1;
    Neu();
    M().CalcZeilenSummen();
    M().CalcSpaltenSummen();
    EXPECT_EQ(M().GetKopierText({Idx(m_Schule.k1b)}, {Idx(m_Schule.de)}, true, true),
              "\t\tDE\n"
              "\t\t3\n"
              "1b\t3\t3/Schmidt\n");
    EXPECT_EQ(M().GetKopierText({}, {}, false, false), "\n");
}

TEST_F(UMatrixTest, LinesOfElementsNotPrintedAreKnown)
{
    m_Schule.k1b->m_nFlags1 |= CElement::kNichtDrucken;
    Neu();
    EXPECT_TRUE(M().IstNichtGedruckt(Idx(m_Schule.k1b), true));
    EXPECT_FALSE(M().IstNichtGedruckt(Idx(m_Schule.k1a), true));
    EXPECT_FALSE(M().IstNichtGedruckt(99, false));
}

}  // namespace
