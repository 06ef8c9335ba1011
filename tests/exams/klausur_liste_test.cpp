// The exam list: numbering, order, deleting, renumbering after a load,
// the iterator's filters, and the exam's periods, copy, compare and texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "model/student.h"
#include "support/fixture.h"
#include "../model/studentschule.h"

namespace {

using studentschule::NeuerStudent;

// The substitution planning as the exams see it: what was asked of it.
class KlausurDiensteFake final : public IKlausurDienste {
public:
    void KlausurEntfernen(int klausurNr) override
    {
        entfernt.push_back(klausurNr);
        geloeschtBeimEntfernen = TheKlausurListe().FindKlausur(klausurNr) != nullptr;
    }
    void KlausurNummerAendern(int alt, int neu, int, int, int, const CFa*) override
    {
        umnummeriert.push_back(std::to_string(alt) + ">" + std::to_string(neu));
    }
    void EntfallAnlegen(int, int, CUnt*, CLe*) override {}
    void SammleStundenEintraege(int, int, std::vector<CStundenEintrag>&) override {}

    std::vector<int> entfernt;
    std::vector<std::string> umnummeriert;
    bool geloeschtBeimEntfernen = false;
};

class KlausurListeTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        SchulTest::TearDown();
    }
    static std::vector<std::string> Namen()
    {
        std::vector<std::string> namen;
        for (const auto& k : TheKlausurListe().m_apKlausuren) namen.push_back(k->m_strName);
        return namen;
    }
};

TEST_F(KlausurListeTest, NumbersStartAtTwoAndFollowTheLargestDeletedIncluded)
{
    CKlausurListe& liste = TheKlausurListe();
    EXPECT_EQ(liste.NeueKlausur("A", 10, 1, 2)->m_nNummer, 2);
    CKlausur* b = liste.NeueKlausur("B", 11, 1, 2);
    EXPECT_EQ(b->m_nNummer, 3);
    b->m_nNummer = 9;
    liste.Loeschen(b);
    EXPECT_EQ(liste.NeueKlausur("C", 12, 1, 2)->m_nNummer, 10);
    EXPECT_EQ(liste.FindKlausur(9), nullptr);  // deleted exams are not found
    EXPECT_EQ(liste.FindKlausur(10)->m_strName, "C");
}

TEST_F(KlausurListeTest, KeptInOrderOfDayAndPeriodsEqualOnesBehind)
{
    CKlausurListe& liste = TheKlausurListe();
    liste.NeueKlausur("spaet", 20, 1, 1);
    liste.NeueKlausur("lang", 10, 2, 5);
    liste.NeueKlausur("kurz", 10, 2, 3);
    liste.NeueKlausur("frueh", 10, 1, 6);
    liste.NeueKlausur("kurz2", 10, 2, 3);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"frueh", "kurz", "kurz2", "lang", "spaet"}));

    std::vector<CKlausur*> auswahl;
    EXPECT_EQ(KlausurenSortiertEinfuegen(auswahl, nullptr), -1);
    EXPECT_EQ(KlausurenSortiertEinfuegen(auswahl, liste.m_apKlausuren[4].get()), 0);
    EXPECT_EQ(KlausurenSortiertEinfuegen(auswahl, liste.m_apKlausuren[1].get()), 0);
    EXPECT_EQ(KlausurenSortiertEinfuegen(auswahl, liste.m_apKlausuren[2].get()), 1);
}

TEST_F(KlausurListeTest, DeletingRemovesTheSubstitutionsFirstThenMarks)
{
    KlausurDiensteFake dienste;
    SetKlausurDienste(&dienste);
    CKlausurListe& liste = TheKlausurListe();
    liste.NeueKlausur("A", 10, 1, 2);
    CKlausur* b = liste.NeueKlausur("B", 11, 1, 2);
    EXPECT_EQ(liste.Loeschen(nullptr), -1);
    EXPECT_EQ(liste.Loeschen(b), 1);
    EXPECT_EQ(dienste.entfernt, std::vector<int>{3});
    EXPECT_TRUE(dienste.geloeschtBeimEntfernen);  // still whole when its substitutions went
    EXPECT_TRUE(b->m_bGeloescht);
    EXPECT_EQ(liste.m_apKlausuren.size(), 2U);
    SetKlausurDienste(nullptr);
}

TEST_F(KlausurListeTest, DuplicateNumbersAfterLoadingGetNewOnesWithTheirSubstitutions)
{
    KlausurDiensteFake dienste;
    SetKlausurDienste(&dienste);
    CKlausurListe& liste = TheKlausurListe();
    const std::vector<int> nummern{5, 5, 7, 5, 7, 12};
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        liste.NeueKlausur(std::to_string(i), 10 + static_cast<int>(i), 1, 1)->m_nNummer = nummern[i];
    }
    liste.m_apKlausuren[5]->m_bGeloescht = true;  // a deleted exam's number does not count
    liste.NummernPruefen();
    std::vector<int> neu;
    for (const auto& k : liste.m_apKlausuren) neu.push_back(k->m_nNummer);
    EXPECT_EQ(neu, (std::vector<int>{5, 8, 7, 9, 10, 12}));
    EXPECT_EQ(dienste.umnummeriert, (std::vector<std::string>{"5>8", "5>9", "7>10"}));
    SetKlausurDienste(nullptr);
}

TEST_F(KlausurListeTest, IteratorFiltersDeletedDateClassAndGrade)
{
    CKlausurListe& liste = TheKlausurListe();
    m_Schule.k1a->m_nJahrgang = 11;
    m_Schule.k2a->m_nJahrgang = 12;
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    CStudent* ben = NeuerStudent("Ben", m_Schule.k2a);
    CKlausur* a = liste.NeueKlausur("A", 10, 1, 1);
    a->m_apStudenten = {eva};
    CKlausur* b = liste.NeueKlausur("B", 20, 1, 1);
    b->m_apStudenten = {ben};
    liste.NeueKlausur("ohne", 30, 1, 1);  // no students: every class and grade passes
    liste.NeueKlausur("weg", 40, 1, 1)->m_bGeloescht = true;

    const auto namen = [](CKlausurIter iter) {
        std::string text;
        while (CKlausur* k = iter.Next()) text += k->m_strName + " ";
        return text;
    };
    EXPECT_EQ(namen(CKlausurIter()), "A B ohne ");
    EXPECT_EQ(namen(CKlausurIter(CKlausurIter::kAuchGeloeschte)), "A B ohne weg ");
    EXPECT_EQ(namen(CKlausurIter(CKlausurIter::kKlasse, m_Schule.k2a)), "B ohne ");
    EXPECT_EQ(namen(CKlausurIter(CKlausurIter::kJahrgang, nullptr, 11)), "A ohne ");
    EXPECT_EQ(namen(CKlausurIter(CKlausurIter::kJahrgang, nullptr, 0)), "A B ohne ");

    CKlausurIter zeitraum;
    const CDatum von = CDatum::FromTag(20);
    const CDatum bis = CDatum::FromTag(30);
    zeitraum.SetZeitraum(&von, &bis);
    EXPECT_EQ(namen(zeitraum), "B ohne ");
    const CDatum leer;
    zeitraum.SetZeitraum(&leer, nullptr);  // an empty from date changes nothing
    EXPECT_EQ(namen(zeitraum), "B ohne ");
    zeitraum.SetZeitraum(nullptr, nullptr);
    EXPECT_EQ(namen(zeitraum), "A B ohne ");

    liste.m_apAuswahl = {b, a};
    EXPECT_EQ(namen(CKlausurIter(CKlausurIter::kAuswahl)), "B A ");
}

TEST_F(KlausurListeTest, FirstPlaceholderTeacherAndTakingAnEditOver)
{
    EXPECT_EQ(FindErstenPlatzhalter(), nullptr);
    m_Schule.hugo->m_nLeFlagsA |= CLe::kPlatzhalter;
    m_Schule.hugo->SetGeloescht(true);
    m_Schule.schmidt->m_nLeFlagsA |= CLe::kPlatzhalter;
    EXPECT_EQ(FindErstenPlatzhalter(), m_Schule.schmidt);

    CKlausurListe& liste = TheKlausurListe();
    CKlausur kopie("neu", 12, 1, 2);
    EXPECT_EQ(liste.Uebernehmen(kopie), -1);  // no current exam
    liste.m_pAktuell = liste.NeueKlausur("alt", 10, 1, 1);
    EXPECT_EQ(liste.Uebernehmen(kopie), 0);
    EXPECT_EQ(liste.m_pAktuell->m_strName, "neu");
    EXPECT_EQ(liste.m_pAktuell->m_nNummer, 2);  // keeps its number
}

TEST(Klausur, ChangingPeriodsKeepsTheSupervisionOfPeriodsThatStay)
{
    CLe hugo;
    CRaum raum;
    CKlausur klausur("A", 10, 2, 4);
    ASSERT_EQ(klausur.m_aAufsichten.size(), 3U);
    klausur.AddLehrer(1, &hugo);  // period 3
    klausur.AddLehrer(1, &hugo);  // once only
    klausur.AddRaum(2, &raum);    // period 4
    klausur.SetStunden(3, 5);
    ASSERT_EQ(klausur.m_aAufsichten.size(), 3U);
    EXPECT_EQ(klausur.m_aAufsichten[0].apLehrer, std::vector<CLe*>{&hugo});
    EXPECT_EQ(klausur.m_aAufsichten[1].apRaeume, std::vector<CRaum*>{&raum});
    EXPECT_TRUE(klausur.m_aAufsichten[2].apLehrer.empty());

    klausur.SetStunden(3, -1);  // a negative last period: last - first entries
    EXPECT_TRUE(klausur.m_aAufsichten.empty());
    EXPECT_TRUE(CKlausur("", 10, 0, 0).m_aAufsichten.empty());
    klausur.SetStunden(1, 1);
    EXPECT_EQ(klausur.m_aAufsichten.size(), 1U);
    EXPECT_EQ(klausur.RemoveLehrer(0, nullptr), -1);  // already empty
}

TEST(Klausur, CopyAndCompare)
{
    CLe hugo;
    CLe maier;
    CKlausur a("A", 10, 1, 2);
    a.m_nNummer = 4;
    a.AddLehrer(0, &hugo);
    a.AddLehrer(0, &maier);
    CKlausur b;
    EXPECT_EQ(b.Compare(nullptr), 0);  // blank
    EXPECT_EQ(a.Compare(nullptr), -1);
    b.Copy(&a);
    EXPECT_EQ(b.m_nNummer, 0);  // the number is not copied
    EXPECT_EQ(b.Compare(&a), 0);
    b.m_aAufsichten[0].apLehrer = {&maier, &hugo};  // order does not matter
    EXPECT_EQ(b.Compare(&a), 0);
    b.RemoveLehrer(0, &hugo);
    EXPECT_EQ(b.Compare(&a), -1);
    b.Copy(nullptr);
    EXPECT_EQ(b.Compare(nullptr), 0);
}

TEST(Klausur, TeacherTextsOfOneOrAllSlots)
{
    CLe hugo;
    hugo.m_strName = "Hugo";
    CLe maier;
    maier.m_strName = "Maier";
    CKlausur klausur("", 10, 1, 3);
    klausur.m_nNummer = 7;
    EXPECT_EQ(klausur.GetName(), "#7");
    klausur.AddLehrer(0, &hugo);
    klausur.AddLehrer(2, &hugo);
    EXPECT_EQ(klausur.LehrerText("~", -1), "Hugo~Hugo");
    EXPECT_EQ(klausur.LehrerText("~", -2), "Hugo");  // the one teacher of every slot
    EXPECT_EQ(klausur.LehrerText("~", 1), "");
    klausur.AddLehrer(1, &maier);
    EXPECT_EQ(klausur.LehrerText(",", -2), "Hugo,Maier,Hugo");
}

}  // namespace
