// The diagnoses of the demo school. The planning diagnosis computes every
// line of the check list in the school's first week, and the unplaced
// lessons count their open periods with the reason of their last failed
// placement. The total diagnosis rates every class (unplanned periods
// count a thousand points each, the worst periods come in order) and, for
// teachers, teachers only.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "base/zeitbereich.h"
#include "document/hdoc.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/optimiererdienste.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untzellen.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/diagkatalog.h"
#include "planning/meldungen.h"
#include "planning/totaldiag.h"
#include "planning/weiterleitungen.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> g_aAnalyse;  // the lines the data analysis showed

class DiagDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path kopie = testenv::FreshDir("diag_demo") / "demo.kvn";
        std::filesystem::copy_file(testenv::DemoDatei(), kopie);
        datenschule::Leeren();
        m_pVorher = OptimiererAnmelden();
        ASSERT_TRUE(m_Doc.OnOpenDocument(kopie));
    }
    void TearDown() override
    {
        TheDiagFenster().Reset();
        m_Doc.OnCloseDocument();
        SetOptimiererDienste(m_pVorher);
        datenschule::Leeren();
        testenv::Meldungen().Clear();
    }

    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(DiagDemoTest, TheChecksOfTheDemoSchoolCountTheirDefects)
{
    CDiagFenster& d = TheDiagFenster();
    d.FillCheckList(false);
    ASSERT_TRUE(d.SelectLine(0));
    d.ApplyWeek();
    ASSERT_FALSE(d.m_Woche.m_Von.IsEmpty());
    EXPECT_TRUE(d.WeekIsCurrent());
    d.FillCheckList(true);
    ASSERT_FALSE(d.m_aZeilen.empty());
    EXPECT_LE(d.m_aZeilen.size(), DiagKatalog(false).size());

    // Every listed line shows the count its defects give.
    int mitFehlern = 0;
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        ASSERT_TRUE(d.SelectLine(static_cast<int>(i)));
        const CDiagZeile& z = d.m_aZeilen[i];
        EXPECT_EQ(d.m_Liste.aZellen[static_cast<std::size_t>(z.nZeile)][2], d.CountText()) << z.nPruefung;
        EXPECT_EQ(d.m_Bild.aZellen.size(), d.m_aFehler.size() + 1) << z.nPruefung;
        mitFehlern += d.m_aFehler.empty() ? 0 : 1;
    }
    EXPECT_GT(mitFehlern, 0);

    // Not planned: one defect per lesson with open periods, counted in
    // whole and half periods, the reason of the last failed placement
    // in its column.
    int ganzeSoll = 0;
    int halbeSoll = 0;
    int offene = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        int ganze = 0;
        int halbe = 0;
        unt->GetOffeneStd(ganze, halbe);
        if ((ganze == 0 && halbe == 0) || (unt->m_nFlags & CUnt::kManuell) != 0) continue;
        ganzeSoll += ganze;
        halbeSoll += halbe;
        ++offene;
    }
    bool gefunden = false;
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        if (d.m_aZeilen[i].nPruefung != 1) continue;
        gefunden = true;
        ASSERT_TRUE(d.SelectLine(static_cast<int>(i)));
        EXPECT_EQ(static_cast<int>(d.m_aFehler.size()), offene);
        EXPECT_EQ(d.CountText(), HalvesText(ganzeSoll, halbeSoll));
        for (std::size_t f = 0; f < d.m_aFehler.size(); ++f) {
            EXPECT_EQ(d.m_Bild.aZellen[f + 1].back(), DiagGrundText(d.m_aFehler[f].nGrund));
        }
    }
    EXPECT_EQ(gefunden, offene > 0);
}

TEST_F(DiagDemoTest, ClassesAndTeachersOfTheDemoSchoolAreRated)
{
    m_Doc.SetTitelGesetzt(true);
    TheDiagFenster().FitWeek();
    CTotalDiag& d = TheTotalDiag();
    d.m_cArt = 'K';
    d.Recompute();
    EXPECT_FALSE(d.Aufzeichnen());
    ASSERT_FALSE(d.Eintraege().empty());
    // What the lessons give: the unplanned periods of each class or teacher,
    // and the points the entries hold beyond the totals (a lesson's
    // unplanned periods count once in the totals, once for each of its
    // rated elements).
    struct Soll {
        int offen = 0;
        std::map<const CStpEl*, int> offenJe;
        int mehrPunkte = 0;
    };
    const auto soll = [](char art) {
        Soll ergebnis;
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            const int n = unt->CountOffeneStd();
            ergebnis.offen += n;
            int bewertet = 0;
            const auto zaehle = [&](const CStpEl* element) {
                if (element == nullptr || (art == 'L' && IsLePlatzhalter(static_cast<const CLe*>(element)))) return;
                ergebnis.offenJe[element] += n;
                ++bewertet;
            };
            if (art == 'K') {
                for (const CKla* kla : unt->m_apKla) zaehle(kla);
            } else {
                for (const CLe* le : unt->m_apLe) zaehle(le);
            }
            ergebnis.mehrPunkte += 1000 * n * (bewertet - 1);
        }
        return ergebnis;
    };
    const auto pruefe = [&d](const Soll& s, char art) {
        EXPECT_EQ(d.m_nOffen, s.offen) << art;
        int summe = 0;
        for (const CTotalDiagEintrag& e : d.Eintraege()) {
            ASSERT_NE(e.element, nullptr);
            EXPECT_EQ(e.element->m_cArt, art);
            summe += e.punkte;
            const auto it = s.offenJe.find(e.element);
            EXPECT_EQ(e.offen, it != s.offenJe.end() ? it->second : 0) << e.element->m_strName;
            int schlechteste = 0;
            for (std::size_t i = 0; i < e.schlecht.size(); ++i) {
                schlechteste += e.schlechtPunkte[i];
                EXPECT_LE(e.schlechtPunkte[i], CTotalDiag::kMaxPunkte);
                if (i > 0) {
                    EXPECT_LE(e.schlechtPunkte[i], e.schlechtPunkte[i - 1]);
                }
                EXPECT_EQ(e.schlecht[i] == 0, e.schlechtPunkte[i] == 0);
            }
            EXPECT_GE(e.punkte - 1000 * e.offen, schlechteste) << e.element->m_strName;
        }
        EXPECT_EQ(summe, d.m_nPunkte + s.mehrPunkte) << art;
    };
    const Soll klassen = soll('K');
    pruefe(klassen, 'K');
    // every class is rated, also one without lessons (its free periods)
    EXPECT_EQ(d.Eintraege().size(), static_cast<std::size_t>(TheDaten().GetListe('K')->GetSize()));
    // the evaluation rated placed and free periods beyond the unplanned ones
    EXPECT_GT(d.m_nPunkte, 1000 * klassen.offen);
    int spruenge = 0;
    for (const CTotalDiagEintrag& e : d.Eintraege()) {
        for (const CTotalDiagPosten& p : e.posten) spruenge += p.sprung >= CTotalDiag::kMinSprung ? 1 : 0;
    }
    EXPECT_GT(spruenge, 0);  // jumps of the penalty level with their reasons

    d.m_cArt = 'L';
    d.Recompute();
    ASSERT_FALSE(d.Eintraege().empty());
    pruefe(soll('L'), 'L');
    d.Close();
    d.m_cArt = 'K';
}

// The data analysis names a lesson whose placement its class's cell does not
// show (as the hours field once left one), before the planning structures
// are built again from the lessons.
int AnalyseZeilen(CMeldungen& meldungen, int /*modus*/)
{
    for (const CMeldEintrag& eintrag : meldungen.GetEintraege()) g_aAnalyse.push_back(eintrag.m_strText);
    return 1;
}

TEST_F(DiagDemoTest, TheDataAnalysisReportsALessonAndCellDisagreement)
{
    EXPECT_TRUE(UntZellenPruefen().empty());
    CUnt* placed = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->GetPlaziertAnzahl(0) > 0 && !unt->m_apKla.empty()) placed = unt.get();
    }
    ASSERT_NE(placed, nullptr);
    CUntStd* std = nullptr;
    for (CUntStd& e : placed->m_aStd) {
        if (e.IstPlatziert()) std = &e;
    }
    ASSERT_NE(std, nullptr);
    std->m_nStunde = 0;
    std->m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    ASSERT_FALSE(UntZellenPruefen().empty());

    g_aAnalyse.clear();
    IAutoMeldungen* vorher = SetAutoMeldungen(&MeldungenWeiterleitung());
    const MeldungenDialogFn dialog = SetMeldungenDialog(&AnalyseZeilen);
    TheMeldungen().Check(0);
    SetMeldungenDialog(dialog);
    SetAutoMeldungen(vorher);
    bool gemeldet = false;
    for (const std::string& zeile : g_aAnalyse) {
        if (zeile.find(LinguaText(kMeldungUntZellen, 1)) != std::string::npos) gemeldet = true;
    }
    EXPECT_TRUE(gemeldet);
    // The analysis built the planning structures from the lessons again.
    EXPECT_TRUE(UntZellenPruefen().empty());
}

}  // namespace
