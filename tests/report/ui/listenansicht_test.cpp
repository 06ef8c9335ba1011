#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <optional>

#include "report/liste.h"
#include "report/listehtml.h"
#include "report/ui/listenansicht.h"
#include "support/testenv.h"

namespace {

// A view whose print command runs the print preparation as a job would.
class TestView : public CListeView {
public:
    int befehle = 0;
    int vorbereitet = 0;

protected:
    void DruckBefehl(bool /*vorschau*/) override
    {
        ++befehle;
        if (ListeSetPrintInfo([] { return 1; }) != 0)
            ++vorbereitet;
    }
};

class Dateiwahl : public IListeHtmlDienste {
public:
    std::optional<std::string> DateiWaehlen(const std::string&, const std::string&, const std::string&) override
    {
        return pfad;
    }
    std::string pfad;
};

}  // namespace

TEST(ListenAnsicht, HtmlModusSchreibtSeitenUndDrucktNicht)
{
    ASSERT_NE(QApplication::instance(), nullptr);
    const std::filesystem::path ordner = testenv::FreshDir("listenansicht");
    Dateiwahl wahl;
    wahl.pfad = (ordner / "liste.htm").string();
    SetListeHtmlDienste(&wahl);

    CListe liste;
    ASSERT_TRUE(liste.TestListe(1001));
    ASSERT_EQ(liste.BeginHtml("liste", nullptr), 1);
    TestView view;
    view.FilePrint(&liste);
    EXPECT_EQ(view.befehle, 1);
    EXPECT_EQ(view.vorbereitet, 0);
    EXPECT_TRUE(std::filesystem::exists(ordner / "liste.htm"));
    EXPECT_EQ(liste.m_nHtmlModus, 0);

    // An ordinary list is prepared for printing.
    CListe zweite;
    zweite.TestListe(1001);
    zweite.m_nStatus |= liste::kListeDruckLaeuft;
    view.FilePrintPreview(&zweite);
    EXPECT_EQ(view.vorbereitet, 1);
    EXPECT_FALSE(zweite.m_nStatus & liste::kListeDruckLaeuft);
    SetListeHtmlDienste(nullptr);
}
