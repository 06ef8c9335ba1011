#pragma once
// An application object whose settings stores lie in a fresh folder, so
// that a test reads and writes its own views settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "base/happ.h"
#include "base/inidatei.h"
#include "support/testenv.h"

// An application object with its settings stores in a fresh folder of the name.
inline std::unique_ptr<CHApp> AnsichtenApp(const std::string& name)
{
    const std::filesystem::path ordner = testenv::FreshDir(name);
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner;
    plattform.tempOrdner = ordner;
    auto app = std::make_unique<CHApp>(plattform);
    app->SetupSettingsStores(std::nullopt);
    return app;
}

class AnsichtsTest : public ::testing::Test {
protected:
    void SetUp() override { m_pApp = AnsichtenApp("ansichten"); }
    void TearDown() override { m_pApp.reset(); }

    [[nodiscard]] CIniDatei Ansichten() const { return CIniDatei(m_pApp->AnsichtDatei()); }
    // The bytes of the views settings file.
    [[nodiscard]] std::string Inhalt() const
    {
        std::ifstream ein(m_pApp->AnsichtDatei(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<CHApp> m_pApp;
};
