// The set-up wizard's lesson and core-time pages offscreen: a lesson made
// from dropped and double-clicked elements with its weekly periods, shown
// in the overview, changed from there and deleted; core times set for the
// selected and all classes and cleared with Delete.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "base/ziehinfo.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "settings/assistent_zeilen.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistent_kernseite.h"
#include "settings/ui/assistent_untseiten.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"

namespace {

class AssistUnterrichtFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        TheAssistUnterrichte().Leeren();
        TheDaten().m_nAssistentEnde = 0;
        m_pDialog = std::make_unique<CAssistent>(nullptr);
        m_pDialog->show();
    }
    void TearDown() override
    {
        m_pDialog.reset();
        EndDrag();
        TheAssistUnterrichte().Leeren();
        TheDaten().m_nAssistentEnde = 1;
        testenv::Meldungen().antwort = IDOK;
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    CAssistUntPage& UntSeite(EAssistSeite seite) const { return static_cast<CAssistUntPage&>(*m_pDialog->Seite(seite)); }
    CAssistAnzeigePage& Uebersicht() const
    {
        return static_cast<CAssistAnzeigePage&>(*m_pDialog->Seite(EAssistSeite::Uebersicht));
    }
    void Weiter() const { QTest::mouseClick(m_pDialog->Taste(18286), Qt::LeftButton); }
    // The program's drag of the elements entering the lines and dropped on
    // row `zeile` (-1: below the lines).
    static void Ablegen(CAssistUntPage& seite, char art, const std::vector<CElement*>& elemente, int zeile)
    {
        CDragInfo* zug = StartDrag(art, nullptr);
        for (CElement* element : elemente) zug->AddObject(element, element->m_strName);
        QTableView& tabelle = seite.m_pZeilenGrid->SichtFuer(1);
        const QPoint punkt = zeile < 0 ? QPoint(5, tabelle.viewport()->height() - 5)
                                       : tabelle.visualRect(tabelle.model()->index(zeile, 0)).center();
        QMimeData daten;
        daten.setText(QStringLiteral("x"));
        QDragEnterEvent eintritt(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle.viewport(), &eintritt);
        EXPECT_TRUE(eintritt.isAccepted());
        QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle.viewport(), &ablage);
        EndDrag();
    }
    // The row of the upper grid that shows the element.
    static int Zeile(const CAssistUntPage& seite, const CElement* element)
    {
        for (int zeile = 1; zeile < seite.m_pElemente->GetRows(); ++zeile) {
            if (seite.m_pElemente->GetRowDataPtr(zeile) == element) return zeile;
        }
        return -1;
    }
    static std::string Zeilentext(const CVSFlexGridEx& g, int zeile)
    {
        std::string text;
        for (int spalte = 0; spalte < g.GetCols(); ++spalte) text += g.GetTextMatrix(zeile, spalte) + "|";
        return text;
    }
    static void Entf(CVSFlexGridEx& g)
    {
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&g.SichtFuer(1), &los);
    }

    std::unique_ptr<CAssistent> m_pDialog;
};

TEST_F(AssistUnterrichtFensterTest, ALessonIsMadeShownChangedAndDeleted)
{
    // Another lesson: the only lesson of a school cannot be deleted.
    CUnt::InsertNew(std::make_unique<CUnt>(), -1, m_Schule.schmidt, m_Schule.sp, m_Schule.k2a);
    auto* start = static_cast<CAssistStartPage*>(m_pDialog->Seite(EAssistSeite::Start));
    start->m_apAufgaben[static_cast<std::size_t>(EAssistAufgabe::Unterricht)]->click();
    Weiter();
    ASSERT_EQ(m_pDialog->Tabs()->currentWidget(), &UntSeite(EAssistSeite::UntFaecher));

    // Subjects: two dropped below the lines, teacher "?" made for them.
    CAssistUntPage& faecher = UntSeite(EAssistSeite::UntFaecher);
    EXPECT_EQ(faecher.m_pElemente->GetTextMatrix(0, 0), "Kurzname");
    Ablegen(faecher, 'F', {m_Schule.de, m_Schule.ma}, -1);
    ASSERT_EQ(faecher.m_pZeilenGrid->GetRows(), 3);
    EXPECT_EQ(Zeilentext(*faecher.m_pZeilenGrid, 0), "Fach|Klasse(n)|Lehrer|");
    EXPECT_EQ(Zeilentext(*faecher.m_pZeilenGrid, 2), "MA||?|");

    // Classes: a double click fills the current line, a drop another one.
    Weiter();
    CAssistUntPage& klassen = UntSeite(EAssistSeite::UntKlassen);
    ASSERT_EQ(klassen.m_pZeilenGrid->GetRows(), 3);
    gittermaus::Maus(*klassen.m_pZeilenGrid, QEvent::MouseButtonPress, 1, 0);
    gittermaus::Maus(*klassen.m_pZeilenGrid, QEvent::MouseButtonRelease, 1, 0);
    gittermaus::DoppelKlick(*klassen.m_pElemente, Zeile(klassen, m_Schule.k1a), 0);
    Ablegen(klassen, 'K', {m_Schule.k1b, m_Schule.k2a}, 2);
    EXPECT_EQ(Zeilentext(*klassen.m_pZeilenGrid, 1), "DE|1a|?|");
    EXPECT_EQ(Zeilentext(*klassen.m_pZeilenGrid, 2), "MA|1b,2a|?|");

    // Teachers, then Next asks the weekly periods: 0 is refused, 3 and one
    // step up are taken.
    Weiter();
    CAssistUntPage& lehrer = UntSeite(EAssistSeite::UntLehrer);
    Ablegen(lehrer, 'L', {m_Schule.hugo}, 1);
    Ablegen(lehrer, 'L', {m_Schule.maier}, 2);
    bool gefragt = false;
    QTimer::singleShot(0, [&gefragt] {
        auto* dialog = dynamic_cast<CDlgUntWochenstunden*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        gefragt = true;
        dialog->m_pEdit->setText(QStringLiteral("0"));
        dialog->accept();
        dialog->m_pEdit->setText(QStringLiteral("3"));
        QTest::mouseClick(dialog->m_pHoch, Qt::LeftButton);
        dialog->accept();
    });
    Weiter();
    EXPECT_TRUE(gefragt);
    ASSERT_EQ(m_pDialog->Tabs()->currentWidget(), &Uebersicht());
    EXPECT_TRUE(m_pDialog->Zeilen().empty());
    CUnt* unt = TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_nStunden, 4);

    CVSFlexGridEx& g = *Uebersicht().m_pGrid;
    const std::string nr = std::to_string(unt->m_nNummer);
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(Zeilentext(g, 0), "U-Nr|Wst|Lehrer|Fach|Klasse(n)|");
    EXPECT_EQ(Zeilentext(g, 1), "\u229F " + nr + "|4|Hugo|DE|1a|");
    EXPECT_EQ(Zeilentext(g, 2), "||Maier|MA|1b,2a|");
    EXPECT_TRUE(g.GetProp134(1));
    EXPECT_FALSE(g.GetProp134(2));
    // The outline symbol hides and shows the further lines.
    g.SetMausZelle(1, 0);
    emit g.klick();
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_EQ(g.GetTextMatrix(1, 0), "\u229E " + nr);
    emit g.klick();
    EXPECT_FALSE(g.GetRowHidden(2));

    // A row chosen, Back loads its lesson into the lines of the teacher page.
    EXPECT_EQ(Uebersicht().GetSelLesson(), nullptr);
    gittermaus::Maus(g, QEvent::MouseButtonPress, 2, 3);
    gittermaus::Maus(g, QEvent::MouseButtonRelease, 2, 3);
    EXPECT_EQ(Uebersicht().GetSelLesson(), unt);
    QTest::mouseClick(m_pDialog->Taste(18285), Qt::LeftButton);
    ASSERT_EQ(m_pDialog->Tabs()->currentWidget(), &lehrer);
    EXPECT_EQ(Zeilentext(*lehrer.m_pZeilenGrid, 1), "DE|1a|Hugo|");
    EXPECT_EQ(lehrer.GetEditLesson(), unt);
    // Next asks 61592; No drops the lines and leaves the lesson as it is.
    testenv::Meldungen().antwort = IDNO;
    Weiter();
    EXPECT_EQ(lehrer.GetEditLesson(), nullptr);
    EXPECT_TRUE(m_pDialog->Zeilen().empty());
    EXPECT_EQ(Zeilentext(g, 2), "||Maier|MA|1b,2a|");

    // A double click loads the lesson and opens the subject page.
    gittermaus::DoppelKlick(g, 1, 0);
    ASSERT_EQ(m_pDialog->Tabs()->currentWidget(), &UntSeite(EAssistSeite::UntFaecher));
    EXPECT_EQ(Zeilentext(*faecher.m_pZeilenGrid, 2), "MA|1b,2a|Maier|");
    Weiter();
    Weiter();
    gittermaus::Maus(*lehrer.m_pZeilenGrid, QEvent::MouseButtonPress, 2, 0);
    gittermaus::Maus(*lehrer.m_pZeilenGrid, QEvent::MouseButtonRelease, 2, 0);
    gittermaus::DoppelKlick(*lehrer.m_pElemente, Zeile(lehrer, m_Schule.schmidt), 0);
    testenv::Meldungen().antwort = IDYES;
    Weiter();
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Soll der Unterricht " + nr + " ge\u00E4ndert werden?"),
              std::string::npos);
    EXPECT_EQ(unt->m_nStunden, 4);
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(Zeilentext(g, 2), "||Schmidt|MA|1b,2a|");

    // Delete on the child row deletes its lesson.
    gittermaus::Maus(g, QEvent::MouseButtonPress, 2, 2);
    gittermaus::Maus(g, QEvent::MouseButtonRelease, 2, 2);
    Entf(g);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Unterricht l\u00F6schen ?\n" + nr);
    EXPECT_TRUE(unt->IsGeloescht());
    EXPECT_EQ(g.GetRows(), 1);
}

TEST_F(AssistUnterrichtFensterTest, CoreTimesAreSetForTheSelectedAndAllClassesAndDeleted)
{
    m_pDialog->Tabs()->setCurrentWidget(m_pDialog->Seite(EAssistSeite::Kernzeiten));
    auto& seite = static_cast<CAssistKernzeitenPage&>(*m_pDialog->Seite(EAssistSeite::Kernzeiten));
    CVSFlexGridEx& g = *seite.m_pGrid;
    ASSERT_EQ(seite.m_pVon->count(), 6);
    EXPECT_EQ(seite.m_pVon->currentIndex(), -1);
    EXPECT_EQ(Zeilentext(g, 0), "Kurzname|Kernzeit|Langname|");
    ASSERT_EQ(g.GetRows(), 4);

    QTest::mouseClick(seite.m_pAlle, Qt::LeftButton);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text.rfind("Bevor Sie Zeitw\u00FCnsche eintragen", 0), 0U);
    seite.m_pVon->setCurrentIndex(0);
    seite.m_pBis->setCurrentIndex(3);
    QTest::mouseClick(seite.m_pAusgewaehlte, Qt::LeftButton);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text.rfind("Bevor Sie Zeitw\u00FCnsche f\u00FCr bestimmte", 0), 0U);

    testenv::Meldungen().antwort = IDYES;
    g.SetIsSelected(2, true);
    QTest::mouseClick(seite.m_pAusgewaehlte, Qt::LeftButton);
    EXPECT_EQ(g.GetTextMatrix(1, 1), "");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "1 - 4");

    seite.m_pVon->setCurrentIndex(2);
    seite.m_pBis->setCurrentIndex(5);
    QTest::mouseClick(seite.m_pAlle, Qt::LeftButton);
    for (int zeile = 1; zeile < g.GetRows(); ++zeile) EXPECT_EQ(g.GetTextMatrix(zeile, 1), "3 - 6") << zeile;
    EXPECT_EQ(m_Schule.k1b->m_Zeitwunsch.Get(1), 0);

    gittermaus::Maus(g, QEvent::MouseButtonPress, 3, 0);
    gittermaus::Maus(g, QEvent::MouseButtonRelease, 3, 0);
    Entf(g);
    EXPECT_EQ(g.GetTextMatrix(3, 1), "");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "3 - 6");
}

}  // namespace
