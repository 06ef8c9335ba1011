#pragma once
// A statistics library loaded as the program loads it (dlopen) for one test,
// with its entries bound by name, and a private folder holding a copy of a
// template to fill.

#include "base/pfade.h"
#include "excel/common/excelexporte.h"
#include "excel/excelpfade.h"
#include "support/prozessausgabe.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class CExcelBibliothek {
public:
    explicit CExcelBibliothek(const std::filesystem::path& datei) : m_Handle(dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        EXPECT_NE(m_Handle, nullptr) << dlerror();
    }
    CExcelBibliothek(const CExcelBibliothek&) = delete;
    CExcelBibliothek& operator=(const CExcelBibliothek&) = delete;
    ~CExcelBibliothek()
    {
        if (m_Handle != nullptr) dlclose(m_Handle);
    }

    template <typename T>
    T Eintrag(const char* name) const
    {
        void* adresse = m_Handle != nullptr ? dlsym(m_Handle, name) : nullptr;
        EXPECT_NE(adresse, nullptr) << name;
        return reinterpret_cast<T>(adresse);
    }

    [[nodiscard]] bool Hat(const char* name) const { return m_Handle != nullptr && dlsym(m_Handle, name) != nullptr; }

private:
    void* m_Handle;
};

// The template copied into a private folder, as the export copies it.
inline std::filesystem::path VorlageKopieren(const CPrivaterOrdner& ordner, const char* vorlage, const char* name)
{
    const std::filesystem::path ziel = ordner.Pfad() / name;
    std::filesystem::copy_file(ExcelVorlage(vorlage), ziel, std::filesystem::copy_options::overwrite_existing);
    return ziel;
}
