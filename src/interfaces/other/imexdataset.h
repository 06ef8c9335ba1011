#pragma once
// CImExDataset: the worker of the exchange with Dataset (Rolls), the Irish
// school administration. The import reads "dsBasicData.txt" (tagged,
// tab-separated lines SU, TE, CL, ST, LE, CO): Dataset's codes of subjects,
// teachers and classes become the elements' alias names, so that the next
// import finds the same elements and the export writes the codes again.
// The export writes "kvBasicData.txt" (LE, CO) and "kvLesson.txt" (TI, the
// placements). Written lines have no tab after their last field.

#include <filesystem>
#include <functional>
#include <string>

#include "interfaces/imexdatei.h"

class CImExDataset : public CImExFile {
public:
    // The phase of the import, for the page's info line.
    using InfoFn = std::function<void(const std::string& text)>;

    CImExDataset(char modus, std::filesystem::path pfad);

    void SetInfo(InfoFn fn) { m_Info = std::move(fn); }
    // One line into the record by its tag; other tags leave the record
    // empty. 0.
    int ReadRecord(CImExSatz& satz) override;
    // One line of a lesson, placement or course choice; 1 (nothing written)
    // for a lesson record without class or lesson alias.
    int WriteRecord(CImExSatz& satz) override;

    // Field n (from 1) of the current line split at every tab, as it
    // stands; empty when the line has fewer fields.
    [[nodiscard]] std::string Spalte(int n) const
    {
        std::string feld;
        GetFeld(n, feld);
        return feld;
    }

private:
    void Feld(std::string_view text) { AppendFeld(m_strZeile, text, 0, 0); }
    void LetztesFeld(std::string_view text) { AppendFeld(m_strZeile, text, 0, 1); }
    int SchreibeUnterricht(CImExSatz& satz);
    int SchreibeStunde(CImExSatz& satz);

    InfoFn m_Info;
    std::string m_strLetzterTag;
};

namespace dataset {
// "Importpath" and "Exportpath" of section "Dataset".
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
// The file of the folder (one final separator of the folder dropped).
[[nodiscard]] std::filesystem::path DateiIm(const std::string& ordner, const std::string& name);
}  // namespace dataset

// Reads "dsBasicData.txt" of the folder and recomputes the course data; a
// file that cannot be read shows its error and name. 0.
int DatasetImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {},
                  const CImExDataset::InfoFn& info = {});
// Writes "kvBasicData.txt" and "kvLesson.txt" into the folder; a file that
// cannot be written shows its error and name, and the other one is still
// written. 0.
int DatasetExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {},
                  const CImExDataset::InfoFn& info = {});
