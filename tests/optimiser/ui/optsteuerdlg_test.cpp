// The control dialog before a run: what it shows, the enabling of the swap
// switches, OK writing the clamped values, the refused single-plan series
// (message 10160, the dialog stays open), and a small school run through
// the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/meldung.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "optimiser/kleinlauf.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "support/testenv.h"

namespace {

// Database mode with a user right that can be refused; records the
// actions begun and ended and the rights released.
class SteuerDlgDatenbank final : public CUntDbDienst {
public:
    SteuerDlgDatenbank() { SetUntDbDienst(this); }
    ~SteuerDlgDatenbank() override { SetUntDbDienst(nullptr); }
    SteuerDlgDatenbank(const SteuerDlgDatenbank&) = delete;
    SteuerDlgDatenbank& operator=(const SteuerDlgDatenbank&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 1; }
    int BeginAktion(int aktion, int /*a*/, int /*b*/) override
    {
        protokoll.push_back("+" + std::to_string(aktion));
        return 1;
    }
    void EndAktion(int aktion, int /*a*/, int b) override
    {
        protokoll.push_back("-" + std::to_string(aktion) + "/" + std::to_string(b));
    }
    void ResetRecht() override { protokoll.emplace_back("frei"); }
    int HatRecht(int recht, int /*unter*/, int /*modus*/) override { return recht == 234 ? darf : 1; }

    std::vector<std::string> protokoll;
    int darf = 1;
};

class OptSteuerDlgTest : public KleinLaufTest {
protected:
    void TearDown() override
    {
        SetOptSteuerDialog({});
        KleinLaufTest::TearDown();
    }
    // The first lesson's first line gets the placeholder teacher "?": it is
    // open for the assignment, and its entered teacher is remembered.
    static CLe* ZeileOeffnen()
    {
        CUnt* unt = nullptr;
        CUntIter iter(TheUntListe(), 0);
        while ((unt = iter.Next()) != nullptr && (unt->m_apLe.empty() || unt->m_aKoppZeilen.empty())) {
        }
        if (unt == nullptr) return nullptr;
        CLe* eingetragen = unt->m_apLe.front();
        auto* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
        unt->ReplaceLeInZeile(0, eingetragen, platzhalter);
        return eingetragen;
    }
    static void Ok(COptSteuerDlg& dialog)
    {
        auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        QTest::mouseClick(knoepfe->buttons().constFirst(), Qt::LeftButton);
    }
};

TEST_F(OptSteuerDlgTest, ShowsTheSettingsAndOkWritesThemClamped)
{
    TheOptEinstellungen().m_cStrategie = 'b';
    TheOptEinstellungen().m_nPlaeneJeSerie = 4;
    TheOptEinstellungen().m_nProzentKlassenstunden = 0;
    COptSteuerDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Steuerdaten zur Optimierung"));
    EXPECT_EQ(dialog.Strategie()->count(), 4);
    EXPECT_EQ(dialog.Strategie()->currentIndex(), 1);
    EXPECT_EQ(dialog.Plaene()->text(), QStringLiteral("4"));
    EXPECT_TRUE(dialog.Prozent()->text().isEmpty());
    EXPECT_EQ(dialog.Plaene()->maxLength(), 2);
    EXPECT_EQ(dialog.Schritte()->maxLength(), 1);
    // Nothing open for the teacher assignment, no branch office.
    EXPECT_FALSE(dialog.ZuordnungsGruppe()->isEnabled());
    EXPECT_FALSE(dialog.AussenHalbtag()->isEnabled());

    dialog.Strategie()->setCurrentIndex(2);
    dialog.Plaene()->setText(QStringLiteral("25"));
    dialog.Schritte()->setText(QStringLiteral("0"));
    dialog.Prozent()->setText(QStringLiteral("60"));
    dialog.Aehnlichkeit()->setText(QStringLiteral("7"));
    dialog.Erhoehung()->setText(QStringLiteral("3"));
    dialog.BedingtFix()->setChecked(true);
    Ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const COptEinstellungen& e = TheOptEinstellungen();
    EXPECT_EQ(e.m_cStrategie, 'C');
    EXPECT_EQ(e.m_nPlaeneJeSerie, 20);
    EXPECT_EQ(e.m_nSchritteJePlan, 1);
    EXPECT_EQ(e.m_nProzentKlassenstunden, 60);
    EXPECT_EQ(e.m_strGewichte.back(), '4');
    EXPECT_EQ(e.m_nErhoehung, 5);
    EXPECT_EQ(e.m_nBedingtFixieren, 1);
}

// Every label of the shown dialog is as wide as its text: the similarity's
// long label stands whole beside its field.
TEST_F(OptSteuerDlgTest, EveryLabelShowsItsWholeText)
{
    COptSteuerDlg dialog;
    dialog.show();
    QApplication::processEvents();
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    bool aehnlichkeit = false;
    for (const QLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        aehnlichkeit = aehnlichkeit || label->text().startsWith(QStringLiteral("Ähnlichkeit zu Vorplan"));
        const int text = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
        EXPECT_GE(label->contentsRect().width(), text) << label->text().toStdString();
    }
    EXPECT_TRUE(aehnlichkeit) << "no label of the similarity";
}

TEST_F(OptSteuerDlgTest, OnePlanForSeveralSeriesIsRefusedAndTheDialogStaysOpen)
{
    testenv::Meldungen().Clear();
    COptSteuerDlg dialog;
    dialog.show();
    dialog.Strategie()->setCurrentIndex(1);
    dialog.Plaene()->setText(QStringLiteral("1"));
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10160));
    dialog.Plaene()->setText(QStringLiteral("2"));
    Ok(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(TheOptEinstellungen().m_cStrategie, 'B');
}

TEST_F(OptSteuerDlgTest, ARefusedRightCancelsAndARefusedChoiceEndsItsAction)
{
    SteuerDlgDatenbank datenbank;
    {
        datenbank.darf = 0;
        COptSteuerDlg dialog;
        dialog.show();
        dialog.Plaene()->setText(QStringLiteral("9"));
        Ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(datenbank.protokoll, std::vector<std::string>{"frei"});
        EXPECT_NE(TheOptEinstellungen().m_nPlaeneJeSerie, 9);
    }
    datenbank.protokoll.clear();
    datenbank.darf = 1;
    COptSteuerDlg dialog;
    dialog.show();
    dialog.Strategie()->setCurrentIndex(3);
    dialog.Plaene()->setText(QStringLiteral("1"));
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Plaene()->setText(QStringLiteral("3"));
    Ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(datenbank.protokoll, (std::vector<std::string>{"+13", "-13/0", "+13", "-13/1"}));
}

TEST_F(OptSteuerDlgTest, TheSwapSwitchesFollowNoAssignment)
{
    ASSERT_NE(ZeileOeffnen(), nullptr);
    TheOptEinstellungen().m_bLehrerZuordnung = false;
    COptSteuerDlg dialog;
    dialog.show();
    EXPECT_TRUE(dialog.ZuordnungsGruppe()->isEnabled());
    EXPECT_TRUE(dialog.KeinTausch()->isEnabled());
    QTest::mouseClick(dialog.KeineZuordnung(), Qt::LeftButton, {}, QPoint(6, dialog.KeineZuordnung()->height() / 2));
    EXPECT_TRUE(dialog.KeineZuordnung()->isChecked());
    EXPECT_FALSE(dialog.KeinTausch()->isEnabled());
    EXPECT_FALSE(dialog.Gleichstuendig()->isEnabled());
    EXPECT_FALSE(dialog.Jahrgang()->isEnabled());
    QTest::mouseClick(dialog.KeineZuordnung(), Qt::LeftButton, {}, QPoint(6, dialog.KeineZuordnung()->height() / 2));
    EXPECT_TRUE(dialog.Jahrgang()->isEnabled());
}

TEST_F(OptSteuerDlgTest, TheRestoreButtonPutsTheEnteredTeachersBackOnYes)
{
    CLe* eingetragen = ZeileOeffnen();
    ASSERT_NE(eingetragen, nullptr);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    COptSteuerDlg dialog;
    dialog.show();
    ASSERT_TRUE(dialog.LehrerLautUnterrichtKnopf()->isEnabled());
    QTest::mouseClick(dialog.LehrerLautUnterrichtKnopf(), Qt::LeftButton);
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(MeldungText(10520)), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Anzahl Unterrichte: 1"), std::string::npos);
    EXPECT_FALSE(dialog.LehrerLautUnterrichtKnopf()->isEnabled());
    EXPECT_EQ(LehrerLautUnterricht(false), 0);

    // Nothing left to put back.
    testenv::Meldungen().Clear();
    dialog.OnLehrerLautUnterricht();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10521));
}

TEST_F(OptSteuerDlgTest, ASmallSchoolRunsThroughTheDialog)
{
    int gezeigt = 0;
    SetOptSteuerDialog([&gezeigt] {
        ++gezeigt;
        COptSteuerDlg dialog;
        dialog.Strategie()->setCurrentIndex(0);
        dialog.Plaene()->setText(QStringLiteral("2"));
        dialog.Schritte()->setText(QStringLiteral("2"));
        dialog.Prozent()->clear();
        Ok(dialog);
        return dialog.result() == QDialog::Accepted;
    });
    KleinLaufBericht bericht;
    ASSERT_TRUE(TheOptimierung().Run(bericht));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(TheOptimierung().m_nPlaeneJeSerie, 2);
    EXPECT_EQ(TheOptimierung().m_nStufe, 2);
    EXPECT_LT(TheOptimierung().m_Ergebnisse.m_aBeste[0].m_nNichtVerplant, 40 * 6);
}

}  // namespace
