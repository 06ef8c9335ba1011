// The catalogue's value reports and teacher-subject lists: each number
// registered with its dialog, the stored options reaching the list, the
// HTML answer of the break-supervision print choice and a cancel that
// makes no report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/ui/katalogwerte.h"
#include "grid/druckoptionen.h"
#include "grid/ui/druckauswahldlg.h"
#include "interfaces/other/lefaliste.h"
#include "model/daten.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "report/listenkatalog.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "values/ui/wertekatalog.h"
#include "values/wertberichte.h"
#include "views/maskdruckwahl.h"
#include "views/ui/datumdruckdlg.h"
#include "views/ui/druckdatum.h"

namespace {

class KatalogWerteTest : public AnsichtsTest {
protected:
    void SetUp() override
    {
        AnsichtsTest::SetUp();
        for (const char art : {'L', 'F', 'H'}) {
            std::unique_ptr<CElement> element = CElListe::NewElement(art);
            element->m_strName = std::string(1, art) + "1";
            TheDaten().GetListe(art)->Add(std::move(element));
        }
        // Only these, also when an earlier test of the run registered others.
        for (int nummer = 1; nummer <= 15; ++nummer) SetKatalogBericht(nummer, {}, {});
        KatalogWerteAnmelden();
        WerteBerichteAnmelden();
    }
    void TearDown() override
    {
        for (int nummer = 1; nummer <= 15; ++nummer) SetKatalogBericht(nummer, {}, {});
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        AnsichtsTest::TearDown();
    }
    // The report of the number with the dialog answered by `antwort`.
    static SKatalogErgebnis Erstellen(int nummer, const std::function<void(CDruckAuswahlDlg&)>& antwort)
    {
        QTimer::singleShot(0, [antwort] {
            if (auto* dlg = qobject_cast<CDruckAuswahlDlg*>(QApplication::activeModalWidget())) antwort(*dlg);
        });
        CElementPtrListe liste;
        return KatalogBerichtErstellen(nummer, liste);
    }
};

TEST_F(KatalogWerteTest, EveryReportNumberButTheGridOnesIsRegistered)
{
    for (int nummer = 1; nummer <= 15; ++nummer) {
        EXPECT_EQ(HatKatalogBericht(nummer), nummer != 6 && nummer != 10) << nummer;
    }
}

TEST_F(KatalogWerteTest, TeacherSubjectListTakesTheDialogsOptions)
{
    SFaLeOptionen{1, 0, 1}.Schreiben();
    SKatalogErgebnis ergebnis = Erstellen(1, [](CDruckAuswahlDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Lehrer-Fach-Liste");
        dlg.OkKnopf().click();
    });
    ASSERT_EQ(ergebnis.nAntwort, 1);
    const auto* liste = dynamic_cast<CLeFaListe*>(ergebnis.bericht.get());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->m_Optionen.Wert(), 5);
    EXPECT_EQ(liste->m_strTitel, "Lehrer-Fach-Liste");

    ergebnis = Erstellen(2, [](CDruckAuswahlDlg& dlg) { dlg.OkKnopf().click(); });
    EXPECT_NE(dynamic_cast<CFaLeListe*>(ergebnis.bericht.get()), nullptr);
}

TEST_F(KatalogWerteTest, BreakSupervisionOffersHtmlAndCancelMakesNothing)
{
    SKatalogErgebnis ergebnis = Erstellen(3, [](CDruckAuswahlDlg& dlg) {
        EXPECT_TRUE(dlg.HtmlKnopf().isEnabled());
        dlg.HtmlKnopf().click();
    });
    ASSERT_EQ(ergebnis.nAntwort, kKatalogHtml);
    const auto* bericht = dynamic_cast<CPausenaufsichtBericht*>(ergebnis.bericht.get());
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->GetModus(), CPausenaufsichtBericht::kNachGaengen);

    ergebnis = Erstellen(14, [](CDruckAuswahlDlg& dlg) {
        EXPECT_FALSE(dlg.HtmlKnopf().isEnabled());
        dlg.AbbrechenKnopf().click();
    });
    EXPECT_EQ(ergebnis.nAntwort, 0);
    EXPECT_EQ(ergebnis.bericht, nullptr);
}

TEST_F(KatalogWerteTest, DateRangeReportsPutTheDialogsRangeIntoThePrintRange)
{
    for (const int nummer : {7, 8, 11, 12, 15}) {
        TheMaskDruckWerte().nVon = TheMaskDruckWerte().nBis = -1;
        int von = 0;
        int bis = 0;
        SKatalogErgebnis ergebnis = Erstellen(nummer, [&von, &bis](CDruckAuswahlDlg& dlg) {
            auto* datum = qobject_cast<CDatumDruckDlg*>(&dlg);
            ASSERT_NE(datum, nullptr);
            datum->BisEdit().setDate(datum->VonEdit().date().addDays(4));
            von = DruckTagNummer(datum->VonEdit().date());
            bis = DruckTagNummer(datum->BisEdit().date());
            dlg.OkKnopf().click();
        });
        EXPECT_EQ(ergebnis.nAntwort, 1) << nummer;
        EXPECT_NE(ergebnis.bericht, nullptr) << nummer;
        EXPECT_EQ(TheMaskDruckWerte().nVon, von) << nummer;
        EXPECT_EQ(TheMaskDruckWerte().nBis, bis) << nummer;
        EXPECT_GT(bis, von) << nummer;
    }
}

}  // namespace
