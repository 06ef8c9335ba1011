#pragma once
// The Bremen monthly cancellation statistics: the statistics template is
// copied to a workbook named after the school number and the month, and the
// statistics library (HorixBremen) fills it with one record per calendar
// day: date, weekday and the day's eleven cancellation counts.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "excel/common/excelexporte.h"

class CPluginBibliothek;

class CBremenExcel {
public:
    // Load results.
    static constexpr int kGeladen = 0;
    static constexpr int kNichtGeladen = 2;
    static constexpr int kEintragFehlt = 4;

    // Loads the library of that path for the workbook and month.
    CBremenExcel(std::filesystem::path mappe, int monat, const std::filesystem::path& bibliothek);
    ~CBremenExcel();
    CBremenExcel(const CBremenExcel&) = delete;
    CBremenExcel& operator=(const CBremenExcel&) = delete;

    [[nodiscard]] int GetLadeErgebnis() const { return m_nLadeErgebnis; }
    // Opens the workbook, hands over the days of the month and closes it.
    // 0, or the negative result of the first library call that failed (the
    // workbook is closed after a failed day as well).
    int Write();
    // The library's text of its last error; empty without one.
    [[nodiscard]] const std::string& GetFehlerText() const { return m_strFehler; }
    void Freigeben();

private:
    int LoadDll(const std::filesystem::path& bibliothek);
    // The library's error text for a failed call.
    int Fehler(int ergebnis);

    std::unique_ptr<CPluginBibliothek> m_pBibliothek;
    std::filesystem::path m_Mappe;
    int m_nMonat;
    int m_nLadeErgebnis = kNichtGeladen;
    std::string m_strFehler;
    OpenExcelFileFn m_pOpen = nullptr;
    WriteDayDataFn m_pWriteDayData = nullptr;
    CloseExcelFileFn m_pClose = nullptr;
    GetExcelErrorTextFn m_pFehlerText = nullptr;
};

// The day records of the month (1-12) of the current school year, from the
// start day: a month beginning on a Sunday starts on the 2nd, one beginning
// on a Saturday on the 3rd with fewer than six days in the time grid;
// otherwise on the Monday of the first's week. Days outside the month or
// the school year carry zero counts.
[[nodiscard]] std::vector<SExcelTag> BremenTage(int monat);

namespace bremen {
// "Monat" (default 1), "Exportpath", "ExcelTemplate" (default the program
// folder's "bremen_stat_vorlage.xlsx") and "Dll" (default "HorixBremen.dll").
[[nodiscard]] int Monat();
[[nodiscard]] std::string ExportOrdner();
[[nodiscard]] std::string Vorlage();
[[nodiscard]] std::string Bibliothek();
// The workbook: the folder, the school number and the month as "%s-%02d",
// with the template's extension.
[[nodiscard]] std::filesystem::path Mappe(const std::string& ordner, const std::string& schulNummer, int monat,
                                          const std::string& vorlage);
}  // namespace bremen

// Copies the template to the workbook, loads the library named by "Dll"
// from the program folder and writes the month. 0 or -1; every failure shows
// its message.
int RunBremenExport(const std::string& vorlage, const std::string& ordner, int monat,
                    const std::filesystem::path& programmOrdner);
// The page's run: keeps month, folder and template, checks the school
// number (a name that cannot name a file counts as missing) and the
// template, then RunBremenExport. 0 or -1.
int BremenExport(const std::string& vorlage, const std::string& ordner, int monat,
                 const std::filesystem::path& programmOrdner);
