// The value-calculation page of the settings sheet: it shows the document's
// value settings and stores them when the sheet is confirmed; an Austrian
// school of type 1 loses the factors left out as soon as the page opens.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "base/werteinstellungen.h"
#include "document/hdoc.h"
#include "input/ui/propsuleinst.h"
#include "model/daten.h"
#include "support/fixture.h"

namespace {

class PropSulEinstTest : public SchulTest {
protected:
    void TearDown() override
    {
        ResetWertEinstellungen();
        TheDaten().SetLandCode("");
        TheDaten().m_strSchulart.clear();
        SchulTest::TearDown();
    }
    template <class T>
    static T& Control(const CPropSulEinst& seite, int id)
    {
        return *seite.findChild<T*>(QString::number(id));
    }

    CHDoc m_Doc;
};

TEST_F(PropSulEinstTest, ShowsAndStoresTheValueSettings)
{
    WertEinstellungen e;
    e.m_nFlags = WertEinstellungen::kOhneKlassenFaktor | WertEinstellungen::kJahreswerte | 0x40;
    e.m_nFaktor = 150000;
    e.m_nDezimalstellen = 2;
    e.m_nJahresWochenModus = 2;
    SetWertEinstellungen(e);
    CPropSulEinst seite;
    EXPECT_FALSE(Control<QCheckBox>(seite, 12847).isChecked());
    EXPECT_TRUE(Control<QCheckBox>(seite, 12849).isChecked());
    EXPECT_TRUE(Control<QCheckBox>(seite, 12850).isChecked());
    EXPECT_FALSE(Control<QCheckBox>(seite, 13190).isChecked());
    EXPECT_EQ(Control<QLineEdit>(seite, 12658).text(), "1.50");
    EXPECT_EQ(Control<QSpinBox>(seite, 13030).value(), 2);
    Control<QCheckBox>(seite, 12849).setChecked(false);
    Control<QCheckBox>(seite, 12848).setChecked(true);
    Control<QCheckBox>(seite, 12851).setChecked(true);
    Control<QCheckBox>(seite, 13190).setChecked(true);
    Control<QLineEdit>(seite, 12658).setText("1,25");
    Control<QSpinBox>(seite, 13030).setValue(1);
    seite.StoreSettings();
    const WertEinstellungen& neu = GetWertEinstellungen();
    // Bits the page does not show stay as they were.
    EXPECT_EQ(neu.m_nFlags, WertEinstellungen::kOhneLehrerFaktor | WertEinstellungen::kNurSchultage |
                                WertEinstellungen::kJahreswerte | 0x40);
    EXPECT_EQ(neu.m_nFaktor, 125000);
    EXPECT_EQ(neu.m_nDezimalstellen, 1);
    EXPECT_EQ(neu.m_nJahresWochenModus, WertEinstellungen::kWochenAusEinzeltagen);
    EXPECT_TRUE(m_Doc.IsModified());
    // A factor of 0 or none counts 1.
    for (const char* text : {"0", ""}) {
        Control<QLineEdit>(seite, 12658).setText(text);
        Control<QCheckBox>(seite, 13190).setChecked(false);
        seite.StoreSettings();
        EXPECT_EQ(GetWertEinstellungen().m_nFaktor, WertEinstellungen::kFaktorEins) << text;
        EXPECT_EQ(GetWertEinstellungen().m_nJahresWochenModus, WertEinstellungen::kWochenAusSchulwochen);
        seite.Laden();
        // Shown with the decimals now set (1).
        EXPECT_EQ(Control<QLineEdit>(seite, 12658).text(), "1.0");
    }
}

TEST_F(PropSulEinstTest, AnAustrianSchoolOfTypeOneCountsEveryFactor)
{
    TheDaten().SetLandCode("AT");
    TheDaten().m_strSchulart = "AHS";
    ASSERT_EQ(TheDaten().GetSchulart(), 1);
    WertEinstellungen e;
    e.m_nFlags = WertEinstellungen::kOhneFaktoren | WertEinstellungen::kNurSchultage;
    SetWertEinstellungen(e);
    {
        CPropSulEinst seite;
        EXPECT_FALSE(Control<QCheckBox>(seite, 12847).isEnabled());
        EXPECT_TRUE(Control<QCheckBox>(seite, 12851).isHidden());
        EXPECT_TRUE(Control<QCheckBox>(seite, 13190).isHidden());
        EXPECT_FALSE(Control<QCheckBox>(seite, 12848).isChecked());
    }
    // Cancelled: the factors are counted all the same.
    EXPECT_EQ(GetWertEinstellungen().m_nFlags, WertEinstellungen::kNurSchultage);
}

}  // namespace
