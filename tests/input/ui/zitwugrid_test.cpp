// The time-request window's form and grid driven like a user: pens painted
// onto a selection, typed values, counts entered in the form; each read
// back from the element.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>

#include "grid/ui/vsflexgrid.h"
#include "input/ui/zeitwform.h"
#include "input/ui/zeitwunschlupe.h"
#include "model/untliste.h"
#include "support/koppschule.h"
#include <QRadioButton>
#include "input/ui/zitwugrid.h"
#include "input/zeitwunschregeln.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/stpelslotarray.h"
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
        TheDaten().m_pAktUnt = nullptr;
        TheUntListe().DeleteAll();
        SetDokumentGeaendertFn(m_pVorher);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Oeffnen(CElement* element)
    {
        const char art = element != nullptr ? element->m_cArt : 'U';
        maske = std::make_unique<CMaske>(art, masktyp::kZw, art == 'U' ? nullptr : &Liste(art));
        maske->m_pAktElement = element;
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        grid = new CZitWuGrid(*maske);
        form = new CZeitwForm(*maske, *grid);
        fenster->addWidget(form);
        fenster->addWidget(grid);
        if (art == 'U') {
            lupe = new CZeitwunschLupe(*grid);
            grid->m_fnTagGewechselt = [this](int tag) { lupe->ShowTag(tag); };
            fenster->addWidget(lupe);
        }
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
    CZeitwunschLupe* lupe = nullptr;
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

TEST_F(ZeitwunschFenster, ALessonShowsItsElementsCombinedAndPaintsItsOwnRequests)
{
    CUnt& unt = koppschule::NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    TheDaten().m_pAktUnt = &unt;
    const int s = TheZeitraster().GetStunden();
    ZwSetCode(m_Schule.hugo->m_Zeitwunsch, Slot(1, 1), 2, s);
    ZwSetCode(m_Schule.r101->m_Zeitwunsch, Slot(1, 2), 1, s);
    ZwSetCode(unt.m_Zeitwunsch, Slot(1, 1), 5, s);
    Oeffnen(nullptr);
    form->Ansicht(2)->click();  // all elements without rooms
    EXPECT_TRUE(grid->KombiAnsicht());
    EXPECT_EQ(grid->Grid().GetTextMatrix(1, 1), "-2");
    EXPECT_EQ(grid->Grid().GetTextMatrix(1, 2), "");
    form->Ansicht(1)->click();  // with rooms
    EXPECT_EQ(grid->Grid().GetTextMatrix(1, 2), "-3");
    // Typing +3 on a lesson is refused; painting switches to the lesson's own view.
    grid->Grid().SetEditText("3");
    bool abbrechen = false;
    emit grid->Grid().pruefeBearbeitung(1, 3, abbrechen);
    EXPECT_TRUE(abbrechen);
    Auswahl(2, 1, 2, 1);
    grid->OnPenCommand(32026);
    grid->OnPenCommand(32026);
    EXPECT_FALSE(grid->KombiAnsicht());
    EXPECT_TRUE(form->Ansicht(0)->isChecked());
    EXPECT_EQ(unt.m_Zeitwunsch.Get(Slot(2, 1)), 3);
    EXPECT_EQ(unt.m_Zeitwunsch.Get(Slot(1, 1)), 5);  // its own value, not the combined one
    EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(Slot(2, 1)), 0);

    // The detail pane follows the current day: Hugo's -2 on Monday.
    lupe->ShowTag(1);
    CVSFlexGrid& l = lupe->Grid();
    ASSERT_EQ(l.GetRows(), 1 + 4 + 1);
    EXPECT_EQ(l.GetTextMatrix(1, 1), "Hugo");
    EXPECT_EQ(l.GetTextMatrix(1, 2), "-2");
    EXPECT_EQ(l.GetTextMatrix(4, 3), "-3");  // R101
    EXPECT_EQ(l.GetTextMatrix(5, 1), "7");
    EXPECT_EQ(l.GetTextMatrix(5, 2), "+2");
}

TEST_F(ZeitwunschFenster, PastedOrCopiedRequestsRefillTheGridAndTheForm)
{
    Oeffnen(m_Schule.k1a);
    // What a paste or the serial change's copy leaves in the element.
    ZwSetCode(m_Schule.k1a->m_Zeitwunsch, Slot(3, 2), 2, TheZeitraster().GetStunden());
    ASSERT_TRUE(ZwSetUnbestimmt(m_Schule.k1a->m_TagesWerte, 1, 'V', 2));
    grid->OnUpdate(nullptr, 32, nullptr);
    EXPECT_EQ(grid->Grid().GetTextMatrix(3, 2), "-2");
    EXPECT_EQ(form->Edit(12076)->text(), "2");  // -3 mornings
    EXPECT_FALSE(form->Edit(12076)->styleSheet().isEmpty());
}

TEST_F(ZeitwunschFenster, TheMaskHasAColumnFieldPerPeriodAndDayColumnsWhereThereAreDayRequests)
{
    const int w = TheZeitraster().m_nStundenProTag;
    for (const auto& [element, felder] : {std::pair<CElement*, int>{m_Schule.k1a, w + 4},
                                          std::pair<CElement*, int>{m_Schule.hugo, w + 4},
                                          std::pair<CElement*, int>{m_Schule.r101, w + 1},
                                          std::pair<CElement*, int>{m_Schule.de, w + 1}}) {
        Oeffnen(element);
        EXPECT_EQ(static_cast<int>(maske->m_aFelder.size()), felder) << element->m_strName;
        EXPECT_EQ(grid->Grid().GetCols(), felder) << element->m_strName;
        // A line parts the periods from the day requests.
        const auto& linie = grid->Grid().ZelleRef(TheZeitraster().GetTage(), w + 1).links;
        EXPECT_EQ(linie.has_value() && linie->nBreite == 2, felder > w + 1) << element->m_strName;
        fenster.reset();
    }
    EXPECT_EQ(static_cast<int>(CMaske('U', masktyp::kZw, nullptr).m_aFelder.size()), w + 4);
}

TEST_F(ZeitwunschFenster, ABlockTakenBackUnmarksItsSlotInTheTimetable)
{
    CKla& klasse = *m_Schule.k1a;
    klasse.m_aSlots.Dimensionieren(TheZeitraster().GetStunden());
    for (const int slot : {Slot(1, 1), Slot(1, 2)}) {
        klasse.m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        klasse.m_aSlots.GetSlot(slot)->m_nZustand |= CStpElSlot::kMarkiert;
    }
    Oeffnen(&klasse);
    Auswahl(1, 1, 1, 1);
    grid->OnPenCommand(32026);
    grid->OnPenCommand(32026);  // -1 over the first block
    EXPECT_EQ(klasse.m_Zeitwunsch.Get(Slot(1, 1)), 3);
    EXPECT_EQ(klasse.m_aSlots.GetSlot(Slot(1, 1))->m_nZustand & CStpElSlot::kMarkiert, 0U);
    EXPECT_NE(klasse.m_aSlots.GetSlot(Slot(1, 2))->m_nZustand & CStpElSlot::kMarkiert, 0U);
}

TEST_F(ZeitwunschFenster, F1NamesTheWindowsHelpTopic)
{
    TheDaten().m_pAktUnt = &koppschule::NeuerUnt(8, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    Oeffnen(nullptr);
    for (const auto& [pane, thema] : {std::pair<QWidget*, int>{form, 136073}, std::pair<QWidget*, int>{grid, 136073},
                                      std::pair<QWidget*, int>{lupe, 136092}}) {
        TheDaten().m_nHilfeKontext = 0;
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(pane, &taste);
        EXPECT_EQ(TheDaten().m_nHilfeKontext, thema);
    }
}
