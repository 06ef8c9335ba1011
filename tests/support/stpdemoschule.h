#pragma once
// The demo school loaded as the program loads it outside a batch run, with
// the standard timetable formats, for the timetable tests on its data; a
// copy of the file in the test's own folder. Closing leaves no formats, no
// elements and no messages behind.

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "timetable/stpnachladen.h"

class CStpDemoSchule {
public:
    explicit CStpDemoSchule(const std::string& name) : m_Ordner(testenv::FreshDir(name))
    {
        const std::filesystem::path kopie = m_Ordner / "demo.kvn";
        std::filesystem::copy_file(testenv::DemoDatei(), kopie);
        StpDiensteAnmelden();
        datenschule::Leeren();
        TheDaten().m_apStpFenster.clear();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner / "config";
        std::filesystem::create_directories(plattform.konfigOrdner);
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pDoc = std::make_unique<CHDoc>();
        m_bGeladen = m_pDoc->OnOpenDocument(kopie);
        testenv::Meldungen().Clear();
    }
    ~CStpDemoSchule()
    {
        TheDaten().ClearAktElemente();
        m_pDoc->OnCloseDocument();
        m_pDoc.reset();
        m_pApp.reset();
        StpDiensteAbmelden();
        TheDaten().m_apStpFenster.clear();
        datenschule::Leeren();
        testenv::Meldungen().Clear();
    }
    CStpDemoSchule(const CStpDemoSchule&) = delete;
    CStpDemoSchule& operator=(const CStpDemoSchule&) = delete;

    [[nodiscard]] bool Geladen() const { return m_bGeladen; }
    [[nodiscard]] const std::filesystem::path& Ordner() const { return m_Ordner; }
    [[nodiscard]] CHDoc& Dokument() { return *m_pDoc; }

private:
    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    bool m_bGeladen = false;
};
