// Lessons made from curricula, curricula filled from lessons, and the
// subject choice list the names of curriculum lines resolve through.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/fachauswahlliste.h"
#include "model/koppzeile.h"
#include "model/stundentafelbilden.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/nachfragefake.h"

namespace {

// Answers the generation dialog with the set choice and the subject choice
// with the set counts, recording what it was asked.
class CDialogeFake final : public IUnterrichtBildenDialoge {
public:
    std::optional<CUnterrichtBildenWahl> Wahl(bool unterricht, const CStTafel* /*aktuell*/) override
    {
        modi.push_back(unterricht);
        return wahl;
    }
    std::optional<std::vector<int>> Wochenstunden(const CStTafel& /*tafel*/, const CFachAuswahl& eintrag) override
    {
        std::vector<std::string> namen;
        for (const CFa* fach : eintrag.m_apFaecher) namen.push_back(fach->m_strName);
        gefragt.push_back(namen);
        return stunden;
    }

    std::optional<CUnterrichtBildenWahl> wahl = CUnterrichtBildenWahl{};
    std::optional<std::vector<int>> stunden;
    std::vector<bool> modi;
    std::vector<std::vector<std::string>> gefragt;
};

CSttFach TafelZeile(const std::string& name, int min, int max)
{
    CSttFach zeile;
    zeile.m_strFach = name;
    zeile.m_nWochenMin = static_cast<std::uint8_t>(min);
    zeile.m_nWochenMax = static_cast<std::uint8_t>(max);
    zeile.m_nFlags &= static_cast<std::uint8_t>(~(CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer));
    return zeile;
}

// The lessons (not deleted) as "class,subject,teacher:periods".
std::vector<std::string> GebildeteUnterrichte()
{
    std::vector<std::string> texte;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        auto name = [&](char art) {
            const CElement* e = unt->GetZeilenElement(art, 0);
            return e == nullptr ? std::string("-") : e->m_strName;
        };
        texte.push_back(name('K') + "," + name('F') + "," + name('L') + ":" + std::to_string(unt->m_nStunden));
    }
    return texte;
}

class StundentafelBildenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pFragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
        m_Schule.k1a->m_pStTafel = m_Schule.ahs;
        m_Schule.k1b->m_pStTafel = m_Schule.ahs;
    }

    CLe* m_pFragezeichen = nullptr;
    CDialogeFake m_Dialoge;
    CNachfrageFake m_Fragen;
};

TEST_F(StundentafelBildenTest, OneLessonPerClassNumberedOnReusedOnSecondRun)
{
    folgschule::NeuerUnt(41, 2, {m_Schule.k2a});
    CSttFach zeile = TafelZeile("MA", 4, 5);
    zeile.m_nDoppelMin = 1;
    zeile.m_nDoppelMax = 2;
    zeile.m_nFlags &= static_cast<std::uint8_t>(~(CSttFach::kDoppelMinLeer | CSttFach::kDoppelMaxLeer));
    zeile.m_aBloecke = {2, 3};
    m_Schule.ahs->m_aFaecher = {zeile};

    UnterrichtBilden(m_Schule.ahs, m_Dialoge);
    EXPECT_EQ(GebildeteUnterrichte(), (std::vector<std::string>{"2a,-,-:2", "1a,MA,?:4", "1b,MA,?:4"}));
    const CUnt* neu = TheUntListe().GetUnt(1);
    EXPECT_EQ(neu->m_nNummer, 42);
    EXPECT_EQ(TheUntListe().GetUnt(2)->m_nNummer, 43);
    EXPECT_EQ(neu->m_nDoppelMin, 1);
    EXPECT_EQ(neu->m_nDoppelMax, 2);
    EXPECT_EQ(neu->m_aBloecke, (std::vector<std::uint8_t>{2, 3}));
    EXPECT_EQ(neu->m_nLeer & (CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax | CUnt::kLeerBlock), 0);
    // Class 1a's home room is the wanted room of its lesson.
    ASSERT_FALSE(neu->m_aRaumZeilen.empty());
    EXPECT_EQ(neu->m_aRaumZeilen.front().m_pWunschRaum, m_Schule.r101);

    UnterrichtBilden(m_Schule.ahs, m_Dialoge);
    EXPECT_EQ(GebildeteUnterrichte().size(), 3U);

    // With deletion ticked the old lessons go and new ones come.
    m_Dialoge.wahl->bLoeschen = true;
    UnterrichtBilden(m_Schule.ahs, m_Dialoge);
    EXPECT_EQ(GebildeteUnterrichte(), (std::vector<std::string>{"2a,-,-:2", "1a,MA,?:4", "1b,MA,?:4"}));
    EXPECT_EQ(TheUntListe().GetUnt(3)->m_nNummer, 44);  // counted on from before the deletion
    EXPECT_EQ(TheUntListe().GetUnt(4)->m_nNummer, 45);
}

TEST_F(StundentafelBildenTest, GroupAndPatternLinesAskOrMatchAndUnknownNamesAreReported)
{
    m_Schule.de->m_strFachgruppe = "SPR";
    m_Schule.sp->m_strFachgruppe = "SPR";
    fixture::NeuesElement('F', "MAX");
    m_Schule.ahs->m_aFaecher = {TafelZeile("SPR", 2, 3), TafelZeile("MA*", 1, 1), TafelZeile("LAT", 3, 3)};
    m_Dialoge.stunden = std::vector<int>{3, 0};
    m_Schule.k1b->m_pStTafel = nullptr;

    UnterrichtBilden(nullptr, m_Dialoge);
    ASSERT_EQ(m_Dialoge.gefragt.size(), 2U);
    EXPECT_EQ(m_Dialoge.gefragt[0], (std::vector<std::string>{"DE", "SP"}));
    EXPECT_EQ(m_Dialoge.gefragt[1], (std::vector<std::string>{"MA", "MAX"}));
    // The pattern line is asked too (two subjects): 3 for MA, 0 for MAX.
    EXPECT_EQ(GebildeteUnterrichte(), (std::vector<std::string>{"1a,DE,?:3", "1a,MA,?:3"}));
    ASSERT_EQ(m_Fragen.fragen.size(), 1U);
    EXPECT_EQ(m_Fragen.fragen[0].text,
              "Für LAT wurden keine passenden Fächer gefunden und daher kein Unterricht angelegt.");

    // Cancel in the subject choice makes nothing for the line; Cancel in
    // the first dialog nothing at all.
    m_Dialoge.stunden.reset();
    m_Dialoge.wahl->bLoeschen = true;
    UnterrichtBilden(nullptr, m_Dialoge);
    EXPECT_TRUE(GebildeteUnterrichte().empty());
    m_Dialoge.wahl.reset();
    m_Schule.ahs->m_aFaecher = {TafelZeile("DE", 2, 2)};
    UnterrichtBilden(nullptr, m_Dialoge);
    EXPECT_TRUE(GebildeteUnterrichte().empty());
}

TEST_F(StundentafelBildenTest, FillTakesSmallestAndLargestPeriodsIntoPatternOrNewLine)
{
    auto unterricht = [](int nr, int stunden, CKla* kla, CFa* fa) {
        CUnt& unt = folgschule::NeuerUnt(nr, stunden, {kla});
        unt.m_apFa.push_back(fa);
        unt.m_aKoppZeilen[0].m_nFaIndex = 1;
    };
    unterricht(1, 3, m_Schule.k1a, m_Schule.de);
    unterricht(2, 5, m_Schule.k1b, m_Schule.de);
    unterricht(3, 2, m_Schule.k1a, m_Schule.ma);
    unterricht(4, 4, m_Schule.k1b, m_Schule.ma);
    unterricht(5, 7, m_Schule.k2a, m_Schule.sp);  // class of another curriculum
    CSttFach muster;
    muster.m_strFach = "M*";
    m_Schule.ahs->m_aFaecher = {muster};

    FillStundentafel(*m_Schule.ahs, false);
    const auto& zeilen = m_Schule.ahs->m_aFaecher;
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].m_strFach, "M*");
    EXPECT_EQ(zeilen[0].m_nWochenMin, 2);
    EXPECT_EQ(zeilen[0].m_nWochenMax, 4);
    EXPECT_EQ(zeilen[0].m_nFlags & (CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer), 0);
    EXPECT_EQ(zeilen[1].m_strFach, "DE");
    EXPECT_EQ(zeilen[1].m_nWochenMin, 3);
    EXPECT_EQ(zeilen[1].m_nWochenMax, 5);

    // Through the operation, only the current curriculum.
    m_Schule.ahs->m_aFaecher.clear();
    m_Dialoge.wahl->bNurAktuelle = true;
    StundentafelBilden(nullptr, m_Dialoge);
    EXPECT_TRUE(m_Schule.ahs->m_aFaecher.empty());
    StundentafelBilden(m_Schule.ahs, m_Dialoge);
    EXPECT_EQ(m_Schule.ahs->m_aFaecher.size(), 2U);
    EXPECT_EQ(m_Dialoge.modi, (std::vector<bool>{false, false}));
}

using FachAuswahlListeTest = SchulTest;

TEST_F(FachAuswahlListeTest, SortedAddsAndLookupsAndGroupsFirst)
{
    m_Schule.de->m_strFachgruppe = "spr";
    m_Schule.sp->m_strFachgruppe = "SPR";
    CFachAuswahlListe liste(true);
    for (const char* name : {"SPR", "DE", "MA?", "SPR", "de", "XY"}) liste.Add(name);
    liste.AddNoCase("xy");
    std::vector<std::string> namen;
    for (int i = 0; i < liste.GetSize(); ++i) namen.push_back(liste.GetAt(i).m_strName);
    EXPECT_EQ(namen, (std::vector<std::string>{"DE", "MA?", "SPR", "XY", "de"}));

    liste.ResolveFaecher(false);
    EXPECT_EQ(liste.FindByName("DE")->m_cArt, CFachAuswahl::kFach);
    EXPECT_EQ(liste.FindByName("SPR")->m_cArt, CFachAuswahl::kGruppe);
    EXPECT_EQ(liste.FindByName("SPR")->m_apFaecher, (std::vector<CFa*>{m_Schule.de, m_Schule.sp}));
    EXPECT_EQ(liste.FindByName("MA?")->m_cArt, CFachAuswahl::kOffen);  // no subject of three letters
    EXPECT_EQ(liste.FindByName("XY")->m_cArt, CFachAuswahl::kOffen);
    EXPECT_EQ(liste.FindByName("xy"), nullptr);
    EXPECT_EQ(liste.FindIndex("sp"), 2);   // held by the group entry
    EXPECT_EQ(liste.FindIndex("de"), 0);   // the name itself, ignoring case
    EXPECT_EQ(liste.FindIndex("MA"), -1);

    // A subject whose short name is also a group text: groups first make
    // the entry a group entry without the subject itself.
    m_Schule.ma->m_strFachgruppe = "DE";
    CFachAuswahlListe gruppen;
    gruppen.Add("DE");
    gruppen.ResolveFaecher(true);
    EXPECT_EQ(gruppen.GetAt(0).m_cArt, CFachAuswahl::kGruppe);
    EXPECT_EQ(gruppen.GetAt(0).m_apFaecher, (std::vector<CFa*>{m_Schule.ma}));
}

}  // namespace
