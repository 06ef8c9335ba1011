// Typing as a planner types: dates typed whole into the date boxes of the
// periods dialog and of the absences window are taken.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "app/ui/spezialrahmen.h"
#include "base/datum.h"
#include "calendar/ui/periodendlg.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/rundgang.h"
#include "support/testenv.h"
#include "views/maske_zeitraum.h"
#include "views/ui/grid.h"
#include "views/ui/vtrwahl.h"

namespace eingabe_rundgang {

constexpr int kBeginn = 30095;  // Vertretungsplanung › Beginn

CDatum Datum(std::string_view text)
{
    CDatum datum;
    datum.ParseInput(text, 1);
    return datum;
}

// Types the text into the date box as a planner does: the box chosen, its
// text marked, the date typed, then the key.
void DatumTippen(QDateEdit& feld, const QString& text, Qt::Key taste)
{
    feld.setFocus();
    QApplication::processEvents();
    feld.selectAll();
    QTest::keyClicks(&feld, text);
    QTest::keyClick(&feld, taste);
    QApplication::processEvents();
}

// In the periods dialog: the second term chosen, "03.02.2025" typed into
// its "Von" and Tab pressed; then OK.
void ZweitesHalbjahrTippen(QWidget& dialog, int /*nummer*/)
{
    auto* perioden = dynamic_cast<CPeriodenDlg*>(&dialog);
    if (perioden == nullptr) {
        if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->reject();
        return;
    }
    perioden->Grid().ZelleWaehlen(2, 0);
    QApplication::processEvents();
    DatumTippen(*perioden->Von(), QStringLiteral("03.02.2025"), Qt::Key_Tab);
    perioden->accept();
}

TEST_F(Rundgang, ADateTypedIntoThePeriodsDialogIsTaken)
{
    ASSERT_GE(ThePeriodenVerw().m_apPerioden.size(), 2U);
    SRundgangSchritt lauf = Schritt("perioden");
    lauf.antwort = ZweitesHalbjahrTippen;
    ASSERT_EQ(RundgangGehen(Frame(), lauf, [](QWidget&, const std::string&) {}), "");
    const CPeriode* zweite = ThePeriodenVerw().GetPeriode(1);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->m_Von.GetTag(), Datum("3.2.2025").GetTag()) << "the second term begins " << zweite->m_Von.GetTag();
}

// The absences window's "Von" and "Bis" take the typed days: the window
// lists that span.
TEST_F(Rundgang, DatesTypedIntoTheAbsencesWindowAreItsSpan)
{
    ASSERT_EQ(TagWaehlen(Frame(), "18.11.2024"), "");
    ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
    QApplication::processEvents();
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    ASSERT_NE(absenzen, nullptr);
    auto* wahl = absenzen->findChild<CVtrWahl*>();
    auto* grid = absenzen->findChild<CGrid*>();
    ASSERT_NE(wahl, nullptr);
    ASSERT_NE(grid, nullptr);
    wahl->Modus().setCurrentIndex(CMaskeZeitraum::kVonBis);
    QApplication::processEvents();
    DatumTippen(wahl->Von(), QStringLiteral("19.11.2024"), Qt::Key_Tab);
    DatumTippen(wahl->Bis(), QStringLiteral("22.11.2024"), Qt::Key_Return);
    const auto* maske = dynamic_cast<const CMaskeZeitraum*>(grid->GetMaske());
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(maske->m_Von.GetTag(), Datum("19.11.2024").GetTag());
    EXPECT_EQ(maske->m_Bis.GetTag(), Datum("22.11.2024").GetTag());
}

// In the periods dialog: a long name with a NUL character pasted with
// Ctrl+V into the first term's long name is refused there; then Cancel.
void NullzeichenEinfuegen(QWidget& dialog, int /*nummer*/)
{
    auto* perioden = dynamic_cast<CPeriodenDlg*>(&dialog);
    if (perioden != nullptr) {
        QLineEdit& feld = *perioden->Langname();
        const QString vorher = feld.text();
        QApplication::clipboard()->setText(QStringLiteral("Herbst") + QChar(0) + QStringLiteral("semester"));
        feld.setFocus();
        feld.selectAll();
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(feld.text(), vorher);
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->reject();
}

// A dialog's line edit refuses a pasted NUL character with a message.
TEST_F(Rundgang, ANulCharacterPastedIntoADialogsLineEditIsRefusedWithAMessage)
{
    SRundgangSchritt lauf = Schritt("perioden");
    lauf.antwort = NullzeichenEinfuegen;
    ASSERT_EQ(RundgangGehen(Frame(), lauf, [](QWidget&, const std::string&) {}), "");
    int meldungen = 0;
    for (const auto& box : testenv::Meldungen().boxes) {
        if (box.text.find("Nullzeichen") != std::string::npos) ++meldungen;
    }
    EXPECT_EQ(meldungen, 1);
}

}  // namespace eingabe_rundgang
