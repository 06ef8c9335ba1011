// The combinations dialog driven offscreen: its columns, OK assigning a
// column, the rebuild on activation, the clash borders, the column width
// and the command that opens, replaces or refuses it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>

#include "base/anzeigefarben.h"
#include "base/happ.h"
#include "base/ui/broadcast.h"
#include "courses/ui/wahlkombi_dlg.h"
#include "courses/wahlkombi.h"
#include "courses/kurswahlschule.h"
#include "grid/ui/vsflexgridex.h"
#include "support/anwendung_testplattform.h"

namespace {

class WahlKombiDlgTest : public KurswahlSchulTest {
protected:
    void SetUp() override
    {
        KurswahlSchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_pStudent = &Student("s", m_Schule.k1a);
        Waehle(*m_pStudent, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}});
        Waehle(*m_pStudent, {{m_pKm1, m_pM1}, {m_pKm2, m_pM2}});
    }
    void TearDown() override
    {
        delete m_pOffen.data();
        KurswahlSchulTest::TearDown();
    }
    CWahlKombiUmgebung Umgebung()
    {
        return {[this] { return m_pStudent; }, [this] { ++m_nZugeordnet; }};
    }
    static std::vector<std::string> Spalte(const CVSFlexGridEx& g, int spalte)
    {
        std::vector<std::string> texte;
        for (int z = 0; z < g.GetRows(); ++z) texte.push_back(g.GetTextMatrix(z, spalte));
        return texte;
    }
    CStudent* m_pStudent = nullptr;
    QPointer<CStudentWahlLoesungDlg> m_pOffen;
    int m_nZugeordnet = 0;
};

TEST_F(WahlKombiDlgTest, TwoLinesOfTwoFreeAlternativesGiveFourNumberedColumns)
{
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    ASSERT_NE(m_pOffen, nullptr);
    EXPECT_FALSE(m_pOffen->isModal());
    EXPECT_EQ(m_pOffen->windowTitle(), QStringLiteral("Mögliche Kurswahlkombinationen"));
    const CVSFlexGridEx& g = m_pOffen->Grid();
    ASSERT_EQ(g.GetCols(), 4);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetFixedCols(), 0);
    std::set<std::vector<std::string>> spalten;
    for (int s = 0; s < 4; ++s) {
        const std::vector<std::string> texte = Spalte(g, s);
        EXPECT_EQ(texte[0], std::to_string(s + 1));
        spalten.insert({texte[1], texte[2]});
        EXPECT_EQ(g.GetColWidth(s), 1000);
        // Unassigned lines: every course would be a change.
        EXPECT_EQ(g.ZelleRef(1, s).hintergrund, wahlkombi::kFarbeWechsel);
    }
    EXPECT_EQ(spalten, (std::set<std::vector<std::string>>{
                           {"D1 (1)", "M1 (1)"}, {"D1 (1)", "M2 (1)"}, {"D2 (1)", "M1 (1)"}, {"D2 (1)", "M2 (1)"}}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(WahlKombiDlgTest, OkAssignsTheCurrentColumnAndCloses)
{
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    ASSERT_NE(m_pOffen, nullptr);
    CVSFlexGridEx& g = m_pOffen->Grid();
    g.SetCol(2);
    const CWahlKombination gewaehlt = m_pOffen->Kombinationen()[2];
    m_pOffen->Ok().click();
    EXPECT_EQ(m_pStudent->m_apWahlen[0]->m_pKurs, gewaehlt[0].m_pKurs);
    EXPECT_EQ(m_pStudent->m_apWahlen[1]->m_pKurs, gewaehlt[1].m_pKurs);
    EXPECT_EQ(m_pStudent->m_apWahlen[1]->m_pFa, gewaehlt[1].m_pFa);
    EXPECT_EQ(m_nZugeordnet, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pOffen, nullptr);  // it deleted itself
}

TEST_F(WahlKombiDlgTest, ActivationFollowsTheStudentAndShowsNothingWithoutCombination)
{
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    ASSERT_NE(m_pOffen, nullptr);
    // The first line is fixed to D2 meanwhile: two columns, D2 in each.
    LinkKurs(*m_pStudent->m_apWahlen[0], m_pKd2, m_pD2, *m_pStudent);
    m_pStudent->m_apWahlen[0]->m_nFlags |= CWal::kNurKurs;
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_pOffen, &aktiv);
    CVSFlexGridEx& g = m_pOffen->Grid();
    ASSERT_EQ(g.GetCols(), 2);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "D2 (1)");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "D2 (1)");
    EXPECT_FALSE(g.ZelleRef(1, 0).hintergrund == wahlkombi::kFarbeWechsel);
    EXPECT_TRUE(m_pOffen->Ok().isEnabled());

    // Both lines now only offer the same course: nothing to show, no OK.
    Waehle(*m_pStudent, {{m_pKd2, m_pD2}});
    QCoreApplication::sendEvent(m_pOffen, &aktiv);
    EXPECT_EQ(g.GetCols(), 0);
    EXPECT_FALSE(m_pOffen->Ok().isEnabled());
    m_pStudent = nullptr;  // the window lost its student
    QCoreApplication::sendEvent(m_pOffen, &aktiv);
    EXPECT_EQ(g.GetCols(), 0);
    EXPECT_EQ(g.GetRows(), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(WahlKombiDlgTest, TheCommandReplacesAnOpenDialogOrSaysThatNoneExists)
{
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    const QPointer<CStudentWahlLoesungDlg> erster = m_pOffen;
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    EXPECT_EQ(erster, nullptr);
    ASSERT_NE(m_pOffen, nullptr);
    EXPECT_TRUE(m_pOffen->isVisible());

    // The window's close messages end it.
    for (const auto& [nachricht, lParam] : {std::pair<std::uint32_t, std::intptr_t>{0x8006, 0x2000000}, {0x800A, 0}}) {
        ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
        NachrichtSenden(*m_pOffen, nachricht, 0, lParam);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_pOffen, nullptr) << nachricht;
    }
    ShowKombinationen(m_pStudent, m_pOffen, Umgebung());
    NachrichtSenden(*m_pOffen, 0x8006, 0, 0x40);  // another update leaves it open
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(m_pOffen, nullptr);

    Waehle(*m_pStudent, {{m_pKd1, m_pD1}});
    Waehle(*m_pStudent, {{m_pKd1, m_pD1}});
    QPointer<CStudentWahlLoesungDlg> keiner;
    ShowKombinationen(m_pStudent, keiner, Umgebung());
    EXPECT_EQ(keiner, nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Es wurde keine mögliche Kurskombination gefunden !");
    ShowKombinationen(nullptr, keiner, Umgebung());
    EXPECT_EQ(keiner, nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(WahlKombiDlgTest, AClickFramesTheCellAndItsClashPartnersInBlue)
{
    // Three lines; the first course clashes with the third.
    Waehle(*m_pStudent, {{m_pKm2, m_pM2}});
    CWahlKombination k{m_pStudent->m_apWahlen[0]->m_aEintraege[0], m_pStudent->m_apWahlen[1]->m_aEintraege[0],
                       m_pStudent->m_apWahlen[2]->m_aEintraege[0]};
    k[0].m_aWerte = {4};
    k[2].m_aWerte = {1};
    CStudentWahlLoesungDlg dlg(*m_pStudent, {k, k}, Umgebung());
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.ZelleRef(1, 1).hintergrund, wahlkombi::kFarbeKollision);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const auto rahmen = [&g](int z, int s) { return g.ZelleRef(z, s).links.value_or(CGridLinie{}); };

    g.SetRow(1);
    g.SetCol(1);
    dlg.OnKlick();
    EXPECT_EQ(rahmen(1, 1), (CGridLinie{2, farben.m_nKurswahlBlau}));
    EXPECT_EQ(rahmen(3, 1), (CGridLinie{2, farben.m_nKurswahlBlau}));
    EXPECT_EQ(rahmen(2, 1).nFarbe, farben.m_nKurswahlRahmen);
    EXPECT_EQ(rahmen(1, 0).nFarbe, farben.m_nKurswahlRahmen);

    // A cell without partners leaves only thin borders.
    g.SetRow(2);
    dlg.OnKlick();
    EXPECT_EQ(rahmen(1, 1).nFarbe, farben.m_nKurswahlRahmen);
    EXPECT_EQ(rahmen(1, 1).nBreite, 1);
}

TEST_F(WahlKombiDlgTest, WideningTheFirstColumnWidensAllButNeverBelowTheMinimum)
{
    CHApp app(AnwendungTestPlattform(testenv::FreshDir("wahlkombibreite")));
    app.SetupSettingsStores(std::nullopt);
    CStudentWahlLoesungDlg dlg(*m_pStudent, {CWahlKombination(2), CWahlKombination(2), CWahlKombination(2)}, Umgebung());
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.GetColWidth(0), 1000);
    struct Fall {
        int breite;
        int erwartet;
    };
    for (const Fall& fall : {Fall{1800, 1800}, Fall{250, 250}, Fall{249, 250}}) {
        g.SetColWidth(0, fall.breite);
        dlg.OnSpaltenGroesse(0);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(g.GetColWidth(s), fall.erwartet) << fall.breite;
    }
    g.SetColWidth(0, 1800);
    dlg.OnSpaltenGroesse(0);
    CStudentWahlLoesungDlg naechster(*m_pStudent, {CWahlKombination(2)}, Umgebung());
    EXPECT_EQ(naechster.Grid().GetColWidth(0), 1800);  // the width is kept
    g.SetColWidth(2, 600);
    dlg.OnSpaltenGroesse(2);
    EXPECT_EQ(g.GetColWidth(0), 1800);
    CStudentWahlLoesungDlg dritter(*m_pStudent, {CWahlKombination(2)}, Umgebung());
    EXPECT_EQ(dritter.Grid().GetColWidth(0), CStudentWahlLoesungDlg::kMinBreite);
}

}  // namespace
