#pragma once
// What the tests of the templates set up: an application object whose
// settings live in a fresh folder, the document manager with its twenty
// templates, and a school year; data files are written into that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/vorlagen.h"
#include "base/happ.h"
#include "document/hdoc.h"
#include "support/testenv.h"

// An application object whose settings live in `ordner`/config.
inline std::unique_ptr<CHApp> AppMitKonfigIn(const std::filesystem::path& ordner)
{
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner / "config";
    std::filesystem::create_directories(plattform.konfigOrdner);
    return std::make_unique<CHApp>(plattform);
}

// How many of the recorded boxes show the text.
inline int ZahlDerMeldungen(const std::string& teil)
{
    int zahl = 0;
    for (const MeldungBox& box : testenv::Meldungen().boxes) zahl += box.text.find(teil) != std::string::npos ? 1 : 0;
    return zahl;
}

class CVorlagenTestUmfeld {
public:
    CVorlagenTestUmfeld(const std::string& name, IVorlagenUmgebung* umgebung)
        : ordner(testenv::FreshDir(name)), app(AppMitKonfigIn(ordner)), manager(std::make_unique<CHorixDocManager>())
    {
        manager->VorlagenAnlegen();
        manager->SetUmgebung(umgebung);
        testenv::SetSchuljahr(20230901, 20240731);
        testenv::Meldungen().Clear();
    }
    ~CVorlagenTestUmfeld()
    {
        manager.reset();
        CloseAccessFile();
        SetAccessPath({});
        testenv::SetSchuljahr(0, 0);
    }
    CVorlagenTestUmfeld(const CVorlagenTestUmfeld&) = delete;
    CVorlagenTestUmfeld& operator=(const CVorlagenTestUmfeld&) = delete;

    // A data file written by a new document, as the program writes it.
    std::filesystem::path DatenDatei(const std::string& name)
    {
        const std::filesystem::path pfad = ordner / name;
        CHDoc* doc = manager->OnFileNew();
        if (doc == nullptr || !doc->OnSaveDocument(pfad)) ADD_FAILURE() << "no data file " << name;
        manager->CloseAllDocuments();
        testenv::SetSchuljahr(20230901, 20240731);
        return pfad;
    }

    std::filesystem::path ordner;
    std::unique_ptr<CHApp> app;
    std::unique_ptr<CHorixDocManager> manager;
};
