// The parameter dialog of the partial band optimisation and its band
// take-over dialog, driven on a small school.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "courses/kursoptschule.h"
#include "courses/teilopt_ablauf.h"
#include "courses/ui/teilopt_dlg.h"
#include "document/teilopt_fenster.h"
#include "grid/ui/gridbh.h"
#include "model/kursplanung.h"
#include "model/untfolg.h"
#include "support/testenv.h"

namespace {

struct StilleMeldungen : ITeilOptMeldungen {
    void Clear(int) override { texte.clear(); }
    void Add(std::string_view text, int) override { texte.emplace_back(text); }
    int Show(int) override { return 1; }
    std::vector<std::string> texte;
};

class TeilOptDlgTest : public KursOptSchulTest {
protected:
    void SetUp() override
    {
        KursOptSchulTest::SetUp();
        m_PlanungVorher = TheKursPlanung().m_aPlanung;
        testenv::Meldungen().Clear();
        m_Fenster.m_nJahrgang = 1;
        for (int i = 0; i < 4; ++i) {
            CFa* fach = i == 0 ? m_Schule.de : i == 1 ? m_Schule.ma : i == 2 ? m_Schule.sp : Fach("EN");
            CUnt& unt = Kurs(i + 1, fach, {m_Schule.k1a}, m_Schule.hugo);
            unt.m_nStunden = 3;
            if (i < 3) unt.m_nFlags |= CUnt::kFlagT;
            m_Unt.push_back(&unt);
        }
        CStudent& anna = Student("Anna", m_Schule.k1a);
        for (CUnt* unt : m_Unt) Waehle(anna, {{unt, unt->m_apFa.front()}});
        ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    }
    void TearDown() override
    {
        m_Fenster.Grundstellung();
        TheKursPlanung().m_aPlanung = m_PlanungVorher;
        testenv::Meldungen().Clear();
        KursOptSchulTest::TearDown();
    }
    static bool Haken(const CFlexGridBh& g, int zeile) { return g.GetCell(grid::Zelle::Haken, zeile, 1, zeile, 1).AlsInt() == 1; }

    CFensterTeilOpt m_Fenster;
    StilleMeldungen m_Meldungen;
    std::vector<CUnt*> m_Unt;
    std::array<int, 7> m_PlanungVorher{};
};

TEST_F(TeilOptDlgTest, TheGridShowsTheCandidatesAndTheBlankKeyTogglesARowRange)
{
    CTeilOptDlg dlg(m_Fenster, TheKursPlanung(), m_Meldungen);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Teilbereiche festlegen"));
    // Without a stored rectangle it opens at the size its layout needs.
    EXPECT_GE(dlg.width(), dlg.sizeHint().width());
    EXPECT_GE(dlg.height(), dlg.sizeHint().height());
    CFlexGridBh& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 5);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Fa.");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "3 (3)");
    EXPECT_EQ(dlg.Zaehler(CTeilOptDlg::kAnzahlId)->text(), QStringLiteral("Anzahl Kurse: 4"));
    EXPECT_EQ(dlg.Zaehler(CTeilOptDlg::kSelektiertId)->text(), QStringLiteral("Selektierte Kurse: 3"));
    EXPECT_EQ(dlg.Zaehler(CTeilOptDlg::kErforderlichId)->text(), QStringLiteral("Min. erforderliche Anzahl an Bändern: 3"));
    EXPECT_EQ(dlg.Feld(CTeilOptDlg::kBaenderId)->text(), QStringLiteral("3"));

    int selektiert = 0;
    for (int z = 1; z < 5; ++z) selektiert += Haken(g, z) ? 1 : 0;
    EXPECT_EQ(selektiert, 3);
    g.Select(1, 0, 4, 0);
    short taste = 32;
    emit g.tasteRunter(taste, 0);
    for (int z = 1; z < 5; ++z) EXPECT_TRUE(Haken(g, z)) << z;
    for (CUnt* unt : m_Unt) EXPECT_NE(unt->m_nFlags & CUnt::kFlagT, 0U);
    EXPECT_EQ(dlg.Zaehler(CTeilOptDlg::kSelektiertId)->text(), QStringLiteral("Selektierte Kurse: 4"));
    EXPECT_EQ(taste, 0);  // the key was taken
    taste = 32;
    emit g.tasteRunter(taste, 0);
    for (CUnt* unt : m_Unt) EXPECT_EQ(unt->m_nFlags & CUnt::kFlagT, 0U);
}

TEST_F(TeilOptDlgTest, OkClampsTheTypedValuesAndTooFewCoursesShowTheDialogAgain)
{
    {
        CTeilOptDlg dlg(m_Fenster, TheKursPlanung(), m_Meldungen);
        dlg.Feld(CTeilOptDlg::kBaenderId)->setText(QStringLiteral("1"));
        dlg.Feld(CTeilOptDlg::kKurseJeBandId)->setText(QStringLiteral("150"));
        dlg.Feld(CTeilOptDlg::kOptZahlId)->setText(QStringLiteral("12"));
        dlg.Feld(CTeilOptDlg::kAMinId)->setText(QStringLiteral("0"));
        dlg.Feld(CTeilOptDlg::kAMaxId)->setText(QStringLiteral("120"));
        dlg.Feld(CTeilOptDlg::kKId)->setText(QStringLiteral("80"));
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.Stop());
    }
    EXPECT_EQ(m_Fenster.m_nBaender, 2);
    EXPECT_EQ(m_Fenster.m_nKurseJeBand, 99);
    EXPECT_EQ(m_Fenster.m_nOptZahl, 9);
    EXPECT_EQ(TheKursPlanung().m_aPlanung[4], 1);
    EXPECT_EQ(TheKursPlanung().m_aPlanung[5], 99);
    EXPECT_EQ(m_Fenster.m_apKurse.size(), 3U);

    m_Unt[0]->m_nFlags &= ~CUnt::kFlagT;
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    CTeilOptDlg dlg(m_Fenster, TheKursPlanung(), m_Meldungen);
    dlg.accept();
    EXPECT_TRUE(dlg.Stop());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("weniger als 3 Kurse"), std::string::npos);
}

TEST_F(TeilOptDlgTest, TheTakeOverDialogMarksTheSelectedBandsAndRefusesACourseTwice)
{
    ModellKursBand("A", {m_Unt[0], m_Unt[1]});
    ModellKursBand("B", {m_Unt[1]});
    ModellKursBand("C", {m_Unt[2]});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));

    CBandUebernahmeDlg dlg(m_Fenster);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bänder übernehmen"));
    CFlexGridBh& g = dlg.BandGrid();
    ASSERT_EQ(g.GetRows(), 4);
    EXPECT_EQ(g.GetCols(), 4);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "A");
    EXPECT_EQ(g.GetTextMatrix(1, 3), "MA");
    EXPECT_EQ(dlg.KursGrid().GetRows() - dlg.KursGrid().GetFixedRows(), 2);

    g.SetIsSelected(1, true);
    g.SetIsSelected(2, true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);  // still open
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Kurs: MA"), std::string::npos);

    g.SetIsSelected(2, false);
    g.SetIsSelected(3, true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_Fenster.m_nUebernommeneBaender, 2);
}

}  // namespace
