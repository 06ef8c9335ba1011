#pragma once
// CPPATBesoldung: the work of the salary window's month page without its
// widgets, for the Austrian schools of type "BS" (the fixed-width salary
// file and the salary statement) and "HS" (the values subsystem's salary
// file and monthly list, which are not built: their buttons stay off). The
// page computes a month for the selected teachers, exports it and makes
// the statement.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexbase.h"
#include "values/monatskonto.h"

class CBericht;
class CLe;
class CSchrift;

// The "BS" export file: `MDLFile` with a separator and a '.' is cut after
// its last separator, a name that is not empty ends in a separator, then
// the school number's first 6 characters and ".IPA". None when the school
// number is empty or holds a path separator or "..".
[[nodiscard]] std::optional<std::string> BSExportDatei(std::string_view mdlFile, std::string_view schulNummer);

class CPPATBesoldung {
public:
    // School type 3 is "BS" (section "AT-BS"), any other "HS" ("AT-HS").
    explicit CPPATBesoldung(int schulart);
    virtual ~CPPATBesoldung();
    CPPATBesoldung(const CPPATBesoldung&) = delete;
    CPPATBesoldung& operator=(const CPPATBesoldung&) = delete;

    [[nodiscard]] bool IstBS() const { return m_bBS; }
    [[nodiscard]] const std::string& GetSektion() const { return m_strSektion; }
    // The export and the print exist for "BS" only.
    [[nodiscard]] bool ExportMoeglich() const;
    [[nodiscard]] bool DruckMoeglich() const;

    // The month's accounts, one per selected teacher in selection order,
    // with the status bar's progress: their number.
    int Rechnen();
    // The export file of the settings (messages 40029.1 and 40003.1 when
    // there is none): empty then.
    [[nodiscard]] std::string ExportDatei() const;
    // The export button: file name, the question 40004 for an existing
    // file, the calculation (40142.1 without teachers) and Transfer. 0 when
    // written.
    int Exportieren();
    // Writes the accounts to the file; the open result (0 written).
    int Transfer(const std::filesystem::path& datei);
    // The statement over a fresh calculation; none (40142.1) without
    // teachers or for "HS".
    std::unique_ptr<CBericht> ErstelleBericht(const CSchrift* schrift);

    // The settings of the page's section.
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;
    // The default of `MDLFile`: empty for "BS", "KVMDL.BRZ" for "HS".
    [[nodiscard]] std::string MdlFileVorgabe() const;

    int m_nMonat = 1;
    std::string m_strMDLFile;
    std::vector<CLe*> m_apAuswahl;  // the teacher selection; not owned
    CMonatsKonten m_aKonten;
    int m_nRechenMonat = 0;
    bool m_bDetail = true;
    // The page's progress bar while the file is written.
    CImExBase::FortschrittFn m_fnFortschritt;

private:
    bool m_bBS;
    std::string m_strSektion;
};
