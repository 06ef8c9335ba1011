// The main window's side of the link to a second copy: after a comparison
// partner ended, the window placement and toolbar layout saved before the
// windows were arranged come back, and the toolbars are rebuilt for the
// program's state of now.
#include "app/ui/instanzverbindung.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include <QRect>
#include <string>

#include "document/hauptleisten.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "app/ui/vergleichdlg.h"
#include "base/happ.h"
#include "document/untvglmatrix.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/testenv.h"

namespace {

// The link's sockets in a folder of the test, for as long as it lives.
class CLaufzeitOrdner {
public:
    explicit CLaufzeitOrdner(const std::string& name)
    {
        if (const char* alt = std::getenv("XDG_RUNTIME_DIR")) m_Vorher = alt;
        ::setenv("XDG_RUNTIME_DIR", testenv::FreshDir(name).c_str(), 1);
    }
    ~CLaufzeitOrdner()
    {
        if (m_Vorher) {
            ::setenv("XDG_RUNTIME_DIR", m_Vorher->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    CLaufzeitOrdner(const CLaufzeitOrdner&) = delete;
    CLaufzeitOrdner& operator=(const CLaufzeitOrdner&) = delete;

private:
    std::optional<std::string> m_Vorher;
};

TEST(InstanzVerbindung, RestoringTheWindowsRebuildsTheToolbars)
{
    const CLaufzeitOrdner ordner("instanzverbindung");
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    CMainFrame frame(app);
    CElement* gy = TheDaten().GetListe('M')->Add(std::make_unique<CAbt>());
    gy->m_strName = "GY";
    frame.UpdateToolbars();
    CToolBarEx* abteilungen = frame.LeisteVonBefehl(leiste::kAbteilungen);
    ASSERT_NE(abteilungen, nullptr);
    ASSERT_FALSE(abteilungen->isHidden());

    CInstanzVerbindung verbindung(frame);
    CStpVglPartner& vergleich = verbindung.StpVergleich();
    ASSERT_TRUE(vergleich.fnFensterAnordnen(2));
    // The school loses its departments while the windows stand side by side.
    TheDaten().ClearData();
    frame.UpdateToolbars();
    ASSERT_TRUE(abteilungen->isHidden());

    // The partner ended: the saved layout comes back, the department bar
    // stays hidden.
    vergleich.fnFensterZurueck();
    EXPECT_TRUE(abteilungen->isHidden());
}

// The screen split between the two copies: this window takes the left or
// upper half, the partner's half is handed over, and the partner's window
// takes the place it is given.
TEST(InstanzVerbindung, TheWindowsSplitTheirPlaceWithThePartner)
{
    const CLaufzeitOrdner ordner("instanzverbindung_platz");
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    CMainFrame frame(app);
    frame.setGeometry(100, 50, 1000, 600);
    CInstanzVerbindung verbindung(frame);
    CStpVglPartner& vergleich = verbindung.StpVergleich();
    const QRect vorher = frame.normalGeometry();

    const std::optional<SFensterRechteck> senkrecht = vergleich.fnFensterAnordnen(2);
    ASSERT_TRUE(senkrecht.has_value());
    EXPECT_EQ(frame.geometry().width(), vorher.width() / 2);
    EXPECT_EQ(senkrecht->x, frame.geometry().right() + 1);
    EXPECT_EQ(senkrecht->x + senkrecht->breite, vorher.right() + 1);
    EXPECT_EQ(senkrecht->hoehe, vorher.height());
    vergleich.fnFensterZurueck();

    const std::optional<SFensterRechteck> waagrecht = vergleich.fnFensterAnordnen(1);
    ASSERT_TRUE(waagrecht.has_value());
    EXPECT_EQ(waagrecht->y, frame.geometry().bottom() + 1);
    EXPECT_EQ(waagrecht->breite, vorher.width());
    vergleich.fnFensterZurueck();

    vergleich.fnFensterPlatzieren({200, 100, 640, 480});
    EXPECT_EQ(frame.geometry(), QRect(200, 100, 640, 480));
}

TEST(InstanzVerbindung, TheLessonMatricesReachTheLessonComparisonWhileTheLinkLives)
{
    const CLaufzeitOrdner ordner("instanzverbindung_unt");
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    CMainFrame frame(app);
    {
        CInstanzVerbindung verbindung(frame);
        EXPECT_EQ(GetUntVergleich(), &verbindung.UntVergleich());
    }
    EXPECT_EQ(GetUntVergleich(), nullptr);
    // The start dialog of the lesson comparison names it.
    CVergleichDlg dlg("UNTVLG", "/schule/aktuell.kvn");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Unterrichtsvergleich");
}

}  // namespace
