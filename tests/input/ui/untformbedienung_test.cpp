// The lesson form's own commands on screen: the reference date of date
// mode, F1, the normal-form cycle inside a window frame and the lesson
// comparison, which takes the form's room for the grid while it runs.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QToolButton>

#include "base/datum.h"
#include "base/happ.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/spinbuttonex.h"
#include "grid/ui/untvgldlg.h"
#include "input/ui/unterrform.h"
#include "model/daten.h"
#include "model/optsteuerung.h"
#include "model/untliste.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "support/vglperiodenschule.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/untlupe.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

CDatum DatumAus(const char* text)
{
    CDatum datum;
    datum.ParseInput(text, 1);
    return datum;
}

class UntFormBedienungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        testenv::SetSchuljahr(20260907, 20270716);
    }
    void Lektionen()
    {
        NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
        NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    }
    void TearDown() override
    {
        bereich.reset();
        UntMaskenZustandLeeren();
        perioden.reset();
        app.reset();
        TheDaten().m_nHilfeKontext = 0;
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    // The lesson window of class 1a: form, grid and coupling lines in a
    // frame of a window area of the height.
    void Oeffnen(int hoehe = 900, bool lektionen = true)
    {
        if (lektionen) Lektionen();
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        bereich = std::make_unique<QMdiArea>();
        bereich->resize(1400, hoehe);
        auto* teiler = new QSplitter(Qt::Vertical);
        sicht = new CGrid(*maske);
        form = new CUnterrForm(*maske, sicht);
        teiler->addWidget(form);
        teiler->addWidget(sicht);
        teiler->addWidget(new CUntLupe(*maske));
        rahmen = bereich->addSubWindow(teiler);
        rahmen->resize(900, 600);
        bereich->show();
        rahmen->show();
        QApplication::processEvents();
        this->teiler = teiler;
    }

    std::unique_ptr<CHApp> app;
    std::unique_ptr<CVglPeriodenSchule> perioden;
    CHDoc doc;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<QMdiArea> bereich;
    QMdiSubWindow* rahmen = nullptr;
    QSplitter* teiler = nullptr;
    CGrid* sicht = nullptr;
    CUnterrForm* form = nullptr;
};

TEST_F(UntFormBedienungTest, DateModeShowsTheReferenceDateAndTheSpinMovesTheList)
{
    Oeffnen();
    auto* datum = form->findChild<QLineEdit*>("12436");
    auto* spin = form->findChild<CSpinButtonEx*>("12437");
    ASSERT_TRUE(datum != nullptr && spin != nullptr);
    EXPECT_FALSE(datum->isVisibleTo(form));  // not in date mode

    maske->m_bWoche = true;
    maske->m_dWocheVon = DatumAus("14.9.2026");
    form->UpdateFelder();
    EXPECT_TRUE(datum->isVisibleTo(form));
    EXPECT_TRUE(datum->isEnabled());
    const QString vorher = datum->text();
    EXPECT_FALSE(vorher.isEmpty());
    spin->Hoch()->click();
    EXPECT_EQ(maske->m_dWocheVon, DatumAus("15.9.2026"));
    EXPECT_NE(datum->text(), vorher);
    // A typed date counts once it is finished.
    datum->setText("21.9.2026");
    emit datum->editingFinished();
    EXPECT_EQ(maske->m_dWocheVon, DatumAus("21.9.2026"));

    // A query view shows the date without letting it change; its element
    // field says "Abfrage-Ansicht." after a refresh and "Abfrage" after a
    // change of the current element.
    maske->m_bAbfrageModus = true;
    form->UpdateFelder();
    EXPECT_FALSE(datum->isEnabled());
    auto* element = form->findChild<QLineEdit*>("12001");
    EXPECT_EQ(element->text(), "Abfrage-Ansicht.");
    form->OnUpdate(nullptr, 0x4, nullptr);
    EXPECT_EQ(element->text(), "Abfrage");
    maske->m_bAbfrageModus = false;
}

TEST_F(UntFormBedienungTest, AnElementPickedInTheBoxBecomesTheWindowsElement)
{
    Oeffnen();
    CElementCombo box;
    form->SetElementBox(&box);
    ASSERT_GT(box.count(), 1);
    EXPECT_TRUE(box.currentText().startsWith("1a"));
    int zeile = -1;
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemText(i).startsWith("1b")) zeile = i;
    }
    ASSERT_GE(zeile, 0);
    box.setCurrentIndex(zeile);
    box.OnSelChange(zeile);
    EXPECT_EQ(maske->m_pAktElement, m_Schule.k1b);
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k1b);
    EXPECT_EQ(form->findChild<QLineEdit*>("12001")->text(), "1b");
    // The box follows the window's element.
    maske->ShowElement(m_Schule.k1a, 0, 0);
    form->UpdateFelder();
    EXPECT_TRUE(box.currentText().startsWith("1a"));
    form->SetElementBox(nullptr);
}

TEST_F(UntFormBedienungTest, NoNewLessonWhileAnOptimisationRuns)
{
    Oeffnen();
    const std::size_t vorher = TheUntListe().Unterrichte().size();
    testenv::Meldungen().Clear();
    TheOptSteuerung().m_nLaufZustand = 1;
    maske->OnNeu();
    TheOptSteuerung().m_nLaufZustand = 0;
    EXPECT_EQ(TheUntListe().Unterrichte().size(), vorher);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.front().text, "Optimierung läuft; Verarbeitung nicht möglich.");
    maske->OnNeu();
    EXPECT_EQ(TheUntListe().Unterrichte().size(), vorher + 1);
}

TEST_F(UntFormBedienungTest, F1TakesTheTopicOfTheControlWithTheFocus)
{
    Oeffnen();
    maske->m_bWoche = true;  // the date field is shown
    form->UpdateFelder();
    struct Fall {
        const char* control;
        int thema;
    };
    for (const Fall& f : {Fall{"12113", 0x20000 + 12113}, Fall{"12161", 0x20000 + 12161}, Fall{"12436", 0x21388}}) {
        auto* edit = form->findChild<QLineEdit*>(f.control);
        ASSERT_NE(edit, nullptr);
        edit->setEnabled(true);
        edit->setFocus();
        TheDaten().m_nHilfeKontext = 0;
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(edit, &f1);
        EXPECT_EQ(TheDaten().m_nHilfeKontext, f.thema) << f.control;
    }
}

TEST_F(UntFormBedienungTest, TheNormalFormCycleFitsThePanesAndRestoresTheWindow)
{
    Oeffnen();
    const QSize anfang = rahmen->size();
    const QList<int> panes = teiler->sizes();
    ASSERT_EQ(form->GetNormalformSchritt(), 1);
    // Step 1: the grid pane shrinks to its three rows.
    form->Normalform(0);
    EXPECT_EQ(form->GetNormalformSchritt(), 2);
    EXPECT_LT(teiler->sizes().value(1), panes.value(1));
    EXPECT_LT(rahmen->height(), anfang.height());
    // Step 2 fits the form, step 3 the coupling lines, step 4 restores.
    form->Normalform(0);
    form->Normalform(0);
    EXPECT_EQ(form->GetNormalformSchritt(), 4);
    form->Normalform(0);
    EXPECT_EQ(form->GetNormalformSchritt(), 1);
    EXPECT_EQ(rahmen->size(), anfang);
    EXPECT_EQ(teiler->sizes(), panes);
    // Mode 4 (right Alt) fits the coupling lines at once.
    form->Normalform(4);
    EXPECT_EQ(form->GetNormalformSchritt(), 4);
}

TEST_F(UntFormBedienungTest, TheCycleNeverMakesTheWindowTallerThanTheArea)
{
    for (int i = 3; i < 40; ++i) NeuerUnt(i, {Zeile{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}}, 1);
    Oeffnen(500);
    rahmen->resize(900, 300);
    QApplication::processEvents();
    form->Normalform(2);  // fit the grid: it wants more than there is
    EXPECT_LE(rahmen->height(), bereich->viewport()->height() - 2);
    EXPECT_GT(teiler->sizes().value(1), 0);
}

TEST_F(UntFormBedienungTest, TheComparisonTakesTheFormsRoomAndGivesItBack)
{
    app = AnsichtenApp("untformvergleich");
    perioden = std::make_unique<CVglPeriodenSchule>(m_Schule);
    Oeffnen(900, false);
    sicht->m_fnDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    const QList<int> vorher = teiler->sizes();
    ASSERT_GT(vorher.value(0), 0);
    form->OnUnterrichtsvergleich();
    ASSERT_TRUE(maske->IsVergleich());
    EXPECT_TRUE(form->IstVergleich());
    EXPECT_EQ(teiler->sizes().value(0), 0);
    form->OnUnterrichtsvergleich();
    EXPECT_FALSE(maske->IsVergleich());
    EXPECT_FALSE(form->IstVergleich());
    EXPECT_EQ(teiler->sizes(), vorher);

    // A window closed during a comparison (or with the form hidden) stores
    // the form's own height, not the collapsed one.
    form->OnUnterrichtsvergleich();
    ASSERT_EQ(teiler->sizes().value(0), 0);
    // (The frame's own close handling, which stores the panes, runs after
    // the filters.)
    rahmen->close();
    EXPECT_EQ(teiler->sizes().value(0), vorher.value(0));
}

}  // namespace
