#pragma once
// The South Tyrol staffing plan ("Plansoll") export of command befehl::kSuedtirolSollplan: the
// template workbook is copied over the export file, the South Tyrol library
// (HorixSuedtirol) is loaded from the program folder and writes, for every
// subject group, the teachers of its subjects with their values per subject
// and class into the copy. Settings in section "Suedtirol": "Exportfile",
// "ExcelTemplate" (written as "Exceltemplate") and "Dll".

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "excel/common/excelexporte.h"

class CLe;
class CPluginBibliothek;

namespace suedtirol {
// The remembered export file ("Plansoll.xlsx").
[[nodiscard]] std::string ExportDatei();
// The remembered template, by default "Stellenplan_Vorlage.xlsx" of the
// program folder.
[[nodiscard]] std::string Vorlage(const std::filesystem::path& programmOrdner);
}  // namespace suedtirol

// The teacher's place by status: "u" (any case) 1, another status 3, none
// 9999.
[[nodiscard]] int LehrerStatusRang(const CLe& lehrer);

// The binding of the library for one export run; the library is unloaded
// when the object goes.
class CSuedtirolExcel {
public:
    // Loads the library (LoadDll) and keeps the result.
    CSuedtirolExcel(std::string exportPfad, std::filesystem::path programmOrdner);
    ~CSuedtirolExcel();
    CSuedtirolExcel(const CSuedtirolExcel&) = delete;
    CSuedtirolExcel& operator=(const CSuedtirolExcel&) = delete;

    // 0 bound, 2 the library does not load, 4 an entry is missing. The
    // library is [Suedtirol] "Dll" ("HorixSuedtirol.dll") of the program
    // folder only, as its ".so".
    int LoadDll();
    [[nodiscard]] int GetLoadResult() const { return m_nLoadResult; }
    void FreeDll();

    // Writes the whole table: 0, or the first negative result of the
    // library, whose error text the user has then seen. The rows end at the
    // first failed row; CloseExcelFile runs whenever the workbook opened.
    int WritePlansoll();

    // By LehrerStatusRang, then by short name (bytes).
    static void SortLehrer(std::vector<CLe*>& lehrer);

private:
    // Shows the library's error text for a negative result; the result.
    int Pruefen(int ergebnis) const;

    std::string m_strExportPfad;
    std::filesystem::path m_ProgrammOrdner;
    std::unique_ptr<CPluginBibliothek> m_pBibliothek;
    int m_nLoadResult = 0;
    OpenExcelFileFn m_pOpenExcelFile = nullptr;
    WriteRowFn m_pWriteRow = nullptr;
    CloseExcelFileFn m_pCloseExcelFile = nullptr;
    GetExcelErrorTextFn m_pGetExcelErrorText = nullptr;
};

// Copies the template over the export file and writes the table: 0 when it
// was written, -1 when the copy, the library or a library call failed (the
// user has seen a message).
int RunSuedtirolExport(const std::string& vorlage, const std::string& exportDatei,
                       const std::filesystem::path& programmOrdner);

// The export button: remembers both names, refuses an empty template, then
// RunSuedtirolExport from the program folder. 0 or -1.
int SuedtirolTransfer(const std::string& vorlage, const std::string& exportDatei);
