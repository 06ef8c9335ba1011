#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/elementiter.h"
#include "model/periodenverw.h"
#include "periodenschule.h"

namespace {

class ElementIterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Verw.DeleteAll();
    }
    void TearDown() override
    {
        m_Verw.DeleteAll();
        SchulTest::TearDown();
    }

    // Two periods P0 (active) and P1 with a group for every class, teacher
    // and room that uses its element in both periods.
    void ZweiPerioden()
    {
        CPeriode& p0 = periodenschule::Neu(m_Verw, "P0", 20240901, 20250131);
        periodenschule::Neu(m_Verw, "P1", 20250201, 20250630, &p0);
        m_Verw.CheckPerioden(1);
        m_Verw.m_pAktivePeriode = &p0;
        m_Verw.m_nAllePerioden = 1;
        m_Verw.GruppenAnlegen();
        m_Verw.m_nAllePerioden = 0;
    }

    static std::vector<std::string> Namen(CElementIter& iter, int* anzahl = nullptr)
    {
        std::vector<std::string> namen;
        for (CElement* el = iter.ErstesEl(anzahl); el != nullptr; el = iter.NaeEl()) namen.push_back(el->m_strName);
        return namen;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

using NamensListe = std::vector<std::string>;

TEST_F(ElementIterTest, TheWalkSkipsPlaceholdersIgnoredAndDeletedElementsByItsFlags)
{
    fixture::NeuesElement('F', ".");
    m_Schule.ma->m_nFlags1 |= CElement::kIgnoriert;
    m_Schule.sp->SetGeloescht(true);

    CElementIter alle('F', -1, 0);
    int anzahl = 0;
    EXPECT_EQ(Namen(alle, &anzahl), (NamensListe{"DE", "MA"}));
    EXPECT_EQ(anzahl, 4);  // every list entry counts, the skipped ones too
    EXPECT_EQ(alle.NaeEl(), nullptr);  // past the end stays at the end

    CElementIter ohneIgnorierte('F', -1, CElementIter::kOhneIgnorierte);
    EXPECT_EQ(Namen(ohneIgnorierte), (NamensListe{"DE"}));
    for (const int flags : {CElementIter::kGeloeschte, CElementIter::kAlleGeloeschten,
                            CElementIter::kPeriodeDerKopie | CElementIter::kAlleGeloeschten}) {
        CElementIter geloeschte('F', -1, flags);
        EXPECT_EQ(Namen(geloeschte), (NamensListe{"DE", "MA", "SP"})) << flags;
    }
    // With 0x04 a deleted element needs a live copy; 0x02 alone does not do.
    CElementIter kopie('F', -1, CElementIter::kPeriodeDerKopie | CElementIter::kGeloeschte);
    EXPECT_EQ(Namen(kopie), (NamensListe{"DE", "MA"}));
}

TEST_F(ElementIterTest, AListOfOnlyThePlaceholderYieldsNothing)
{
    fixture::NeuesElement('M', ".");
    CElementIter iter('M', -1, CElementIter::kAlleGeloeschten);
    int anzahl = 0;
    EXPECT_EQ(iter.ErstesEl(&anzahl), nullptr);
    EXPECT_EQ(anzahl, 1);
}

TEST_F(ElementIterTest, WithOnePeriodAPeriodIndexWalksTheOrdinaryList)
{
    CElementIter iter('L', 3, 0);
    iter.Init('L', 3, 0);
    EXPECT_EQ(iter.GetPeriode(), -1);
    EXPECT_EQ(Namen(iter), (NamensListe{"Hugo", "Maier", "Schmidt"}));
}

TEST_F(ElementIterTest, ADeletedTeacherWithALiveCopyInThePeriodIsWalkedOnlyWithFlag4)
{
    ZweiPerioden();
    CElement* kopie1 = m_Schule.hugo->m_pPerioden->GetEintrag(1);
    ASSERT_NE(kopie1, nullptr);
    ASSERT_NE(kopie1, m_Schule.hugo);
    m_Schule.hugo->SetGeloescht(true);

    CElementIter mitKopie('L', 1, CElementIter::kPeriodeDerKopie);
    EXPECT_EQ(Namen(mitKopie), (NamensListe{"Hugo", "Maier", "Schmidt"}));
    EXPECT_EQ(mitKopie.ErstesEl(), m_Schule.hugo);  // the list element, not its copy

    CElementIter ohne('L', -1, 0);
    EXPECT_EQ(Namen(ohne), (NamensListe{"Maier", "Schmidt"}));

    // Index -1 with 0x04 judges by the active period, where Hugo is deleted.
    CElementIter aktiv('L', -1, CElementIter::kPeriodeDerKopie);
    aktiv.Init('L', -1, CElementIter::kPeriodeDerKopie);
    EXPECT_EQ(aktiv.GetPeriode(), 0);
    EXPECT_EQ(Namen(aktiv), (NamensListe{"Maier", "Schmidt"}));
}

TEST_F(ElementIterTest, APeriodWalkTakesEachRowsCopyAndSkipsMissingOrDeletedOnes)
{
    ZweiPerioden();
    CElPerioden& maier = *m_Schule.maier->m_pPerioden;
    auto eigene = CElListe::NewElement('L');
    eigene->m_strName = "Maier";
    eigene->m_strLangname = "nur P1";
    maier.SetKopie(std::move(eigene), 1, CElPerioden::kListenElementLassen);
    m_Schule.schmidt->m_pPerioden->m_aEintraege[1].m_pKopie = nullptr;

    CElementIter iter('L', 1, 0);
    int anzahl = 0;
    std::vector<CElement*> gefunden;
    for (CElement* el = iter.ErstesEl(&anzahl); el != nullptr; el = iter.NaeEl()) gefunden.push_back(el);
    EXPECT_EQ(anzahl, 3);
    ASSERT_EQ(gefunden.size(), 2U);
    EXPECT_EQ(gefunden[0], m_Schule.hugo->m_pPerioden->GetEintrag(1));
    EXPECT_EQ(gefunden[1]->m_strLangname, "nur P1");

    maier.GetEintrag(1)->SetGeloescht(true);
    CElementIter ohneGeloeschte('L', 1, CElementIter::kAlleGeloeschten);
    EXPECT_EQ(Namen(ohneGeloeschte), (NamensListe{"Hugo"}));
}

struct SuchFall {
    std::vector<std::string> namen;
    std::string text;
    int flags;
    std::string erwartet;  // empty: nothing found
};

TEST_F(ElementIterTest, FindTextPrefersExactThenLastCaseSensitivePrefixThenFirstCaseInsensitive)
{
    const std::vector<SuchFall> faelle = {
        {{"Ma", "mat", "mathe"}, "ma", 0, "mathe"},
        {{"Ma", "MAT"}, "ma", 0, "Ma"},
        {{"mat", "ma"}, "ma", 0, "ma"},
        {{"Ma", "mat", "mathe"}, " ma ", 0, "mathe"},
        {{"Ma"}, "", 0, ""},
        {{"Ma"}, "  ", 0, ""},
        {{"Ma", "De"}, "x", 0, ""},
        {{"MA", "ma", "Ma"}, "mA", CElementIter::kExakt, ""},
        {{"MA", "mA", "ma"}, "mA", CElementIter::kExakt, "mA"},
        {{"MA", "Ma", "mat"}, "ma", CElementIter::kExakt | CElementIter::kExaktOhneFall, "Ma"},
        {{"mat"}, "ma", CElementIter::kExakt | CElementIter::kExaktOhneFall, ""},
        {{"Ätz", "ätzend"}, "äT", 0, "Ätz"},
    };
    for (const SuchFall& fall : faelle) {
        TheDaten().GetListe('W')->DeleteAll();
        for (const std::string& name : fall.namen) fixture::NeuesElement('W', name);
        CElementIter iter('W', -1, fall.flags);
        const CElement* el = iter.FindText(fall.text);
        EXPECT_EQ(ElementName(el), fall.erwartet) << "'" << fall.text << "' flags " << fall.flags;
    }
}

}  // namespace
