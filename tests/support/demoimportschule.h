#pragma once
// The demo school (two terms) opened from a copy for an import test: the
// test imports, SpeichernUndOeffnen saves the school and opens it afresh,
// and Gefunden looks for an element by its short name in the open school.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/periodenzahl.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/datenschule.h"
#include "support/testenv.h"

class DemoImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        datenschule::Leeren();
        testenv::Meldungen().Clear();
        ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
        ASSERT_GE(GetPeriodenZahl(), 2);
    }
    void TearDown() override
    {
        m_Doc.OnCloseDocument();
        datenschule::Leeren();
    }

    void SpeichernUndOeffnen()
    {
        ASSERT_TRUE(m_Doc.OnSaveDocument(m_Datei));
        m_Doc.OnCloseDocument();
        datenschule::Leeren();
        ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
    }

    static bool Gefunden(char art, const std::string& name)
    {
        return TheDaten().GetListe(art)->FindByName(name, CElListe::kNameStill) != nullptr;
    }

    static int Anzahl(char art) { return TheDaten().GetListe(art)->GetSize(); }

    const std::filesystem::path m_Datei = testenv::DemoKopie();
    CHDoc m_Doc;
};
