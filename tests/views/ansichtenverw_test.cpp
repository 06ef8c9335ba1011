// The views manager: names of new and standard masks, the default mask of
// a kind and the views by type.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "model/elliste.h"
#include "support/fixture.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

using namespace masktyp;

class AnsichtenVerwTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Verw.DeleteAll();
    }
    // The first three characters of the kind's name.
    static std::string Kurz(char art) { return LinguaText(TheDaten().GetListe(art)->m_nTextNr, 1).substr(0, 3); }
    CAnsichtenVerw m_Verw;
};

TEST_F(AnsichtenVerwTest, StandardMasksAreNamedByKindVariantAndNumber)
{
    CMask0& erste = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kSd));
    EXPECT_EQ(erste.m_strName, Kurz('K') + "-1");
    EXPECT_EQ(erste.m_Layout.GetRandOben(), 20);
    EXPECT_EQ(m_Verw.GetAktMaske(), &erste);
    m_Verw.CreateStandardMasks();
    ASSERT_NE(m_Verw.FindMask0(Kurz('K') + "-A", kSd, 'K'), nullptr);
    ASSERT_NE(m_Verw.FindMask0(Kurz('K') + "-B", kSd, 'K'), nullptr);
    const CMask0* wert = m_Verw.FindMask0("U-" + Kurz('L') + "-" + LinguaText(21063, 2), kUn, 'L');
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->m_strLangName, "Lehrer / " + LinguaText(11059, 3));
    // No value lesson mask for classes; 'A' is the query mask of teachers.
    EXPECT_EQ(m_Verw.FindMask0("U-" + Kurz('K') + "-" + LinguaText(21063, 2), kUn, 'K'), nullptr);
    // Making them again makes nothing new.
    const std::size_t anzahl = m_Verw.GetMasken().size();
    m_Verw.CreateStandardMasks();
    EXPECT_EQ(m_Verw.GetMasken().size(), anzahl);
}

TEST_F(AnsichtenVerwTest, GetMask0PrefersALaterDefaultMaskButNotForTimeRequests)
{
    CMask0& a = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kSd));
    CMask0& b = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kSd));
    EXPECT_EQ(m_Verw.GetMask0('K', kSd), &a);
    b.SetOptionBits(1, CMask0::kStandard, true);
    EXPECT_EQ(m_Verw.GetMask0('K', kSd), &b);
    EXPECT_EQ(m_Verw.GetAktMaske(), &b);
    CMask0& z1 = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kZw));
    CMask0& z2 = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kZw));
    z2.SetOptionBits(1, CMask0::kStandard, true);
    EXPECT_EQ(m_Verw.GetMask0('K', kZw), &z1);
    EXPECT_EQ(m_Verw.GetMask0('R', kSd), nullptr);
    // Moving and duplicates.
    m_Verw.MoveMask(&b, &a);
    EXPECT_EQ(m_Verw.IndexOfMask(&b), 0);
    b.m_strName = a.m_strName;
    EXPECT_EQ(m_Verw.RemoveDuplicates(), 4);
    EXPECT_EQ(m_Verw.IndexOfMask(&z2), 2);
}

TEST_F(AnsichtenVerwTest, ModeChangeMarksADefaultMaskOfEveryKind)
{
    CMask0& a = m_Verw.AppendMask0(m_Verw.CreateMask0('L', kSd));
    CMask0& b = m_Verw.AppendMask0(m_Verw.CreateMask0('L', kSd));
    b.SetOptionBits(1, CMask0::kStandardNormal, true);
    m_Verw.OnModusWechsel();
    EXPECT_EQ(a.GetOptionByte(1) & CMask0::kStandard, 0);
    EXPECT_NE(b.GetOptionByte(1) & CMask0::kStandard, 0);
    b.SetOptionBits(1, CMask0::kStandardNormal, false);
    m_Verw.OnModusWechsel();
    EXPECT_NE(a.GetOptionByte(1) & CMask0::kStandard, 0);
}

TEST_F(AnsichtenVerwTest, ViewsAreFoundOrMadeByType)
{
    CAnsicht& kalender = m_Verw.GetAnsicht(kKa);
    EXPECT_EQ(&m_Verw.GetAnsicht(kKa), &kalender);
    EXPECT_EQ(kalender.m_nBreite, 350);
    EXPECT_EQ(kalender.m_nHoehe, 280);
    EXPECT_EQ(m_Verw.GetAnsicht(kLR).m_cArt, 'C');
    EXPECT_EQ(m_Verw.GetAnsichten().size(), 2U);
}

}  // namespace

#include <memory>

#include "document/hdoc.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/testenv.h"
#include "views/maske.h"

namespace {

TEST_F(AnsichtenVerwTest, ASelectionIsCompleteFromNineTenthsOfTheActiveElements)
{
    // Ten classes: 1a, 1b, 2a and seven more.
    for (int i = 0; i < 7; ++i) fixture::NeuesElement('K', "9" + std::string(1, static_cast<char>('a' + i)));
    const auto waehle = [this](int anzahl) {
        m_Verw.m_ElementAuswahl.m_apElemente.clear();
        for (int i = 0; i < anzahl; ++i) m_Verw.m_ElementAuswahl.m_apElemente.push_back(Liste('K').GetAt(i));
    };
    const struct {
        char art;
        int gewaehlt;
        int komplett;
    } faelle[] = {{'K', 9, 1}, {'K', 8, 0}, {'k', 10, 1}, {'K', 0, 1}, {' ', 1, 1}, {'R', 1, 1}};
    for (const auto& fall : faelle) {
        waehle(fall.gewaehlt);
        EXPECT_EQ(m_Verw.IsAuswahlKomplett(fall.art), fall.komplett) << fall.art << " " << fall.gewaehlt;
    }
}

TEST_F(AnsichtenVerwTest, DatesOutsideTheActivePeriodAreRefused)
{
    testenv::Meldungen().Clear();
    EXPECT_EQ(CheckDatumInPeriode(12345), 1);  // no active period
    CPeriode periode;
    periode.m_Von = CDatum::FromTag(1000);
    periode.m_Bis = CDatum::FromTag(1100);
    ThePeriodenVerw().m_pAktivePeriode = &periode;
    EXPECT_EQ(CheckDatumInPeriode(1000), 1);
    EXPECT_EQ(CheckDatumInPeriode(1100), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(CheckDatumInPeriode(1101), 0);
    EXPECT_EQ(CheckDatumInPeriode(999), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Periode"), std::string::npos);
    ThePeriodenVerw().m_pAktivePeriode = nullptr;
    testenv::Meldungen().Clear();
}

TEST_F(AnsichtenVerwTest, RefreshAndFrameMarksReachOnlyOpenMasksOfTheirTypes)
{
    CHDoc doc;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.DeleteAll();
    CMask0& klassen = verw.AppendMask0(verw.CreateMask0('K', kSd));
    CMask0& lehrer = verw.AppendMask0(verw.CreateMask0('L', kSd));
    CMask0& kalender = verw.AppendMask0(verw.CreateMask0(' ', kKa));
    ASSERT_NE(klassen.CreateMaske(), nullptr);
    ASSERT_NE(kalender.CreateMaske(), nullptr);
    klassen.GetMaske()->m_bNeuFuellen = false;
    verw.SetRefresh(kSd, 0);
    EXPECT_FALSE(klassen.GetMaske()->m_bNeuFuellen);
    verw.SetRefresh(kSd, 1);
    EXPECT_TRUE(klassen.GetMaske()->m_bNeuFuellen);
    EXPECT_EQ(lehrer.GetMaske(), nullptr);
    verw.SetFrameFlag(true);
    EXPECT_TRUE(kalender.GetMaske()->m_bRahmenFlag);
    EXPECT_FALSE(klassen.GetMaske()->m_bRahmenFlag);
    verw.SetFrameFlag(false);
    EXPECT_FALSE(kalender.GetMaske()->m_bRahmenFlag);
    verw.DeleteAll();
}

TEST_F(AnsichtenVerwTest, FactorsFollowTheirTextsAfterAPeriodChange)
{
    CElement& fach = *m_Schule.ma;
    fach.m_szFaktor.fill(' ');
    fach.m_szFaktor[0] = '2';
    fach.CalcFaktor(CElement::kFaktorAusEingabe);
    fach.m_nFaktor = CElement::kFaktorEins;
    m_Verw.RecalcFaktoren();
    EXPECT_EQ(fach.m_nFaktor, 2 * CElement::kFaktorEins);
}

}  // namespace

namespace {

TEST_F(AnsichtenVerwTest, TheContextMenuListsOverviewsListsAndMenuMasks)
{
    EXPECT_TRUE(m_Verw.ContextMenu(false).empty());  // no current mask
    CMask0& klassen = m_Verw.AppendMask0(m_Verw.CreateMask0('K', kSd));
    klassen.SetOptionBits(2, CMask0::kMenueEintrag, true);
    m_Verw.SetAktMaske(&klassen);
    EXPECT_TRUE(m_Verw.ContextMenu(true).empty());  // info display
    const auto eintraege = m_Verw.ContextMenu(false);
    std::vector<int> ids;
    for (const auto& eintrag : eintraege) ids.push_back(eintrag.id);
    EXPECT_EQ(ids, (std::vector<int>{30010, 30013, 0, 30018, 30007, 30008, 30009, 0, 91}));
    EXPECT_EQ(eintraege.front().text, "Stammdaten-Ansichten");
    EXPECT_EQ(eintraege.back().text, klassen.m_strLangName);
}

}  // namespace

#include "views/maskeoeffnen.h"

namespace {

TEST_F(AnsichtenVerwTest, AViewOpensThroughTheOpenerOfItsType)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.DeleteAll();
    int geoeffnet = 0;
    SetAnsichtsFensterOeffner(kKa, [&geoeffnet](CAnsicht&) { return ++geoeffnet > 0; });
    SetAnsichtsFensterOeffner(kAb, [&geoeffnet](CAnsicht&) { return ++geoeffnet > 0; });
    CAnsicht& kalender = verw.GetAnsicht(kKa);
    kalender.Open(0);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(verw.GetAktAnsicht(), &kalender);
    // The absence frame's view is opened by its mask, not by itself.
    verw.GetAnsicht(kAb).Open(0);
    EXPECT_EQ(geoeffnet, 1);
    // Without an opener nothing opens.
    SetAnsichtsFensterOeffner(kKa, nullptr);
    SetAnsichtsFensterOeffner(kAb, nullptr);
    kalender.Open(0);
    EXPECT_EQ(geoeffnet, 1);
    verw.DeleteAll();
}

}  // namespace

#include "document/fenster.h"
#include "substitution/tavero.h"
#include "ansichtenanmeldung.h"

namespace {

TEST_F(AnsichtenVerwTest, TheSubstitutionPlanningOpensItsStandardWindows)
{
    CAnsichtenVerwAnmeldung anmeldung;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.DeleteAll();
    std::vector<std::string> geoeffnet;
    SetAnsichtsFensterOeffner(kKa, [&geoeffnet](CAnsicht&) {
        geoeffnet.push_back("Ka");
        return true;
    });
    SetMaskenFensterOeffner([&geoeffnet](CMask0& maske) {
        geoeffnet.push_back(FensterTypText(maske.m_nTyp) + maske.m_cArt);
        return true;
    });
    verw.GetOrCreateMask0('K', kVt, 0);
    verw.GetOrCreateMask0('L', kAb, 0);
    verw.GetOrCreateMask0('L', kVt, 0);
    TheTavero().m_Gewichte.fill(0);
    TheTavero().OeffneFenster();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"Ka", "AbL", "VtL"}));
    EXPECT_EQ(TheTavero().m_Gewichte, CTavero::kStandardGewichte);
    SetAnsichtsFensterOeffner(kKa, nullptr);
    SetMaskenFensterOeffner(nullptr);
    verw.DeleteAll();
}

}  // namespace

#include "views/maskenleiste.h"

namespace {

bool LeisteOhne(const SMaskenLeiste& leiste, int knopf)
{
    return std::find(leiste.ohne.begin(), leiste.ohne.end(), knopf) != leiste.ohne.end();
}

TEST(MaskenLeisteTest, TheBarOfEachKindAndMode)
{
    // Classes: the substitution calendar only in substitution mode.
    EXPECT_EQ(MaskenLeiste('K', kSd, false, false, false, false).ressource, 2007);
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('K', kSd, false, false, false, false), 32081));
    EXPECT_FALSE(LeisteOhne(MaskenLeiste('K', kSd, false, false, false, true), 32081));
    EXPECT_FALSE(LeisteOhne(MaskenLeiste('K', kSd, false, false, false, false), 32056));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('F', kSd, false, false, false, true), 32081));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('F', kSd, false, false, false, false), 32056));
    // Descriptions lose the design buttons, groups the fixing and requests.
    const SMaskenLeiste beschreibung = MaskenLeiste('=', kSd, false, false, false, false);
    for (const int knopf : {32019, 32035, 32022, 32071, 32092, 35185, 32069}) EXPECT_TRUE(LeisteOhne(beschreibung, knopf));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('G', kSd, false, false, false, false), 32035));
    EXPECT_FALSE(LeisteOhne(MaskenLeiste('L', kSd, false, false, false, false), 35185));
    // Light mode collapses the form; the info display has no bar.
    EXPECT_TRUE(MaskenLeiste('K', kSd, false, true, false, false).formZu);
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('K', kSd, false, true, false, false), 32037));
    EXPECT_EQ(MaskenLeiste('K', kSd, false, false, true, false).ressource, 0);
    EXPECT_EQ(MaskenLeiste('S', kSd, false, false, false, false).ressource, 5096);
    // Lessons: the lesson proposal only for a teacher mask without 'A'.
    EXPECT_EQ(MaskenLeiste('L', kUn, false, false, false, false).ressource, 2069);
    EXPECT_FALSE(LeisteOhne(MaskenLeiste('L', kUn, false, false, false, false), 32097));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('L', kUn, true, false, false, false), 32097));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('K', kUn, false, false, false, false), 32097));
    EXPECT_TRUE(LeisteOhne(MaskenLeiste('K', kUn, false, false, false, false), 32036));
}

}  // namespace
