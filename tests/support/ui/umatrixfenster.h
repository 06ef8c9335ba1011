#pragma once
// The lesson matrix window opened by command 30022 in a main frame over a
// new document holding only the fixture school. Each test starts with the
// matrix and the window's settings at their defaults and leaves them so.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/mainframe.h"
#include "input/ui/umatrixrahmen.h"
#include "base/winstil.h"
#include "input/fenster_untmatrix.h"
#include "document/hdoc.h"
#include "input/umatrix.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

class UMatrixFensterTest : public ::testing::Test {
protected:
    // `ordner`: the name of the test's fresh directory.
    explicit UMatrixFensterTest(const std::string& ordner) : m_Umfeld(ordner, nullptr) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        // Only the fixture's elements, without those of a new file.
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        TheUMatrix().Reset();
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheUMatrix().Reset();
        TheUntMatrixFenster().Grundstellung();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    [[nodiscard]] std::vector<CChildFrameUMatrix*> Offen() const
    {
        std::vector<CChildFrameUMatrix*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* um = qobject_cast<CChildFrameUMatrix*>(rahmen)) offen.push_back(um);
        }
        return offen;
    }
    CChildFrameUMatrix* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30022));
        QApplication::processEvents();
        const auto offen = Offen();
        return offen.size() == 1 ? offen.front() : nullptr;
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};
