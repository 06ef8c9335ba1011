// The settings sheet base: which pages OK applies, a page that refuses, the
// buttons, the database action on closing, and the main window's shortcuts
// while a page in a view has the focus; the file storage page.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <vector>

#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "document/hdoc.h"
#include "model/untdatenbank.h"
#include "settings/ui/dlgpropertysheet.h"
#include "settings/ui/ppdateiablage.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

class ZaehlSeite : public CDlgPropertyPage {
public:
    explicit ZaehlSeite(bool erlaubt = true) : m_bErlaubt(erlaubt) {}
    void Speichern() override { ++gespeichert; }
    bool Anwenden() override
    {
        ++angewendet;
        if (!m_bErlaubt) return false;
        Speichern();
        return true;
    }
    int gespeichert = 0;
    int angewendet = 0;
    bool m_bErlaubt;
};

class AktionsDb : public CUntDbDienst {
public:
    bool IsDbModus() const override { return true; }
    bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 0; }
    int BeginAktion(int aktion, int, int) override
    {
        begonnen.push_back(aktion);
        return 1;
    }
    void EndAktion(int aktion, int, int) override { beendet.push_back(aktion); }
    void ResetRecht() override { ++zurueckgesetzt; }
    std::vector<int> begonnen;
    std::vector<int> beendet;
    int zurueckgesetzt = 0;
};

TEST(DlgPropertySheetTest, OkAppliesShownPagesUpToARefusalAndSetsTheDocumentModified)
{
    CHDoc doc;
    AktionsDb db;
    SetUntDbDienst(&db);
    {
        CDlgPropertySheet sheet("Test", nullptr, 0);
        auto* erste = new ZaehlSeite;
        auto* zweite = new ZaehlSeite(false);
        auto* dritte = new ZaehlSeite;
        auto* nie = new ZaehlSeite;
        sheet.AddPage(erste, "Eins");
        sheet.AddPage(zweite, "Zwei");
        sheet.AddPage(dritte, "Drei");
        sheet.AddPage(nie, "Nie");
        sheet.StartSeiteZeigen();
        EXPECT_EQ(sheet.OkKnopf().text(), QStringLiteral("Ok"));
        EXPECT_EQ(sheet.AbbrechenKnopf().text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(sheet.HilfeKnopf().text(), QStringLiteral("Hilfe"));
        EXPECT_FALSE(sheet.UebernehmenKnopf().isEnabled());
        EXPECT_TRUE(sheet.UebernehmenKnopf().isHidden());

        // Only the first page was shown: it alone is applied.
        EXPECT_TRUE(sheet.ApplyAllPages());
        EXPECT_EQ(erste->gespeichert, 1);
        EXPECT_EQ(zweite->angewendet, 0);
        EXPECT_TRUE(doc.IsModified());

        sheet.Seiten().setCurrentIndex(2);  // leaving page 1 applies it
        EXPECT_EQ(erste->gespeichert, 2);
        sheet.Seiten().setCurrentIndex(1);
        sheet.Seiten().setCurrentIndex(2);  // page 2 refuses: the user stays
        EXPECT_EQ(sheet.Seiten().currentIndex(), 1);

        doc.SetModifiedFlag(false);
        sheet.accept();
        EXPECT_EQ(sheet.result(), 0);  // still open
        EXPECT_EQ(dritte->angewendet, 1);  // applied when it was left, not after the refusal
        EXPECT_EQ(nie->angewendet, 0);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(db.beendet.empty());
        sheet.reject();
    }
    // Kind 0 still records action 0 and clears the right.
    EXPECT_EQ(db.begonnen, (std::vector<int>{0}));
    EXPECT_EQ(db.beendet, (std::vector<int>{0}));
    EXPECT_EQ(db.zurueckgesetzt, 1);
    {
        CDlgPropertySheet sheet("Test", nullptr, 0);
        sheet.SetDbAktionArt(3);
        sheet.reject();
    }
    EXPECT_EQ(db.beendet, (std::vector<int>{0, 24}));
    SetUntDbDienst(nullptr);
}

class LeereSeite : public CPropertyPageHorix {
public:
    void Speichern() override {}
};

// A shortcut of the main window reaches it while an edit of a page in a
// view has the focus, even one the edit would take for itself.
TEST(DlgPropertySheetTest, MainWindowShortcutsWorkWhileAPageHasTheFocus)
{
    QMainWindow fenster;
    int ausgeloest = 0;
    auto* aktion = new QAction(&fenster);
    aktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    fenster.addAction(aktion);
    QObject::connect(aktion, &QAction::triggered, [&ausgeloest] { ++ausgeloest; });
    auto* seite = new LeereSeite;
    auto* edit = new QLineEdit(seite);
    fenster.setCentralWidget(seite);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ausgeloest, 1);

    // A plain page keeps the key for the edit (select all).
    QMainWindow anderes;
    auto* aktion2 = new QAction(&anderes);
    aktion2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    anderes.addAction(aktion2);
    int ausgeloest2 = 0;
    QObject::connect(aktion2, &QAction::triggered, [&ausgeloest2] { ++ausgeloest2; });
    auto* zweite = new QWidget;
    auto* edit2 = new QLineEdit(zweite);
    anderes.setCentralWidget(zweite);
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    edit2->setFocus();
    QTest::keyClick(edit2, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ausgeloest2, 0);
}

// ---- CPPDateiablage --------------------------------------------------------------------

class DateiablageTest : public ::testing::Test {
protected:
    void SetUp() override { m_App.SetupSettingsStores(std::nullopt); }
    void TearDown() override { CProgModus::SetLightModus(false); }
    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("dateiablage"))};
};

TEST_F(DateiablageTest, ThePageShowsChoosesClearsAndWritesAllEightFolders)
{
    EXPECT_EQ(GetDateiablagePfad(3), "");  // an absent key
    m_App.WriteSettingString("Dateiablage", "kvn", "/daten", 1);
    m_App.WriteSettingString("Dateiablage", "htm", "/html", 1);
    std::vector<std::string> titel;
    CPPDateiablage seite(nullptr, [&titel](const std::string& t, const std::string& start) -> std::optional<std::string> {
        titel.push_back(t + "|" + start);
        return std::string("/neu");
    });
    QTableWidget& tabelle = seite.Tabelle();
    ASSERT_EQ(tabelle.rowCount(), 8);
    EXPECT_EQ(tabelle.horizontalHeaderItem(0)->text(), QStringLiteral("Dateiart"));
    EXPECT_EQ(tabelle.item(0, 0)->text(), QStringLiteral("Datendateien (.kvn)"));
    EXPECT_EQ(tabelle.item(0, 1)->text(), QStringLiteral("/daten"));
    EXPECT_EQ(tabelle.item(7, 0)->text(), QStringLiteral("E-Mail-Anhänge"));
    EXPECT_EQ(seite.findChild<QPushButton*>(QStringLiteral("16225"))->text(), QStringLiteral("&Bearbeiten"));

    tabelle.setCurrentCell(-1, -1);
    seite.OnBearbeiten();  // no data row current: nothing
    EXPECT_TRUE(titel.empty());
    tabelle.setCurrentCell(2, 0);
    seite.findChild<QPushButton*>(QStringLiteral("16225"))->click();
    EXPECT_EQ(titel, (std::vector<std::string>{"Dateiablage: Sicherungsdateien|"}));
    EXPECT_EQ(tabelle.item(2, 1)->text(), QStringLiteral("/neu"));
    EXPECT_EQ(GetDateiablagePfad(2), "");  // not written yet
    tabelle.setCurrentCell(0, 1);
    QTest::keyClick(&tabelle, Qt::Key_Delete);
    EXPECT_EQ(tabelle.item(0, 1)->text(), QString());

    seite.Speichern();
    EXPECT_EQ(GetDateiablagePfad(0), "");
    EXPECT_EQ(GetDateiablagePfad(2), "/neu");
    EXPECT_EQ(GetDateiablagePfad(5), "/html");
    EXPECT_EQ(m_App.GetSettingString("Dateiablage", "kvn", "fehlt", 1), "");  // written as an empty text
}

TEST_F(DateiablageTest, LightModeHidesTwoRowsAndKeepsTheirFolders)
{
    CProgModus::SetLightModus(true);
    m_App.WriteSettingString("Dateiablage", "abt", "/abteilung", 1);
    CPPDateiablage seite(nullptr, [](const std::string&, const std::string&) { return std::optional<std::string>(); });
    EXPECT_TRUE(seite.Tabelle().isRowHidden(5));
    EXPECT_TRUE(seite.Tabelle().isRowHidden(6));
    EXPECT_FALSE(seite.Tabelle().isRowHidden(7));
    seite.Speichern();
    EXPECT_EQ(GetDateiablagePfad(6), "/abteilung");
}

}  // namespace
