#include "report/ui/seiteneinrichtung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <optional>

#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"

namespace {

CSeitenLayout Layout(int links, int oben, int rechts, int unten, bool quer)
{
    CSeitenLayout layout;
    layout.SetRaender(links, oben, rechts, unten);
    layout.SetOrientierung(quer ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat);
    return layout;
}

// Answers the dialog SeiteEinrichten opens next: the edit runs on it, then
// OK or Cancel.
void Beantworten(std::function<void(CSeiteEinrichtenDlg&)> bearbeiten, bool ok)
{
    QTimer::singleShot(0, [bearbeiten = std::move(bearbeiten), ok] {
        auto* dialog = qobject_cast<CSeiteEinrichtenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        bearbeiten(*dialog);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}

TEST(SeiteEinrichten, OkStoresWholeMillimetresOrientationAndThePageWidthBox)
{
    CSeitenLayout layout = Layout(20, 10, 10, 10, false);
    CSchrift schrift;
    CSeitenOptionen optionen{CSeitenOptionen::kSeitenbreiteErlaubt, 0, &schrift};
    Beantworten(
        [](CSeiteEinrichtenDlg& dialog) {
            EXPECT_DOUBLE_EQ(dialog.RandFeld(CSeiteEinrichtenDlg::kLinks)->value(), 20.0);
            EXPECT_FALSE(dialog.Querformat()->isChecked());
            EXPECT_TRUE(dialog.Seitenbreite()->isEnabled());
            EXPECT_TRUE(dialog.SchriftKnopf()->isEnabled());
            dialog.RandFeld(CSeiteEinrichtenDlg::kLinks)->setValue(12.5);
            dialog.RandFeld(CSeiteEinrichtenDlg::kOben)->setValue(7.99);
            dialog.RandFeld(CSeiteEinrichtenDlg::kRechts)->setValue(15.0);
            dialog.RandFeld(CSeiteEinrichtenDlg::kUnten)->setValue(30.01);
            dialog.Querformat()->setChecked(true);
            dialog.Seitenbreite()->setChecked(true);
        },
        true);
    EXPECT_TRUE(SeiteEinrichten(&layout, &optionen));
    EXPECT_EQ(layout.GetRandLinks(), 12);
    EXPECT_EQ(layout.GetRandOben(), 7);
    EXPECT_EQ(layout.GetRandRechts(), 15);
    EXPECT_EQ(layout.GetRandUnten(), 30);
    EXPECT_TRUE(layout.IsQuerformat());
    EXPECT_EQ(optionen.seitenbreite, 1U);
}

TEST(SeiteEinrichten, FontButtonTakesFaceAndWholePointsOnOkAndPaperAndPrinterStayFixed)
{
    CSeitenLayout layout = Layout(20, 10, 10, 10, false);
    CSchrift schrift;
    schrift.m_sFaceName = "DejaVu Sans";
    schrift.m_nGroesse = 100;
    schrift.m_nGewicht = 700;
    CSeitenOptionen optionen{0, 0, &schrift};
    int gezeigt = 0;
    SetSchriftDialog([&gezeigt](const CSchrift& s) -> std::optional<SchriftWahl> {
        ++gezeigt;
        EXPECT_EQ(s.m_nGroesse, 100);
        return SchriftWahl{"DejaVu Serif", 0, 115};
    });
    Beantworten(
        [](CSeiteEinrichtenDlg& dialog) {
            EXPECT_FALSE(dialog.Papiergroesse()->isEnabled());
            EXPECT_FALSE(dialog.Papiergroesse()->currentText().isEmpty());
            EXPECT_FALSE(dialog.Papierquelle()->isEnabled());
            EXPECT_FALSE(dialog.DruckerKnopf()->isEnabled());
            dialog.SchriftKnopf()->click();
        },
        true);
    EXPECT_TRUE(SeiteEinrichten(&layout, &optionen));
    SetSchriftDialog({});
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(schrift.m_sFaceName, "DejaVu Serif");
    EXPECT_EQ(schrift.m_nGroesse, 120);  // 11.5 points round to 12
    EXPECT_EQ(schrift.m_nGewicht, 700);  // weight is not taken from the dialog
}

TEST(SeiteEinrichten, CancelLeavesLayoutAndOptionsUnchanged)
{
    CSeitenLayout layout = Layout(20, 10, 10, 10, true);
    const std::string vorher = layout.ToString();
    CSeitenOptionen optionen{CSeitenOptionen::kSeitenbreiteErlaubt, 1, nullptr};
    Beantworten(
        [](CSeiteEinrichtenDlg& dialog) {
            EXPECT_TRUE(dialog.Querformat()->isChecked());
            EXPECT_TRUE(dialog.Seitenbreite()->isChecked());
            EXPECT_FALSE(dialog.SchriftKnopf()->isEnabled());  // no font given
            dialog.RandFeld(CSeiteEinrichtenDlg::kLinks)->setValue(40.0);
            dialog.Seitenbreite()->setChecked(false);
        },
        false);
    EXPECT_FALSE(SeiteEinrichten(&layout, &optionen));
    EXPECT_EQ(layout.ToString(), vorher);
    EXPECT_EQ(optionen.seitenbreite, 1U);
}

TEST(SeiteEinrichten, WithoutOptionsBothExtrasAreDisabledAndWithoutLayoutNothingOpens)
{
    CSeitenLayout layout = Layout(20, 10, 10, 10, false);
    const CSeiteEinrichtenDlg dialog(layout, nullptr);
    EXPECT_FALSE(dialog.Seitenbreite()->isEnabled());
    EXPECT_FALSE(dialog.SchriftKnopf()->isEnabled());
    dialog.RandFeld(CSeiteEinrichtenDlg::kUnten)->setValue(11.0);
    dialog.Speichern(layout, nullptr);
    EXPECT_EQ(layout.GetRandUnten(), 11);

    // Options that do not allow the page-width box keep it disabled.
    const CSeitenOptionen ohneErlaubnis{0, 1, nullptr};
    const CSeiteEinrichtenDlg gesperrt(layout, &ohneErlaubnis);
    EXPECT_FALSE(gesperrt.Seitenbreite()->isEnabled());

    EXPECT_FALSE(SeiteEinrichten(nullptr, nullptr));
}

}  // namespace
