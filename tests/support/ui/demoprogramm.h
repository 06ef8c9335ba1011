#pragma once
// The program started on a copy of the demo school in a fresh folder, as
// the interface tests of whole journeys use it; at the end the document is
// closed unsaved with its windows, so that nothing of it reaches the next
// test.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "app/ui/mainframe.h"
#include "document/vorlagen.h"
#include "document/hdoc.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"
#include "support/ui/programmstart.h"

class DemoProgrammTest : public ::testing::Test {
protected:
    // The folder's name below the test folders.
    explicit DemoProgrammTest(std::string name) : m_strName(std::move(name)) {}

    void SetUp() override
    {
        ordner = testenv::FreshDir(m_strName);
        plattform = AnwendungTestPlattform(ordner);
        std::filesystem::create_directories(ordner / "schule");
        schule = ordner / "schule" / "demo.kvn";
        std::filesystem::copy_file(testenv::DemoDatei(), schule);
        testenv::Meldungen().Clear();
        start = std::make_unique<CProgrammTestStart>(plattform, std::vector<std::string>{schule.string()});
        ASSERT_TRUE(start->anwendung.InitInstance(start->ui));
        frame = start->ui.Hauptfenster();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override
    {
        if (frame != nullptr) {
            if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(false);
            // The document closes with its windows, so that the masks it
            // leaves do not point at its elements in the next test.
            if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->CloseAllDocuments();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            frame->close();
            start->anwendung.ExitInstance(start->ui);
        }
        start.reset();
        testenv::Meldungen().antwort = IDOK;
    }

    std::filesystem::path ordner;
    std::filesystem::path schule;
    CPlattformAngaben plattform;
    std::unique_ptr<CProgrammTestStart> start;
    CMainFrame* frame = nullptr;

private:
    std::string m_strName;
};
