// The "Alle Stammdaten" view driven like the planner does: kind buttons,
// cells typed and check boxes clicked in the real grid, undo, and the
// model read back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include "base/happ.h"
#include "base/progmodus.h"
#include "base/ui/zeichenfenster.h"
#include "base/texttabelle.h"
#include "input/fenster_stammdat.h"
#include "document/hdoc.h"
#include "grid/ui/einstellungnamedlg.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/spaltenauswahldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "input/ui/stammdatgrid.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"

namespace {

class StammdatGridTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("stammdatgrid");
        m_pDoc = std::make_unique<CHDoc>();
        testenv::Meldungen().Clear();
        m_pSicht = std::make_unique<CStammdatGrid>(m_pDoc.get());
        m_pSicht->resize(900, 400);
        m_pSicht->show();
        m_pSicht->OnInitialUpdate();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_pSicht.reset();
        m_pDoc.reset();
        m_pApp.reset();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    CVSFlexGridEx& Gitter() { return m_pSicht->GetGrid(); }
    int Zeile(const CElement* element) { return m_pSicht->Kern().ZeileVon(element); }
    int Spalte(int katalog) { return m_pSicht->m_aSpalte[static_cast<std::size_t>(katalog)]; }
    // Types the text into the cell (or picks it from the cell's list) and
    // presses Enter. The new-entry row opens its editor by itself.
    void Tippe(int zeile, int katalog, const char* text)
    {
        CVSFlexGridEx& g = Gitter();
        g.ZelleWaehlen(zeile, Spalte(katalog));
        QApplication::processEvents();
        if (g.Editor() == nullptr) g.EditCell();
        QWidget* editor = g.Editor();
        ASSERT_NE(editor, nullptr);
        if (auto* liste = qobject_cast<QComboBox*>(editor)) {
            const int index = liste->findText(QString::fromUtf8(text), Qt::MatchStartsWith);
            ASSERT_GE(index, 0) << text;
            liste->setCurrentIndex(index);
        } else {
            auto* zeile = qobject_cast<QLineEdit*>(editor);
            ASSERT_NE(zeile, nullptr);
            zeile->setText(QString::fromUtf8(text));
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    }
    void Klicke(int zeile, int katalog)
    {
        gittermaus::Maus(Gitter(), QEvent::MouseButtonPress, zeile, Spalte(katalog));
        gittermaus::Maus(Gitter(), QEvent::MouseButtonRelease, zeile, Spalte(katalog));
        QApplication::processEvents();
    }

    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    std::unique_ptr<CStammdatGrid> m_pSicht;
};

TEST_F(StammdatGridTest, AClassIsEditedThroughItsCellsAndTheEditIsUndone)
{
    EXPECT_EQ(m_pSicht->GetArt(), 'K');
    const int zeile = Zeile(m_Schule.k1a);
    ASSERT_GT(zeile, 0);
    Tippe(zeile, 2, "Erste A");
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Erste A");
    EXPECT_TRUE(m_pDoc->IsModified());
    Klicke(zeile, 7);
    EXPECT_NE(m_Schule.k1a->m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_EQ(Gitter().GetTextMatrix(zeile, Spalte(44)), "X");
    ASSERT_EQ(m_pSicht->BefehlFrei(CStammdatGrid::kIdRueckgaengig), true);

    m_pSicht->BefehlAusfuehren(CStammdatGrid::kIdRueckgaengig);
    EXPECT_EQ(m_Schule.k1a->m_nFlags1 & CElement::kFixiert, 0);
    m_pSicht->BefehlAusfuehren(CStammdatGrid::kIdRueckgaengig);
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Klasse 1a");
    EXPECT_EQ(Gitter().GetTextMatrix(zeile, Spalte(2)), "Klasse 1a");
    EXPECT_EQ(m_pSicht->BefehlFrei(CStammdatGrid::kIdRueckgaengig), false);
}

TEST_F(StammdatGridTest, ATeacherIsCreatedInTheNewRowAndEdited)
{
    m_pSicht->Knopf('L')->click();
    QApplication::processEvents();
    ASSERT_EQ(m_pSicht->GetArt(), 'L');
    EXPECT_NE(m_pSicht->GetTitle().find("Lehrer"), std::string::npos);
    Tippe(Gitter().GetRows() - 1, 1, "Neu");
    auto* neu = static_cast<CLe*>(TheDaten().FindElement("Neu", "L", 0));
    ASSERT_NE(neu, nullptr);
    Tippe(Zeile(neu), 13, "Nora");
    Tippe(Zeile(m_Schule.maier), 3, "R101");
    EXPECT_EQ(m_Schule.maier->m_pRaum, m_Schule.r101);
    EXPECT_EQ(neu->m_strVorname, "Nora");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(StammdatGridTest, SubjectsRoomsAndStudentsStoreTheirCells)
{
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    struct Fall {
        char art;
        CElement* element;
        int spalte;
        const char* text;
    };
    for (const Fall& fall : {Fall{'F', m_Schule.de, 4, "Deutsch"}, Fall{'R', m_Schule.r102, 4, "Keller"},
                             Fall{'T', anna, 4, "4711"}}) {
        SCOPED_TRACE(fall.art);
        m_pSicht->ArtWaehlen(fall.art);
        QApplication::processEvents();
        Tippe(Zeile(fall.element), fall.spalte, fall.text);
        EXPECT_EQ(Gitter().GetTextMatrix(Zeile(fall.element), Spalte(fall.spalte)), fall.text);
    }
    EXPECT_EQ(m_Schule.de->m_strText, "Deutsch");
    EXPECT_EQ(m_Schule.r102->m_strText, "Keller");
    EXPECT_EQ(anna->m_strIdNummer, "4711");
    // A room is not its own alternative room.
    m_pSicht->ArtWaehlen('R');
    Tippe(Zeile(m_Schule.r102), 3, "R102");
    EXPECT_NE(m_Schule.r102->m_pRaum, m_Schule.r102);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("eigener Ausweichraum"), std::string::npos);
}

TEST_F(StammdatGridTest, LightModeHidesTheStudentButton)
{
    EXPECT_FALSE(m_pSicht->Knopf('T')->isHidden());
    CProgModus::SetLightModus(true);
    CStammdatGrid light(m_pDoc.get());
    light.OnInitialUpdate();
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(light.Knopf('T')->isHidden());
    EXPECT_FALSE(light.Knopf('K')->isHidden());
}

TEST_F(StammdatGridTest, AHeadingCellShowsTheColumnsDescriptionAsItsTip)
{
    // Column 7 is headed by line 2 of its text; the tip is line 1.
    const int spalte = Spalte(7);
    const std::string tipp = LinguaText(-m_pSicht->m_aKopf[7] / 100, 1);
    ASSERT_FALSE(tipp.empty());
    EXPECT_NE(tipp, Gitter().GetTextMatrix(0, spalte));
    QTableView& kopf = Gitter().SichtFuer(0);
    const QPoint mitte = kopf.visualRect(kopf.model()->index(0, spalte)).center();
    QHelpEvent hilfe(QEvent::ToolTip, mitte, kopf.viewport()->mapToGlobal(mitte));
    QApplication::sendEvent(kopf.viewport(), &hilfe);
    EXPECT_EQ(QToolTip::text().toStdString(), tipp);
    QToolTip::hideText();
    // Data cells and the marker column have none; the setting switches them off.
    EXPECT_EQ(m_pSicht->KopfTipp(Spalte(0)), "");
    TheDaten().m_nToolTips = 0;
    EXPECT_EQ(m_pSicht->KopfTipp(spalte), "");
    TheDaten().m_nToolTips = 1;
}

TEST_F(StammdatGridTest, SavingUnderANameAddsTheSettingToTheBoxAndTheSameNameOverwritesIt)
{
    // The box lists the settings stored for the kind, the current one shown.
    QComboBox box;
    m_pSicht->SetEinstellungsCombo(&box);
    const int vorher = box.count();
    ASSERT_GE(vorher, 1);
    EXPECT_EQ(box.currentText().toStdString(), m_pSicht->Speicher().m_strAktName);
    std::string name = "Meine";
    m_pSicht->m_fnDialog = [&name](QDialog& dialog) {
        auto& frage = dynamic_cast<CEinstellungNameDlg&>(dialog);
        frage.Auswahl()->setEditText(QString::fromStdString(name));
        frage.accept();
        return frage.result();
    };
    ASSERT_EQ(m_pSicht->BefehlFrei(CStammdatGrid::kIdSpeichernUnter), true);
    m_pSicht->BefehlAusfuehren(CStammdatGrid::kIdSpeichernUnter);
    ASSERT_EQ(box.count(), vorher + 1);
    EXPECT_EQ(box.currentText().toStdString(), "Meine");
    EXPECT_EQ(m_pSicht->Speicher().m_strAktName, "Meine");
    // The button itself asks the same; a name told apart only by case is
    // the same setting (the keys ignore case), overwritten after the question.
    testenv::Meldungen().antwort = IDYES;
    name = "meine";
    m_pSicht->BefehlAusfuehren(CStammdatGrid::kIdEinstellungen);
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(box.count(), vorher + 1);
    EXPECT_EQ(box.currentText().toStdString(), "Meine");
    // The settings of the kind survive a switch of kinds with the new name.
    m_pSicht->ArtWaehlen('L');
    m_pSicht->ArtWaehlen('K');
    EXPECT_NE(box.findText("Meine"), -1);
    // The drop-down menu offers the settings dialog and the save as well.
    const QList<QAction*> eintraege = m_pSicht->EinstellungsMenue().actions();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege.at(1)->text().toStdString(), LinguaText(8035, 3));
}

TEST_F(StammdatGridTest, PrintingOffersTheWindowsPrintFontAndPageLayout)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        if (auto* dialog = qobject_cast<CGridDruckDlg*>(QApplication::activeModalWidget())) {
            gesehen = true;
            EXPECT_EQ(dialog->m_pSchrift, &TheStammdatFenster().DruckSchrift());
            EXPECT_EQ(dialog->m_pSeite, &TheStammdatFenster().m_Layout);
            dialog->reject();
        }
    });
    m_pSicht->FilePrintPreview();
    EXPECT_TRUE(gesehen);
}

TEST_F(StammdatGridTest, TheSpecialFunctionsFollowTheKindAndTheButtonAdjustsTheColumns)
{
    // Classes and teachers have the three home-room functions before
    // "Anpassen"; the other kinds only "Anpassen".
    QMenu& menue = m_pSicht->SonderMenue();
    emit menue.aboutToShow();
    ASSERT_EQ(menue.actions().size(), 4);
    EXPECT_EQ(menue.actions().front()->text().toStdString(), LinguaText(61490, 1));
    m_pSicht->ArtWaehlen('R');
    emit menue.aboutToShow();
    ASSERT_EQ(menue.actions().size(), 1);
    EXPECT_EQ(menue.actions().front()->text().toStdString(), LinguaText(41112, 1));
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        if (auto* dialog = qobject_cast<CSpaltenAuswahlDlg*>(QApplication::activeModalWidget())) {
            gesehen = true;
            dialog->reject();
        }
    });
    EXPECT_TRUE(m_pSicht->BefehlAusfuehren(CStammdatGrid::kIdSonderfunktionen));
    EXPECT_TRUE(gesehen);
}

}  // namespace
