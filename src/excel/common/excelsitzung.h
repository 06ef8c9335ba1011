#pragma once
// What a statistics library keeps between its exports: the writer of the
// open workbook and the description of the last failure. No exception leaves
// an export: a failure becomes its negative result, and GetExcelErrorText
// gives the description.

#include "excel/common/excelexporte.h"
#include "excel/common/exceltexte.h"

#include <optional>
#include <string>

// The result of the failure being handled (call it inside a catch block):
// the negative result of the export; `text` takes the description.
int ExcelFehlerErgebnis(std::string& text) noexcept;

// TSchreiber: the library's writer; it opens the workbook when it is made and
// saves it with Speichern().
template <typename TSchreiber>
class CExcelSitzung {
public:
    // A new writer from `erzeugen`, replacing the one before.
    template <typename FErzeugen>
    int Oeffnen(FErzeugen&& erzeugen) noexcept
    {
        m_Schreiber.reset();
        try {
            m_strFehler.clear();
            m_Schreiber.emplace(erzeugen());
            return 0;
        } catch (...) {
            m_Schreiber.reset();
            return ExcelFehlerErgebnis(m_strFehler);
        }
    }

    // Runs `aufruf` on the writer; without one it does nothing.
    template <typename FAufruf>
    int Aufruf(FAufruf&& aufruf) noexcept
    {
        if (!m_Schreiber) return KeineMappe();
        try {
            aufruf(*m_Schreiber);
            return 0;
        } catch (...) {
            return ExcelFehlerErgebnis(m_strFehler);
        }
    }

    // Saves the workbook; the writer ends either way.
    int Schliessen() noexcept
    {
        if (!m_Schreiber) return KeineMappe();
        std::optional<TSchreiber> schreiber = std::move(m_Schreiber);
        m_Schreiber.reset();
        try {
            schreiber->Speichern();
            return 0;
        } catch (...) {
            return ExcelFehlerErgebnis(m_strFehler);
        }
    }

    // Valid until the next export is called.
    [[nodiscard]] const char* FehlerText() const noexcept { return m_strFehler.c_str(); }

private:
    int KeineMappe() noexcept
    {
        // After a failed open its description stays.
        try {
            if (m_strFehler.empty()) m_strFehler = ExcelText(kExcelTextFehler, 5);
        } catch (...) {
        }
        return kExcelFehlerKeineMappe;
    }

    std::optional<TSchreiber> m_Schreiber;
    std::string m_strFehler;
};
