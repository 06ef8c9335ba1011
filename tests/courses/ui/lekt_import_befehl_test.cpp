// Command 30093 as the main frame runs it: the course/student window is
// closed, the file is asked for, the options dialog names the lesson group
// and the courses of the file are made in it.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "courses/ui/kursstud_rahmen.h"
#include "app/ui/mainframe.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/ui/lekt_import_dlg.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/dateidialogantwort.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class LektImportBefehlTest : public ::testing::Test {
protected:
    LektImportBefehlTest() : m_Umfeld("lektimportbefehl", &m_Dialog) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(m_Umfeld.manager->OnFileNew(), nullptr);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        KursStudFensterAnmelden();
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        if (CFensterKursStud* fenster = GetFensterKursStud()) fenster->Grundstellung();
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    // Answers the options dialog once it is shown: the group, then OK or Cancel.
    static void OptionenBeantworten(const QString& gruppe, bool ok)
    {
        QTimer::singleShot(0, [gruppe, ok] {
            auto* dlg = qobject_cast<CLektImportDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->Gruppe()->setText(gruppe);
            ok ? dlg->accept() : dlg->reject();
        });
    }
    [[nodiscard]] int KursStudFenster() const
    {
        int anzahl = 0;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) anzahl += qobject_cast<CChildFrameKursStud*>(rahmen) != nullptr ? 1 : 0;
        return anzahl;
    }

    CDateiDialogAntwort m_Dialog;
    CVorlagenTestUmfeld m_Umfeld;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};

TEST_F(LektImportBefehlTest, ClosesTheCourseWindowAsksAndImportsIntoTheNamedGroup)
{
    ASSERT_TRUE(m_Frame.OnBefehl(30092));
    QApplication::processEvents();
    ASSERT_EQ(KursStudFenster(), 1);

    // Cancelling the file dialog ends the command; the window is closed already.
    ASSERT_TRUE(m_Frame.OnBefehl(30093));
    QApplication::processEvents();
    EXPECT_EQ(KursStudFenster(), 0);
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    EXPECT_EQ(m_Dialog.gezeigt[0].titel, "Import kv-Lekt Daten (Lekt.kvc)");

    m_Dialog.antwort = m_Umfeld.ordner / "Lekt.KVC";
    std::ofstream(*m_Dialog.antwort, std::ios::binary) << "K0D1   Deutsch LK             \r\n"
                                                          "K2Hugo R102 1a                \r\n";
    OptionenBeantworten(QStringLiteral("x"), false);
    ASSERT_TRUE(m_Frame.OnBefehl(30093));
    EXPECT_EQ(TheDaten().GetListe('F')->FindByName("D1", CElListe::kNameStill), nullptr);

    OptionenBeantworten(QStringLiteral(" LK "), true);
    ASSERT_TRUE(m_Frame.OnBefehl(30093));
    CElement* gruppe = TheDaten().GetListe('G')->FindByName("LK", CElListe::kNameStill);
    ASSERT_NE(gruppe, nullptr);
    const CUnt* kurs = TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    ASSERT_NE(kurs, nullptr);
    EXPECT_EQ(kurs->m_nNummer, 101);
    EXPECT_EQ(static_cast<const CElement*>(kurs->m_pGru), gruppe);
    // The import ends with its message (the test calendar may add automatic
    // messages about the new lessons before it).
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text.rfind("kv-Lekt-Daten übernommen,", 0), 0U);
}

}  // namespace
