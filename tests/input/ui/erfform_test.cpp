// The element form above a master-data grid, driven like a user: a class and
// a teacher edited through the form and the sheet's pages, read back from
// the model; refused stores leave the element and the boxes as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

#include "erfformtest.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/erfform.h"
#include "input/ui/erfpropsheet.h"
#include "model/bundesland.h"
#include "model/minuteneinstellungen.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "input/ui/proplbef.h"
#include "views/ui/elementedit.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"

namespace {

TEST_F(ErfFormTest, AClassIsEditedThroughTheFormAndItsPages)
{
    DatenbankRecorder datenbank;
    Oeffnen('K');
    CKla& kla = *m_Schule.k1b;
    Zeige(&kla);
    ASSERT_EQ(maske->m_pAktElement, &kla);
    EXPECT_EQ(Control<CElementEdit>(12001)->text(), "1b");
    ASSERT_NE(form->GetSheet(), nullptr);
    ASSERT_EQ(form->GetSheet()->count(), 2);
    EXPECT_EQ(form->GetSheet()->tabText(0), "Klasse");
    EXPECT_EQ(form->GetSheet()->tabText(1), "Stundenplan");
    Tippe(12018, "Klasse Eins B");
    Tippe(12040, "12");
    Tippe(12101, "13");
    Tippe(12490, "Maier");
    Tippe(12031, "1,2");
    EXPECT_EQ(kla.m_strLangname, "Klasse Eins B");
    EXPECT_EQ(kla.m_nMaennlich, 12);
    EXPECT_EQ(kla.m_nWeiblich, 13);
    EXPECT_EQ(kla.m_strKlassenlehrer, "Maier");
    Klicke(12011);
    Klicke(12864);
    EXPECT_NE(kla.m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_NE(kla.m_nKlaFlagsA & CKla::kHohlstunden, 0);
    EXPECT_TRUE(Haken(12864));
    // The grid row shows each store (the database session finds the
    // changed row by its comparison).
    const int zeile = maske->FindZeile(&kla);
    EXPECT_EQ(sicht->Gitter().GetTextMatrix(zeile, sicht->Gitter().GetColIndex("12018")), "Klasse Eins B");
    // Another element from the grid: the form and the pages follow.
    Zeige(m_Schule.k1a);
    EXPECT_EQ(Control<CElementEdit>(12001)->text(), "1a");
    EXPECT_FALSE(Haken(12864));
    EXPECT_EQ(Control<CFeldEdit>(12040)->text(), "");
    // The spin steps to the next row.
    Control<CElementSpin>(12142)->Schritt(1);
    QApplication::processEvents();
    EXPECT_EQ(maske->m_pAktElement, &kla);
    EXPECT_EQ(Control<CFeldEdit>(12040)->text(), "12");
    EXPECT_EQ(sicht->Gitter().GetRow(), zeile);
    // Refused by the database: the box and the element stay unchanged.
    datenbank.darf = 0;
    Klicke(12864);
    EXPECT_NE(kla.m_nKlaFlagsA & CKla::kHohlstunden, 0);
    EXPECT_TRUE(Haken(12864));
    Tippe(12040, "3");
    EXPECT_EQ(kla.m_nMaennlich, 12);
    EXPECT_EQ(Control<CFeldEdit>(12040)->text(), "12");
}

TEST_F(ErfFormTest, ATeacherIsEditedThroughThePersonalAndTimetablePages)
{
    Oeffnen('L');
    CLe& le = *m_Schule.maier;
    Zeige(&le);
    ASSERT_NE(form->GetSheet(), nullptr);
    EXPECT_EQ(form->GetSheet()->tabText(0), "Lehrer");
    Tippe(12041, "Anna");
    Tippe(12987, "anna@schule.de");
    EXPECT_EQ(le.m_strVorname, "Anna");
    EXPECT_EQ(le.m_strEmail, "anna@schule.de");
    // Male and female exclude each other; the page shows both as stored.
    Klicke(12548);
    EXPECT_NE(le.m_nLeFlagsA & CLe::kWeiblich, 0);
    Klicke(12496);
    EXPECT_NE(le.m_nLeFlagsA & CLe::kMaennlich, 0);
    EXPECT_EQ(le.m_nLeFlagsA & CLe::kWeiblich, 0);
    EXPECT_FALSE(Haken(12548));
    Klicke(12866);
    Klicke(12870);
    EXPECT_NE(le.m_nLeFlagsA & CLe::kFlagA, 0);
    EXPECT_NE(le.m_nGrenzFlags & CKlaLe::kMittagHohl, 0);
    // Entry and exit dates only for Austria and Baden-Wuerttemberg.
    EXPECT_EQ(Control<CFeldEdit>(12585), nullptr);
    // Ignore asks its question at every click, not only at the first.
    testenv::Meldungen().antwort = IDYES;
    Klicke(12010);
    Klicke(12010);
    Klicke(12010);
    EXPECT_EQ(std::count_if(testenv::Meldungen().boxes.begin(), testenv::Meldungen().boxes.end(),
                            [](const MeldungBox& box) { return box.text.starts_with("ACHTUNG"); }),
              2);
    EXPECT_NE(le.m_nFlags1 & CElement::kIgnoriert, 0);
}

// The print pre-dialog of a teacher shown in the form starts with the list
// kind of the sheet's active page; a page without one leaves "Datenfelder".
TEST_F(ErfFormTest, ThePrintDialogStartsWithTheListKindOfTheActivePage)
{
    Oeffnen('L');
    Zeige(m_Schule.maier);
    CErfPropSheet& sheet = *form->GetSheet();
    const auto listArt = [this] {
        CMaskDruckDlg dlg(false);
        dlg.m_pMaske = maske->GetMask0();
        dlg.show();
        return dlg.ListArt();
    };
    EXPECT_EQ(listArt(), maskdruckart::kDatenfelder);
    auto* lbef = fenster->findChild<CPropLbef*>();
    ASSERT_NE(lbef, nullptr);
    sheet.setCurrentWidget(lbef);
    QApplication::processEvents();
    EXPECT_EQ(listArt(), maskdruckart::kLehrbefaehigung);
    sheet.setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(listArt(), maskdruckart::kDatenfelder);
    // Without the form the mask has no active page.
    sheet.setCurrentWidget(lbef);
    delete form;
    form = nullptr;
    EXPECT_EQ(maske->m_nFormListArt, 0);
}

TEST_F(ErfFormTest, MinuteModeKeepsOnlyTheHomeRoomAndLeavesTheImportanceFlags)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    m_Schule.hugo->m_nLeFlagsA |= CLe::kFlagB;
    Oeffnen('L');
    Zeige(m_Schule.hugo);
    EXPECT_NE(Control<CFeldEdit>(12098), nullptr);
    EXPECT_EQ(Control<CFeldEdit>(12091), nullptr);
    EXPECT_EQ(Control<QCheckBox>(12867), nullptr);
    form->Speichern();
    EXPECT_NE(m_Schule.hugo->m_nLeFlagsA & CLe::kFlagB, 0);
}

TEST_F(ErfFormTest, RegionalChoicesOfPostsGradesAndDates)
{
    // Ireland: the post list stores the code; a lower-case code is found
    // on load.
    TheDaten().SetLandCode("IE");
    m_Schule.maier->m_strTitel = "vp";
    Oeffnen('L');
    Zeige(m_Schule.maier);
    auto* posten = Control<QComboBox>(12914);
    ASSERT_NE(posten, nullptr);
    EXPECT_EQ(posten->currentText(), "Vice Principal");
    EXPECT_EQ(Control<QLabel>(12046)->text(), "PPS number");
    posten->setCurrentIndex(posten->findText("Grade B"));
    emit posten->activated(posten->currentIndex());
    EXPECT_EQ(m_Schule.maier->m_strTitel, "GB");
    fenster.reset();
    TheAnsichtenVerw().DeleteAll();
    // Brandenburg: the grade from the descriptions with attribute 1.
    TheDaten().SetLandCode("DE");
    SetBundeslandKz("BRAN");
    CElement* fuenf = fixture::NeuesElement('=', "05", "Stufe 5");
    SetElementMerkmale(fuenf, "1");
    CElement* sechs = fixture::NeuesElement('=', "06", "Stufe 6");
    SetElementMerkmale(sechs, "1");
    m_Schule.k1a->m_nJahrgang = 5;
    m_Schule.k1a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    Oeffnen('K');
    Zeige(m_Schule.k1a);
    auto* stufen = Control<QComboBox>(13101);
    ASSERT_NE(stufen, nullptr);
    ASSERT_NE(maske->GetMask0()->WertFeld(12036), nullptr);
    EXPECT_EQ(maske->GetMask0()->WertFeld(12036)->m_strNeu, "5");
    EXPECT_EQ(stufen->count(), 2);
    EXPECT_EQ(stufen->currentText(), "05 | Stufe 5");
    stufen->setCurrentIndex(1);
    emit stufen->activated(1);
    EXPECT_EQ(m_Schule.k1a->m_nJahrgang, 6);
}

TEST_F(ErfFormTest, TheHideButtonCollapsesThePaneAndRestoresIt)
{
    Oeffnen('K');
    // The form offers the grid's context menu.
    bool menue = false;
    sicht->m_fnMenue = [&menue](QMenu&, const QPoint&) {
        menue = true;
        return 0;
    };
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), form->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form, &klick);
    EXPECT_TRUE(menue);
    const int hoehe = fenster->sizes().front();
    form->OnHideForm();
    QApplication::processEvents();
    EXPECT_LT(fenster->sizes().front(), hoehe);
    EXPECT_FALSE(form->GetSheet()->isVisible());
    EXPECT_TRUE(Control<CElementEdit>(12001)->isVisible());
    form->OnHideForm();
    QApplication::processEvents();
    EXPECT_EQ(fenster->sizes().front(), hoehe);
    EXPECT_TRUE(form->GetSheet()->isVisible());
}

}  // namespace
