// The lesson matrix window compares with a second copy through command
// 35012: the detail pane folds away, the filters are parked, the grid turns
// read-only and shows the partner's lines; a kind change repeats the
// exchange; switching off, or the partner ending, brings the normal layout
// and the filters back. The detail pane's 32068 deletes the current line,
// and with a teacher proposal open a changed lesson moves the detail pane
// on to its next line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "input/ui/umatrixrahmen.h"
#include "input/fenster_untmatrix.h"
#include "document/untvglmatrix.h"
#include "grid/ui/untvgldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/umatrixzelle.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "support/koppschule.h"
#include "views/ui/levorschlagdlg.h"
#include "document/hdoc.h"
#include "support/ui/umatrixfenster.h"

namespace {

using KZ = koppschule::Zeile;

// A partner with the classes 1b and 9z and the subjects DE and MA; lesson
// 5 of 9z in DE is Hugo's.
class CPartnerAttrappe final : public IUntVergleich {
public:
    static constexpr const char* kKoepfe = "2#1b#K#0##9z#K#1##2#DE#F#0##MA#F#1##";

    int Starten(int /*modus*/, IUntVglMatrix& matrix) override
    {
        m_pMatrix = &matrix;
        optionen = matrix.GetOptionenText();
        return matrix.MergeKoepfeText(kKoepfe) ? 0 : -1;
    }
    int Austauschen() override
    {
        ++austausch;
        if (!antwortet || m_pMatrix == nullptr) return -1;
        optionen = m_pMatrix->GetOptionenText();
        return m_pMatrix->MergeKoepfeText(kKoepfe) ? 0 : -1;
    }
    std::string HoleZelle(int zeile, int spalte) override
    {
        if (zeile != 1 || spalte != 0) return {};
        CUMatrixZelle zelle;
        zelle.m_nStunden = 20;
        zelle.m_nTextAnz = 1;
        zelle.m_nTeile = 1;
        zelle.m_strText = "2/Hugo";
        zelle.m_ElTexte = {"Hugo"};
        zelle.m_Unr = {5};
        zelle.m_StdTexte = {"5 / 2"};
        return zelle.GetText();
    }
    void Beenden() override { ++beendet; }
    void MatrixWeg(const IUntVglMatrix& /*matrix*/) override {}
    void SetPartnerMatrix(IUntVglMatrix* /*matrix*/) override {}

    IUntVglMatrix* m_pMatrix = nullptr;
    std::string optionen;
    int austausch = 0;
    int beendet = 0;
    bool antwortet = true;
};

class UMatrixVergleichTest : public UMatrixFensterTest {
protected:
    UMatrixVergleichTest() : UMatrixFensterTest("umatrixvergleich_ui") {}
    void SetUp() override
    {
        UMatrixFensterTest::SetUp();
        SetUntVergleich(m_pPartner);
    }
    void TearDown() override
    {
        SetUntVergleich(nullptr);
        UMatrixFensterTest::TearDown();
    }
    // Command 35012 with the comparison options confirmed.
    static void Vergleich(CChildFrameUMatrix& rahmen)
    {
        QTimer::singleShot(0, [] {
            if (auto* dlg = qobject_cast<CUntVglDlg*>(QApplication::activeModalWidget())) dlg->accept();
        });
        EXPECT_TRUE(rahmen.BefehlAusfuehren(CUMatrixGridView::kVergleichBefehl));
        QApplication::processEvents();
    }
    [[nodiscard]] static int ZeileMit(const CVSFlexGridEx& g, const std::string& name)
    {
        for (int r = 0; r < g.GetRows(); ++r) {
            if (g.GetTextMatrix(r, 0) == name) return r;
        }
        return -1;
    }

    // Lesson 1 of 1a in MA with Hugo's and Maier's lines, shown in the
    // detail pane of the open window.
    CUnt& ZweiLinienZeigen(CChildFrameUMatrix*& rahmen)
    {
        CUnt& unt = koppschule::NeuerUnt(
            1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}, KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
        rahmen = Oeffnen();
        if (rahmen == nullptr) return unt;
        rahmen->GetGrid()->Grid().ZelleWaehlen(1, 2);
        QApplication::processEvents();
        return unt;
    }

    std::shared_ptr<CPartnerAttrappe> m_pPartner = std::make_shared<CPartnerAttrappe>();
};

TEST_F(UMatrixVergleichTest, SwitchingOnParksTheFiltersFoldsTheDetailPaneAndShowsThePartnersLines)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CUMatrixGridView& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = grid.Grid();
    CUMatrix& m = TheUMatrix();
    form.FilterBox(0).click();
    ASSERT_EQ(TheUntMatrixFenster().m_bZeilenFilter, 1);
    ASSERT_FALSE(rahmen->GetDetail()->isHidden());
    ASSERT_EQ(ZeileMit(g, "9z"), -1);

    Vergleich(*rahmen);
    ASSERT_EQ(m.m_bVergleich, 1);
    EXPECT_FALSE(m_pPartner->optionen.empty());
    EXPECT_TRUE(form.IsVergleichAnsicht());
    EXPECT_TRUE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(TheUntMatrixFenster().m_bZeilenFilter, 0);
    for (int b = 0; b < 3; ++b) {
        EXPECT_FALSE(form.FilterBox(b).isChecked()) << b;
        EXPECT_FALSE(form.FilterBox(b).isEnabled()) << b;
    }
    EXPECT_EQ(g.GetEditable(), 0);
    // The partner's own class with its lesson in DE (column 1).
    const int z9 = ZeileMit(g, "9z");
    ASSERT_GT(z9, 0);
    EXPECT_EQ(g.GetTextMatrix(z9, 1), "2/Hugo");
    // The lesson commands rest, the comparison stays available.
    EXPECT_EQ(rahmen->BefehlFrei(CUMatrixGridView::kLoeschenBefehl), std::optional<bool>(false));
    EXPECT_EQ(rahmen->BefehlFrei(CUMatrixGridView::kVergleichBefehl), std::optional<bool>(true));

    // Choosing the partner line's lesson names its cell element.
    g.ZelleWaehlen(z9, 1);
    QApplication::processEvents();
    form.FillUntListe(m.FindKopfByVglGridZeile(z9, true), 0, 1);
    form.OnSelchangeUntListe();
    EXPECT_EQ(form.NamenFeld(0).text(), "9z");
    EXPECT_EQ(form.NamenFeld(1).text(), "DE");
    EXPECT_EQ(form.NamenFeld(2).text(), "Hugo");

    // A kind change builds both matrices again and repeats the exchange.
    form.ArtBox(0).setCurrentIndex(form.ArtBox(0).findText("Lehrer"));
    QApplication::processEvents();
    EXPECT_EQ(m_pPartner->austausch, 1);
    EXPECT_EQ(m.m_bVergleich, 1);
    EXPECT_EQ(m_pPartner->optionen.substr(0, 2), "L#");
    form.ArtBox(0).setCurrentIndex(form.ArtBox(0).findText("Klasse(n)"));
    QApplication::processEvents();
    EXPECT_EQ(m_pPartner->austausch, 2);

    // Switching off: the partner's lines go, the layout and filters return.
    Vergleich(*rahmen);
    EXPECT_EQ(m.m_bVergleich, 0);
    EXPECT_GE(m_pPartner->beendet, 1);
    EXPECT_FALSE(form.IsVergleichAnsicht());
    EXPECT_FALSE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(ZeileMit(g, "9z"), -1);
    EXPECT_EQ(g.GetEditable(), 2);
    EXPECT_EQ(TheUntMatrixFenster().m_bZeilenFilter, 1);
    EXPECT_TRUE(form.FilterBox(0).isChecked());
    EXPECT_TRUE(form.FilterBox(0).isEnabled());
    EXPECT_FALSE(form.FilterBox(1).isChecked());
}

TEST_F(UMatrixVergleichTest, ThePartnerEndingOrNoLongerAnsweringRestoresTheNormalLayout)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    CUMatrix& m = TheUMatrix();
    form.FilterBox(1).click();
    ASSERT_EQ(TheUntMatrixFenster().m_bSpaltenFilter, 1);

    Vergleich(*rahmen);
    ASSERT_EQ(m.m_bVergleich, 1);
    m.EndVergleich();
    QApplication::processEvents();
    EXPECT_EQ(m.m_bVergleich, 0);
    EXPECT_FALSE(form.IsVergleichAnsicht());
    EXPECT_FALSE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(ZeileMit(g, "9z"), -1);
    EXPECT_EQ(TheUntMatrixFenster().m_bSpaltenFilter, 1);
    EXPECT_TRUE(form.FilterBox(1).isEnabled());

    // A partner that stops answering ends the comparison at the next rebuild.
    Vergleich(*rahmen);
    ASSERT_EQ(m.m_bVergleich, 1);
    m_pPartner->antwortet = false;
    form.ArtBox(2).setCurrentIndex(form.ArtBox(2).findText("Fach"));
    QApplication::processEvents();
    EXPECT_EQ(m.m_bVergleich, 0);
    EXPECT_FALSE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(g.GetEditable(), 2);
    EXPECT_EQ(TheUntMatrixFenster().m_bSpaltenFilter, 1);

    // While serving as partner the comparison cannot be switched.
    m.m_bPartner = 1;
    EXPECT_EQ(rahmen->BefehlFrei(CUMatrixGridView::kVergleichBefehl), std::optional<bool>(false));
    m.m_bPartner = 0;
}

TEST_F(UMatrixVergleichTest, TheDetailPaneDeletesTheCurrentLineAndTheOnlyLineDeletesTheLesson)
{
    CChildFrameUMatrix* rahmen = nullptr;
    CUnt& unt = ZweiLinienZeigen(rahmen);
    ASSERT_NE(rahmen, nullptr);
    CUMatrixDetailView& detail = *rahmen->GetDetail();
    CVSFlexGridEx& d = detail.Grid();
    ASSERT_EQ(detail.GetUnt(), &unt);
    ASSERT_EQ(d.GetRows(), 4);

    // No, then the empty last row: nothing goes.
    testenv::Meldungen().antwort = IDNO;
    d.ZelleWaehlen(2, detail.GS(CUMatrixDetailView::kLehrer));
    detail.OnDeleteZeile();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Kopplungszeile"), std::string::npos);
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 2U);
    testenv::Meldungen().antwort = IDYES;
    testenv::Meldungen().Clear();
    d.ZelleWaehlen(3, detail.GS(CUMatrixDetailView::kLehrer));
    detail.OnDeleteZeile();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 2U);

    // Yes on the second line: only Hugo's line stays.
    d.ZelleWaehlen(2, detail.GS(CUMatrixDetailView::kLehrer));
    detail.OnDeleteZeile();
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.hugo});
    EXPECT_EQ(d.GetRows(), 3);
    EXPECT_EQ(d.GetTextMatrix(1, detail.GS(CUMatrixDetailView::kLehrer)), "Hugo");

    // The only line: the lesson goes as the grid pane deletes it.
    d.ZelleWaehlen(1, detail.GS(CUMatrixDetailView::kLehrer));
    detail.OnDeleteZeile();
    EXPECT_TRUE(unt.IsGeloescht());
    EXPECT_EQ(rahmen->GetGrid()->Grid().GetTextMatrix(1, 2), "");
}

TEST_F(UMatrixVergleichTest, WithATeacherProposalOpenAChangedLessonMovesTheDetailPaneToTheNextLine)
{
    CChildFrameUMatrix* rahmen = nullptr;
    ZweiLinienZeigen(rahmen);
    ASSERT_NE(rahmen, nullptr);
    CUMatrixDetailView& detail = *rahmen->GetDetail();
    CVSFlexGridEx& d = detail.Grid();
    d.ZelleWaehlen(1, detail.GS(CUMatrixDetailView::kLehrer));

    // Without a proposal the line stays.
    m_pDoc->UpdateAllViews(nullptr, CUMatrixGridView::kHintNeu, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d.GetRow(), 1);

    CLeVorschlagDlg::Zeigen(*rahmen, 1, 1);
    m_pDoc->UpdateAllViews(nullptr, CUMatrixGridView::kHintNeu, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d.GetRow(), 2);
    EXPECT_EQ(rahmen->GetForm()->NamenFeld(2).text(), "Maier");
    // Not past the last line onto the empty row.
    m_pDoc->UpdateAllViews(nullptr, CUMatrixGridView::kHintNeu, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d.GetRow(), 2);
}

}  // namespace
