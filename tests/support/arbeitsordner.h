#pragma once
// A test's own working folder and program profile: while the object lives
// the process works in `ordner`/arbeit and the settings live in
// `ordner`/konfig; the working folder before comes back at its end.

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "base/happ.h"
#include "base/pfade.h"

class CArbeitsordner {
public:
    explicit CArbeitsordner(std::filesystem::path ordner)
        : m_Ordner(std::move(ordner)), m_Vorher(std::filesystem::current_path())
    {
        std::filesystem::create_directories(m_Ordner / "arbeit");
        std::filesystem::current_path(m_Ordner / "arbeit");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner / "konfig";
        std::filesystem::create_directories(plattform.konfigOrdner);
        m_pApp = std::make_unique<CHApp>(plattform);
    }
    ~CArbeitsordner()
    {
        m_pApp.reset();
        std::error_code fehler;
        std::filesystem::current_path(m_Vorher, fehler);
    }
    CArbeitsordner(const CArbeitsordner&) = delete;
    CArbeitsordner& operator=(const CArbeitsordner&) = delete;

    [[nodiscard]] const std::filesystem::path& Ordner() const { return m_Ordner; }
    [[nodiscard]] CHApp& App() const { return *m_pApp; }

private:
    std::filesystem::path m_Ordner;
    std::filesystem::path m_Vorher;
    std::unique_ptr<CHApp> m_pApp;
};
