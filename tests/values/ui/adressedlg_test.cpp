// The address dialog: the states offered only in Baden-Württemberg, the
// current state chosen, and OK refused without one.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/daten.h"
#include "model/bundesland.h"
#include "model/estatlisten.h"
#include "support/testenv.h"
#include "values/ui/adressedlg.h"

namespace adressedlgtest {

class CLaenderDienste final : public IEStatDienste {
public:
    std::vector<CEStatEintrag> Liste(std::uint32_t selektor, int /*unterId*/) override
    {
        if (selektor != 0x80) return {};
        return {{118, "deutsch"}, {121, "österreichisch"}, {7, "belgisch"}};
    }
    std::vector<std::int64_t> Berufe(std::int64_t /*bildungsgang*/) override { return {}; }
    int StudentenLaden() override { return 0; }
    int StudentenSpeichern() override { return 0; }
};

class AdresseDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorher = SetEStatDienste(&dienste);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetEStatDienste(vorher);
        TheDaten().SetLandCode("");
        SetBundeslandKz("");
        testenv::Meldungen().Clear();
    }
    static void Land(const char* land, const char* bundesland)
    {
        TheDaten().SetLandCode(land);
        SetBundeslandKz(bundesland);
    }

    CLaenderDienste dienste;
    IEStatDienste* vorher = nullptr;
    CAdressWerte werte{"Hauptstraße", "5", "89073", "Ulm", "121"};
};

TEST_F(AdresseDlgTest, InBadenWuerttembergTheStatesAreOfferedSortedWithTheAddresssOneChosen)
{
    Land("DE", "BAWU");
    CAdresseDlg dlg(werte, nullptr);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Adresse");
    QStringList texte;
    for (QLabel* label : dlg.findChildren<QLabel*>()) texte << label->text();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Straße / Hausnummer")));
    EXPECT_TRUE(texte.contains("Postleitzahl / Ort"));
    EXPECT_TRUE(texte.contains("Land"));
    QComboBox& laender = dlg.Laender();
    ASSERT_EQ(laender.count(), 4);
    EXPECT_EQ(laender.itemText(0), "");
    EXPECT_EQ(laender.itemText(1), "belgisch");
    EXPECT_EQ(laender.currentText(), QString::fromUtf8("österreichisch"));
    dlg.findChild<QLineEdit*>("16855")->setText("Neu-Ulm");
    laender.setCurrentIndex(laender.findData(qlonglong{118}));
    dlg.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Werte().ort, "Neu-Ulm");
    EXPECT_EQ(dlg.Werte().land, "118");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(AdresseDlgTest, WithoutAStateOkIsRefusedAndElsewhereNoStateIsOffered)
{
    for (const char* bundesland : {"BAWU", "BAYE"}) {
        testenv::Meldungen().Clear();
        Land("DE", bundesland);
        werte.land = "999";  // not in the list: the empty choice
        CAdresseDlg dlg(werte, nullptr);
        dlg.show();
        EXPECT_EQ(dlg.Laender().count(), bundesland == std::string("BAWU") ? 4 : 0);
        dlg.findChild<QPushButton*>("1")->click();
        EXPECT_TRUE(dlg.isVisible()) << bundesland;
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, QString::fromUtf8("Bitte wählen Sie ein Land !").toStdString());
        dlg.findChild<QPushButton*>("2")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

}  // namespace adressedlgtest
