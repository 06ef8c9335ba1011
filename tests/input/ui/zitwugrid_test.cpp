// The time-request window's form and grid driven like a user: pens painted
// onto a selection, typed values, counts entered in the form; each read
// back from the element.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QSplitter>

#include "grid/ui/vsflexgrid.h"
#include "input/ui/zeitwform.h"
#include "input/ui/zitwugrid.h"
#include "input/zeitwunschregeln.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/zeitraster.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

int g_nGeaendert = 0;

class ZeitwunschFenster : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        g_nGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nGeaendert; });
    }
    void TearDown() override
    {
        fenster.reset();
        maske.reset();
        SetDokumentGeaendertFn(m_pVorher);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Oeffnen(CElement* element)
    {
        maske = std::make_unique<CMaske>(element->m_cArt, masktyp::kZw, &Liste(element->m_cArt));
        maske->m_pAktElement = element;
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        grid = new CZitWuGrid(*maske);
        form = new CZeitwForm(*maske, *grid);
        fenster->addWidget(form);
        fenster->addWidget(grid);
        fenster->resize(900, 600);
        fenster->show();
        QApplication::processEvents();
    }
    void Auswahl(int zeile1, int spalte1, int zeile2, int spalte2)
    {
        CVSFlexGrid& g = grid->Grid();
        g.SetRow(zeile1);
        g.SetCol(spalte1);
        g.SetRowSel(zeile2);
        g.SetColSel(spalte2);
    }
    [[nodiscard]] int Slot(int tag, int periode) const { return TheZeitraster().GetStundenNr(tag, periode); }

    std::unique_ptr<CMaske> maske;
    std::unique_ptr<QSplitter> fenster;
    CZitWuGrid* grid = nullptr;
    CZeitwForm* form = nullptr;
    DokumentGeaendertFn m_pVorher = nullptr;
};

}  // namespace

TEST_F(ZeitwunschFenster, APenPressedTwicePaintsTheSelectionOnceAndDisarms)
{
    DatenbankRecorder db;
    Oeffnen(m_Schule.k1a);
    Auswahl(2, 1, 3, 2);
    grid->OnPenCommand(32027);  // -2 armed
    EXPECT_EQ(grid->ArmedPen(), 1);
    grid->OnPenCommand(32027);  // applied and disarmed
    EXPECT_EQ(grid->ArmedPen(), -1);
    const CZeitwunschArray& werte = m_Schule.k1a->m_Zeitwunsch;
    for (const auto& [tag, periode] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{3, 2}}) {
        EXPECT_EQ(werte.Get(Slot(tag, periode)), 2) << tag << "/" << periode;
    }
    EXPECT_EQ(werte.Get(Slot(2, 3)), 0);
    EXPECT_EQ(grid->Grid().GetTextMatrix(2, 1), "-2");
    EXPECT_GE(g_nGeaendert, 1);
    ASSERT_FALSE(db.auftraege.empty());
    EXPECT_EQ(std::get<0>(db.auftraege.back()), "1a");
    EXPECT_EQ(std::get<1>(db.auftraege.back()), 150);

    // A day request painted into the day column covers the weaker periods.
    const int w = TheZeitraster().m_nStundenProTag;
    Auswahl(2, w + 1, 2, w + 1);
    grid->OnPenCommand(32028);
    grid->ApplyPen();  // mouse up applies the armed -3 pen
    EXPECT_EQ(ZwTagCode(*m_Schule.k1a->GetTagesWerte(), 2, 'T'), 1);
    EXPECT_EQ(werte.Get(Slot(2, 1)), 0);
    EXPECT_EQ(grid->Grid().GetTextMatrix(2, 1), "");
}

TEST_F(ZeitwunschFenster, TypedValuesAreCheckedAndStored)
{
    Oeffnen(m_Schule.hugo);
    CVSFlexGrid& g = grid->Grid();
    g.SetRow(1);
    g.SetCol(4);
    g.SetTextMatrix(1, 4, "+3");
    emit g.nachBearbeiten(1, 4);
    EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(Slot(1, 4)), 6);
    EXPECT_EQ(g.GetTextMatrix(1, 4), "+3");
}

TEST_F(ZeitwunschFenster, CountsAreCheckedAgainstTheTimeGrid)
{
    Oeffnen(m_Schule.k1a);
    QLineEdit* tage = form->Edit(12082);  // -1 days
    ASSERT_NE(tage, nullptr);
    tage->setText("2");
    tage->setModified(true);
    form->OnZaehlerGeaendert(2, 0);
    EXPECT_EQ(ZwUnbestimmt(*m_Schule.k1a->GetTagesWerte(), 3, 'T'), 2);
    // More days than the week has is refused with the free-days check.
    tage->setText("9");
    tage->setModified(true);
    form->OnZaehlerGeaendert(2, 0);
    EXPECT_EQ(ZwUnbestimmt(*m_Schule.k1a->GetTagesWerte(), 3, 'T'), 2);
    EXPECT_EQ(tage->text(), "2");
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Tageswünsche"), std::string::npos);

    // A store that changes nothing leaves the document unmodified.
    g_nGeaendert = 0;
    form->SaveTagesWerte();
    EXPECT_EQ(g_nGeaendert, 0);
}
