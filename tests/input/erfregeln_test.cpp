// The element form's rules without windows: the pages of the sheet by kind,
// country and mode, the form's captions, the grade and post lookups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/erfregeln.h"
#include "model/landregeln_ie.h"
#include "support/fixture.h"
#include "support/schuljahrschule.h"

namespace {

using enum ErfSeite;

struct SeitenFall {
    const char* name;
    CErfUmfeld umfeld;
    std::vector<ErfSeite> seiten;
};

TEST(ErfSeitenWahl, PagesFollowKindCountryStateAndMode)
{
    const auto umfeld = [](char art, const char* land, const char* bundesland, bool minuten = false,
                           bool jahresarbeit = false, int schulart = 0, bool unt = false) {
        CErfUmfeld u;
        u.art = art;
        u.untMaske = unt;
        u.land = land;
        u.bundesland = bundesland;
        u.minuten = minuten;
        u.jahresarbeit = jahresarbeit;
        u.schulart = schulart;
        return u;
    };
    const std::vector<SeitenFall> faelle = {
        {"teacher, minutes and annual work, BAWU", umfeld('L', "DE", "BAWU", true, true),
         {PropLe, PropLeStp, PropEstatLe, PropLbef, PropLeMinut, LeWertKorr, PropLeVtr, PropLePA}},
        {"teacher with annual work", umfeld('L', "AT", "", false, true),
         {PropLe, PropLeStp, PropLeJahrArb, PropLWerte, PropLbef, PropLePerioden, LeWertKorr, PropLeVtr, PropLePA}},
        {"class MEVO", umfeld('K', "DE", "MEVO"), {PropKl, PropKlStp, PropWerte, PropKlaStatistik}},
        {"class BRAN minutes", umfeld('K', "DE", "BRAN", true), {PropKl, PropKlStp, PropKlMinut, PropBrandenburg}},
        {"class of another country", umfeld('K', "AT", "BAWU"), {PropKl, PropKlStp, PropWerte}},
        {"student BRAN", umfeld('T', "DE", "BRAN"), {PropStudent}},
        {"student BAWU", umfeld('T', "DE", "BAWU"), {PropStudent, PropEstatSt}},
        {"subject minutes", umfeld('F', "DE", "BAWU", true), {PropFa, PropFaStp, PropEstatFa, PropFaMinut, PropFaVtr}},
        {"lesson of an AT school type HS", umfeld('K', "AT", "", false, false, 0, true),
         {PropUnt, PropUntStp, PropUntKz, PropUWerte}},
        {"lesson of another AT type", umfeld('L', "AT", "", false, false, 1, true),
         {PropUnt, PropUntStp, PropUntKz, PropUWerte, PropUpis}},
        {"corridor", umfeld('H', "DE", ""), {}},
    };
    for (const SeitenFall& fall : faelle) EXPECT_EQ(ErfSeitenWahl(fall.umfeld), fall.seiten) << fall.name;
    for (const char art : std::string("HMSW=E")) EXPECT_FALSE(ErfFormHatSheet(art, false)) << art;
    EXPECT_TRUE(ErfFormHatSheet('K', false));
    EXPECT_FALSE(ErfFormHatSheet('K', true));  // Light mode
}

// The caption of a control; -1 when the control has none.
int TextVon(const std::vector<CErfText>& texte, int id, int* zeile = nullptr)
{
    for (const CErfText& t : texte) {
        if (t.id != id) continue;
        if (zeile != nullptr) *zeile = t.zeile;
        return t.text;
    }
    return -1;
}

TEST(ErfFormTexte, CountryKindAndLightModeChangeTheLabels)
{
    int zeile = 0;
    const auto ie = ErfFormTexte('L', "IE", false, 20);
    EXPECT_EQ(TextVon(ie, 12046, &zeile), 40312);  // "PPS number"
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(TextVon(ie, 12815), 40315);  // "Stat./Jobsharer"
    EXPECT_EQ(TextVon(ErfFormTexte('K', "IE", false, 20), 12046), 1003);
    const auto gruppe = ErfFormTexte('G', "DE", false, 20);
    for (const int id : {12046, 12047, 12815}) EXPECT_EQ(TextVon(gruppe, id), 0) << id;
    const auto light = ErfFormTexte('K', "DE", true, 20);
    EXPECT_EQ(TextVon(light, 12047), 0);
    EXPECT_EQ(TextVon(light, 12815), 0);
    EXPECT_EQ(TextVon(light, 12046), 1003);
    // A mask of fewer than three fields stops after the long name.
    const auto klein = ErfFormTexte('K', "DE", false, 2);
    EXPECT_EQ(TextVon(klein, 12045), 1002);
    EXPECT_EQ(TextVon(klein, 12046), -1);
}

TEST(ErfGroessenWahl, KeysHeldChooseTheSizeAndLightModeHasNoFormSize)
{
    struct Fall {
        int naechste;
        bool strg, alt, esc, light;
        int erwartet;
    };
    for (const Fall& f : {Fall{1, false, false, false, false, 1}, Fall{2, false, false, false, false, 2},
                          Fall{1, true, false, false, false, 2}, Fall{2, true, true, false, false, 1},
                          Fall{1, true, true, true, false, 3}, Fall{2, false, false, false, true, 3},
                          Fall{1, true, false, false, true, 3}}) {
        EXPECT_EQ(ErfGroessenWahl(f.naechste, f.strg, f.alt, f.esc, f.light), f.erwartet)
            << f.naechste << f.strg << f.alt << f.esc << f.light;
    }
    EXPECT_EQ(ErfGroesseDanach(1), 2);
    EXPECT_EQ(ErfGroesseDanach(3), 1);
}

TEST(ErfRechtPosten, SubjectsGroupsAndStudentsHaveTheirOwnItems)
{
    EXPECT_EQ(ErfRechtPosten('F'), 227);
    EXPECT_EQ(ErfRechtPosten('G'), 232);
    EXPECT_EQ(ErfRechtPosten('T'), 228);
    for (const char art : std::string("KLR")) EXPECT_EQ(ErfRechtPosten(art), 226) << art;
}

TEST(LePosten, ListIsSortedByTextAndTheFirstChoiceComparesExactly)
{
    const auto posten = PostenIE();
    const std::vector<int> reihe = LePostenSortiert();
    ASSERT_EQ(reihe.size(), posten.size());
    for (std::size_t i = 1; i < reihe.size(); ++i) {
        EXPECT_LE(posten[static_cast<std::size_t>(reihe[i - 1])].text, posten[static_cast<std::size_t>(reihe[i])].text);
    }
    // A code in lower case: the load selects it, the first fill does not.
    EXPECT_EQ(LePostExakt("vp"), -1);
    ASSERT_GE(FindPostIE("vp"), 0);
    EXPECT_EQ(posten[static_cast<std::size_t>(FindPostIE("vp"))].text, "Vice Principal");
    EXPECT_EQ(LePostExakt("VP"), FindPostIE("vp"));
    EXPECT_FALSE(LeDatenSichtbar("DE", "BAY"));
    EXPECT_TRUE(LeDatenSichtbar("DE", "BAWU"));
    EXPECT_TRUE(LeDatenSichtbar("AT", ""));
}

class KlStufenTest : public SchulTest {};

TEST_F(KlStufenTest, GradesAreDescriptionsWithAttributeOneFoundWithALeadingZero)
{
    CElement* fuenf = fixture::NeuesElement('=', "05", "Stufe 5");
    SetElementMerkmale(fuenf, "1");
    CElement* zehn = fixture::NeuesElement('=', "10", "Stufe 10");
    SetElementMerkmale(zehn, "1");
    fixture::NeuesElement('=', "06", "ohne Merkmal");
    const std::vector<CStufenEintrag> liste = KlStufenListe();
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0].text, "05 | Stufe 5");
    EXPECT_EQ(liste[0].beschreibung, fuenf);
    EXPECT_EQ(KlStufeFinden(liste, "5"), 0);
    EXPECT_EQ(KlStufeFinden(liste, "10"), 1);
    EXPECT_EQ(KlStufeFinden(liste, "6"), -1);
    EXPECT_EQ(KlStufeFinden(liste, ""), -1);
}

}  // namespace

namespace {

class KlWochenTest : public SchuljahrSchulTest {};

TEST_F(KlWochenTest, TeachingWeeksLieBetweenTheClassStartAndEnd)
{
    CKla& kla = *m_Schule.k1a;
    kla.m_DatumVon = testenv::Datum(20240902);
    kla.m_DatumBis = testenv::Datum(20240913);
    EXPECT_EQ(KlWochenText(kla), "2 Wochen");
    kla.m_DatumBis = testenv::Datum(20240920);
    EXPECT_EQ(KlWochenText(kla), "3 Wochen");
}

}  // namespace
