// The settings dialog of the grid views customises its toolbar through the
// program's customise dialog and keeps the order in the views file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "app/ui/einstellungsleiste.h"
#include "document/ui/toolbaranpassen.h"
#include "grid/einstellungsbesitzer.h"
#include "grid/ui/grideinstellungendlg.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

class KeinBesitzer final : public IEinstellungsBesitzer {
public:
    void SelectSetting(int, std::string_view) override {}
    void SaveSetting(std::string_view, int) override {}
    void SaveSettingAs(std::string_view) override {}
    void DeleteSetting(std::string_view, int, std::string_view, int) override {}
};

class EinstellungsLeisteTest : public AnsichtsTest {};

TEST_F(EinstellungsLeisteTest, TheCustomisedOrderIsShownAndStored)
{
    EinstellungsLeisteAnmelden();
    KeinBesitzer besitzer;
    CGridEinstellungenDlg dialog;
    dialog.SetOwner(besitzer, "LEER", 0, "Default");
    dialog.show();
    QTimer::singleShot(0, [] {
        auto* anpassen = qobject_cast<CToolbarAnpassenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(anpassen, nullptr);
        anpassen->Aktuell().setCurrentRow(0);  // "Löschen" goes
        anpassen->Knopf(CToolbarAnpassenDlg::kEntfernen).click();
        anpassen->Knopf(CToolbarAnpassenDlg::kSchliessen).click();
    });
    dialog.OnCustomize();
    EXPECT_EQ(dialog.KnopfIds(), (std::vector<int>{35305, 35307, 35304}));
    EXPECT_EQ(Ansichten().GetString("BAR_EINSTELL", "ORDER_IDS", ""), "35305,35307,35304,");
    CGridEinstellungenDlg::SetAnpassenFn(nullptr);
}

}  // namespace
