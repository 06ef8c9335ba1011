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

class AnsichtsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path ordner = testenv::FreshDir("ansichten");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = ordner;
        plattform.tempOrdner = ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
    }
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
