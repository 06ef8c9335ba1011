// Aliases: finding, naming and cleaning them, the element-set texts in both
// directions and the aliases' part in the periods.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "model/alias.h"
#include "model/elementetext.h"
#include "model/namensindex.h"
#include "model/periodenverw.h"
#include "support/testenv.h"
#include "support/koppschule.h"

namespace {

class AliasTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_k5a = Klasse("5a");
        m_k5b = Klasse("5b");
        m_k5c = Klasse("5c");
    }
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        SchulTest::TearDown();
    }
    static CElement* Klasse(const char* name) { return fixture::NeuesElement('K', name); }
    static std::vector<std::unique_ptr<CAlias>>& Aliases() { return TheDaten().m_apAliases; }
    static CAlias* Alias(char art, const char* name, std::vector<CElement*> elemente, std::uint8_t flags = 0,
                         int periode = 0)
    {
        auto alias = std::make_unique<CAlias>(art);
        alias->m_strName = name;
        alias->m_apElemente = std::move(elemente);
        alias->m_nFlags = flags;
        alias->m_nPeriode = static_cast<std::int16_t>(periode);
        return AddAlias(std::move(alias));
    }

    CElement* m_k5a = nullptr;
    CElement* m_k5b = nullptr;
    CElement* m_k5c = nullptr;
};

TEST_F(AliasTest, GroupedClassTexts)
{
    const std::vector<CElement*> fuenf{m_k5c, m_k5a, m_k5b};
    EXPECT_EQ(ElementeText('K', fuenf, -1, kElTextGruppiert), "5abc");
    EXPECT_EQ(ElementeText('K', fuenf, -1, 0), "5c, 5a, 5b");
    const std::vector<CElement*> mehr{m_k5a, m_k5b, m_k5c, Klasse("6a"), Klasse("6b")};
    EXPECT_EQ(ElementeText('K', mehr, -1, kElTextGruppiert), "5abc6ab");
    const std::vector<CElement*> zehn{Klasse("10a"), Klasse("10b"), Klasse("11a")};
    EXPECT_EQ(ElementeText('K', zehn, -1, kElTextGruppiert), "10ab11a");
}

TEST_F(AliasTest, AnAliasNamesTheSetItHoldsExactly)
{
    Alias('K', "Fuenfer", {m_k5a, m_k5b, m_k5c});
    const std::vector<CElement*> menge{m_k5b, m_k5c, m_k5a};
    EXPECT_EQ(ElementeText('K', menge, -1, 0), "Fuenfer");
    EXPECT_EQ(ElementeText('K', menge, -1, kElTextOhneAlias), "5b, 5c, 5a");
    const std::vector<CElement*> teil{m_k5a, m_k5b};
    EXPECT_EQ(ElementeText('K', teil, -1, 0), "5a, 5b");
    EXPECT_EQ(ElementeText('K', teil, -1, kElTextNurAlias), "");
    // The flag filters: the alias has none of the three use bits.
    EXPECT_EQ(ElementeText('K', menge, -1, CAliasIter::kNurStundenplan), "5b, 5c, 5a");
}

TEST_F(AliasTest, ReadingAnElementSetText)
{
    // An alias keeps its set in the order of the elements' addresses.
    const CAlias* fuenfer = Alias('K', "Fuenfer", {m_k5a, m_k5b, m_k5c});
    std::vector<CElement*> erwartet{m_Schule.k1a};
    erwartet.insert(erwartet.end(), fuenfer->m_apElemente.begin(), fuenfer->m_apElemente.end());
    erwartet.push_back(m_k5a);
    std::vector<CElement*> menge;
    EXPECT_EQ(ParseElementeText('K', menge, " 1a ; Fuenfer,5a ", -1, 0), "");
    EXPECT_EQ(menge, erwartet);

    EXPECT_EQ(ParseElementeText('K', menge, "5a, x9", -1, 0), "x9");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(ParseElementeText('K', menge, "5a, x9", -1, kElTextMeldung), "x9");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Element oder Unterricht ist nicht vorhanden\nx9");
}

TEST_F(AliasTest, ReadingLessonNumbersAndLessonAliases)
{
    CUnt& u1 = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    std::vector<CUnt*> unterrichte;
    EXPECT_EQ(ParseUnterrichteText(unterrichte, "2,1", -1, 0), "");
    EXPECT_EQ(unterrichte, (std::vector<CUnt*>{&u2, &u1}));
    EXPECT_EQ(ParseUnterrichteText(unterrichte, "1, 0", -1, 0), "0");
    EXPECT_EQ(UnterrichteText(std::vector<CUnt*>{&u2, &u1}, -1, 0), "2, 1");

    SetAliasNameUnt(&u2, "77");
    EXPECT_EQ(FindUntByAlias("77", -1), &u2);
    EXPECT_EQ(ParseUnterrichteText(unterrichte, "1,77", -1, 0), "");
    EXPECT_EQ(unterrichte, std::vector<CUnt*>{&u2});  // an unknown number empties the result first
    EXPECT_EQ(UnterrichteText(std::vector<CUnt*>{&u2}, -1, 0), "77");

    // The lesson lookup by text tries a lesson alias first.
    SetAliasNameUnt(&u1, "Kurs");
    EXPECT_EQ(TheUntListe().FindByText("Kurs", nullptr, 0), &u1);
    EXPECT_EQ(TheUntListe().FindByText("Kurs", &u1, 0), nullptr);
}

TEST_F(AliasTest, NamingAnElement)
{
    SetAliasName(m_k5a, -1, "");
    EXPECT_TRUE(Aliases().empty());

    SetAliasName(m_k5a, -1, "Fuenf-A");
    ASSERT_EQ(Aliases().size(), 1U);
    const CAlias& alias = *Aliases()[0];
    EXPECT_EQ(alias.m_strName, "Fuenf-A");
    EXPECT_EQ(alias.m_cArt, 'K');
    EXPECT_EQ(alias.m_nFlags, CAlias::kStundenplan | CAlias::kDritteVerwendung | CAlias::kBehoerde);
    EXPECT_EQ(GetAliasName(m_k5a, -1, 0), "Fuenf-A");
    EXPECT_EQ(ElementText(m_k5a, false, kTextAliasStundenplan), "Fuenf-A");
    EXPECT_EQ(ElementText(m_k5a, false, 0), "5a");

    SetAliasName(m_k5a, -1, "5-A");
    EXPECT_EQ(Aliases().size(), 1U);
    EXPECT_EQ(GetAliasName(m_k5a, -1, 0), "5-A");

    SetAliasName(m_k5a, -1, "");
    EXPECT_TRUE(Aliases()[0]->IsGeloescht());
    EXPECT_EQ(GetAliasName(m_k5a, -1, 0), "");
    EXPECT_EQ(ElementText(m_k5a, false, kTextAliasBehoerde), "5a");
    EXPECT_EQ(Aliases()[0]->GetText(CAlias::kTextMitArt), "Alias (Zweit-Namen): 5-A");
}

TEST_F(AliasTest, TheIterationFilters)
{
    CAlias* zeitplan = Alias('K', "A", {m_k5a}, CAlias::kStundenplan);
    CAlias* behoerde = Alias('K', "B", {m_k5b}, CAlias::kBehoerde);
    CAlias* lehrer = Alias('L', "C", {m_Schule.hugo}, CAlias::kBehoerde);
    CAlias* geloescht = Alias('K', "D", {m_k5c}, CAlias::kGeloescht | CAlias::kStundenplan);
    const auto alle = [](CAliasIter iter) {
        std::vector<CAlias*> result;
        for (CAlias* a = iter.Next(); a != nullptr; a = iter.Next()) result.push_back(a);
        return result;
    };
    EXPECT_EQ(alle(CAliasIter('K', -1, 0)), (std::vector<CAlias*>{zeitplan, behoerde}));
    EXPECT_EQ(alle(CAliasIter('K', -1, CAliasIter::kNurBehoerde)), std::vector<CAlias*>{behoerde});
    EXPECT_EQ(alle(CAliasIter('K', -1, CAliasIter::kNurBehoerde | CAliasIter::kNurStundenplan)),
              (std::vector<CAlias*>{zeitplan, behoerde}));
    EXPECT_EQ(alle(CAliasIter('K', -2, CAliasIter::kJedeArt | CAliasIter::kMitGeloeschten)),
              (std::vector<CAlias*>{zeitplan, behoerde, lehrer, geloescht}));

    CAliasIter iter('K', -1, 0);
    EXPECT_EQ(iter.Next(), zeitplan);
    EXPECT_TRUE(iter.Remove(zeitplan));
    EXPECT_EQ(iter.Next(), behoerde);
    EXPECT_EQ(iter.Restart(), behoerde);
    CAlias* neu = iter.NeuerAlias("E", -1);
    EXPECT_EQ(neu->m_cArt, 'K');
    EXPECT_EQ(neu->m_nFlags, CAlias::kBehoerde);
    EXPECT_EQ(Aliases().back().get(), neu);
}

TEST_F(AliasTest, CleaningRemovesDeletedAndDuplicateAliases)
{
    Alias('K', "A", {m_k5a, m_k5b});
    Alias('K', "A", {m_k5b, m_k5a});  // the same set, sorted on adding
    CAlias* anders = Alias('K', "A", {m_k5a});
    Alias('K', "B", {m_k5c}, CAlias::kGeloescht);
    CAlias* letzte = Aliases()[1].get();
    CAlias* flags = Alias('K', "A", {m_k5a, m_k5b}, CAlias::kBehoerde);
    AliasesBereinigen();
    EXPECT_EQ(Aliases().size(), 3U);
    std::vector<CAlias*> rest;
    for (const auto& alias : Aliases()) rest.push_back(alias.get());
    EXPECT_EQ(rest, (std::vector<CAlias*>{letzte, anders, flags}));
}

TEST_F(AliasTest, AliasesFollowThePeriods)
{
    SetPeriodenZahl(3);
    CAlias* a = Alias('K', "A", {m_k5a}, 0, 0);
    CAlias* b = Alias('K', "B", {m_k5b}, 0, 1);
    CAlias* c = Alias('K', "C", {m_k5c}, 0, 2);
    EXPECT_TRUE(a->IsInPeriode(0));
    EXPECT_FALSE(a->IsInPeriode(1));
    EXPECT_TRUE(a->IsInPeriode(-2));

    ThePeriodenVerw().AliasPeriodenTauschen(0, 2);
    EXPECT_EQ(a->m_nPeriode, 2);
    EXPECT_EQ(c->m_nPeriode, 0);
    EXPECT_EQ(b->m_nPeriode, 1);

    ThePeriodenVerw().AliasPeriodeNeuLoeschen(1, CPeriodenVerw::kPeriodeLoeschen);
    ASSERT_EQ(Aliases().size(), 2U);
    EXPECT_EQ(a->m_nPeriode, 1);
    EXPECT_EQ(c->m_nPeriode, 0);

    // A period inserted at 1 whose mother is period 0 (no period record
    // names another) gets copies of period 0's aliases; period 1 moves to 2.
    CAlias* fach = Alias('F', "Sport", {m_Schule.sp}, CAlias::kBehoerde, 0);
    ThePeriodenVerw().AliasPeriodeNeuLoeschen(1, CPeriodenVerw::kPeriodeEinfuegen);
    ASSERT_EQ(Aliases().size(), 5U);
    EXPECT_EQ(a->m_nPeriode, 2);
    EXPECT_EQ(c->m_nPeriode, 0);
    EXPECT_EQ(fach->m_nPeriode, 0);
    const CAlias& kopie = *Aliases().back();
    EXPECT_EQ(kopie.m_strName, "Sport");
    EXPECT_EQ(kopie.m_nPeriode, 1);
    EXPECT_EQ(kopie.m_apElemente, std::vector<CElement*>{m_Schule.sp});
    EXPECT_EQ(kopie.m_nFlags, CAlias::kBehoerde);
}

// While an import's index lives, the lookups of single-element aliases and
// of lesson aliases by name find what the walk of the array finds (a
// reader's index, not complete, lets them walk), after aliases are added,
// renamed, deleted, removed from the array and cleaned.
TEST_F(AliasTest, LookupsThroughAnImportsIndexFindWhatTheWalkFinds)
{
    CUnt& u1 = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    CUnt& u3 = koppschule::NeuerUnt(3, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    SetAliasNameUnt(&u1, "K1");
    Alias('K', "A", {m_k5a}, CAlias::kStundenplan);
    Alias('K', "AB", {m_k5a, m_k5b});
    const auto antworten = [&] {
        std::vector<const void*> result;
        for (CUnt* unt : {&u1, &u2, &u3}) result.push_back(FindAliasUnt(unt, {}, 0));
        for (CElement* klasse : {m_k5a, m_k5b, m_k5c}) {
            result.push_back(FindAliasEl(klasse, {}, -1, 0));
            result.push_back(FindAliasEl(klasse, {}, -1, CAliasIter::kNurBehoerde));
            result.push_back(FindAliasEl(klasse, {}, -1, CAliasIter::kMitGeloeschten));
        }
        for (const char* name : {"K1", "K2", "K3", "K9", "A"}) result.push_back(FindUntByAlias(name, -1));
        return result;
    };
    const auto walk = [&] {
        const CNamensIndexZeit lesen;
        return antworten();
    };
    const CNamensIndexZeit index(CNamensIndexZeit::kVollstaendig);
    const std::vector<std::function<void()>> schritte{
        [] {},
        [&] { SetAliasNameUnt(&u2, "K2"); },
        [&] { SetAliasName(m_k5b, -1, "B"); },
        [&] { SetAliasNameUnt(&u1, "K9"); },        // renamed
        [&] { SetAliasNameUnt(&u2, ""); },          // marked deleted
        [&] { SetAliasNameUnt(&u2, "K2"); },        // a new one after the deleted one
        [&] { CAliasIter('U', -2, 0).Remove(FindAliasUnt(&u1, {}, 0)); },
        [&] { SetAliasNameUnt(&u3, "K3"); },
        [&] { AliasesBereinigen(); },
        [&] { SetAliasName(m_k5a, -1, ""); },
    };
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        schritte[i]();
        EXPECT_EQ(antworten(), walk()) << "step " << i;
    }
    EXPECT_EQ(FindUntByAlias("K3", -1), &u3);
    EXPECT_EQ(FindUntByAlias("K9", -1), nullptr);
    EXPECT_EQ(GetAliasNameUnt(&u2, 0), "K2");
}

}  // namespace
