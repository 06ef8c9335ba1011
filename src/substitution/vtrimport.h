#pragma once
// CVtrImport: reading the substitution data (absences, substitutions,
// events, absence ranges; when the planning is replaced also the calendar
// days, the teachers' value smoothing and the absence reasons, merged by
// short name) of another data file into the current one. When
// the existing data are kept, the import runs with diagnosis: records that
// exist already are skipped, an absence overlapping one held is not taken
// and listed, and from the first substitution on nothing more is read once
// such a conflict was found (what was imported is deactivated).

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class CDiagItemList;
class CVertretung;
class CVeranstaltung;

class CVtrImport {
public:
    // The key of the diagnosis window.
    static constexpr int kDiagSchluessel = 30313;

    // Whether the line is skipped (1) or read as usual (0), by its tag.
    int ReadVtrImportZeile(std::string_view zeile);

    // The run: Beginnen resets the substitution planning (keeping its data
    // with `behalten`), Zeile takes the file's lines one at a time (false
    // once the run stops), Beenden finishes the reading and opens the
    // diagnosis when a conflict was found.
    void Beginnen(bool behalten);
    bool Zeile(std::string_view zeile);
    void Beenden();
    // The whole run over a data file; false when it could not be read.
    bool DateiLesen(const std::filesystem::path& pfad, bool behalten);
    // The import of another data file's substitution planning: a file that
    // is no data file of the program is refused (10004.1, also when
    // `still`); replacing the planning is confirmed first unless `still`
    // (40016, Cancel changes nothing). 0 after a complete read, -1 when
    // nothing was imported.
    int ImportVtrDaten(const std::filesystem::path& pfad, bool behalten, bool still);

private:
    // The main records the last "0V" and "0W" lines made; null after a
    // skipped one.
    const CVertretung* m_pVertretung = nullptr;
    const CVeranstaltung* m_pVeranstaltung = nullptr;
    bool m_bMitDiagnose = false;
    bool m_bGestoppt = false;
};

// Opens the diagnosis window (key 30313) with the entries; the window takes
// the list. The interface registers it; without one nothing opens.
using VtrImportDiagOeffner = std::function<void(std::unique_ptr<CDiagItemList>& liste)>;
void SetVtrImportDiagOeffner(VtrImportDiagOeffner oeffner);
