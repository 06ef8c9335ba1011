#pragma once
// CAbtModul: the department timetable module. A school that plans department
// by department keeps one data file per department beside its whole file:
// the export distributes the open school into one file per department
// ("<folder><short name>.kvn", folder "abt" of the default folders, else the
// working folder), the import collects the department files back, and the
// merge mixes the lessons of any data file into the open school. The export
// and import walk the departments through a dialog (the caller's, so that
// tests and the window share the walk); what the data-file reader and writer
// must know while the module runs is the school's CAbtZustand.
//
// One module object lives for one run of a command.

#include <filesystem>
#include <functional>
#include <string>

class CAbt;
class CElement;
class CHDoc;
class CImExFile;
class CUnt;

class CAbtModul {
public:
    // The dialog of a run: shown once per department while the index is
    // below the department count; it calls Ok, Alle, Uebergehen or
    // Abbrechen.
    using Dialog = std::function<void(CAbtModul& modul)>;

    explicit CAbtModul(CHDoc& doc);
    CAbtModul(const CAbtModul&) = delete;
    CAbtModul& operator=(const CAbtModul&) = delete;
    ~CAbtModul();

    // ---- Commands ----------------------------------------------------------

    // befehl::kAbtExport: one file per department with classes. With several periods the
    // user is asked first (10503). The document's modified flag stays.
    void ExportAbteilungen(const Dialog& dialog);
    // befehl::kAbtImport: the department files read back; the document is then modified.
    void ImportAbteilungen(const Dialog& dialog);
    // befehl::kAbtEinmischen: the lessons, new elements and sequences of any data file added
    // to the open school; existing elements stay as they are.
    void MergeUnterricht(const std::filesystem::path& datei);
    // befehl::kAbtVerabredungen: not realised (10121.1).
    static void Verabredungen();

    // ---- The dialog's buttons ----------------------------------------------

    // OK: this department; the dialog then ends and the loop moves on to
    // the next department.
    void Ok(bool mitLehrern);
    // Every remaining department without further dialogs; the dialog then
    // ends as by Abbrechen.
    void Alle(bool mitLehrern);
    // The next department; the dialog stays open.
    void Uebergehen();
    // The run ends (with its end messages).
    void Abbrechen();

    // ---- The walk ----------------------------------------------------------

    void Start();
    void NextAbteilung();
    void SetOrdner();
    void MarkKlassen();
    void ProcessAbteilung();
    void ImportAbteilung();
    // Reads the file named by the module into the open school; false when
    // it cannot be opened or was refused (two or more period records).
    bool ReadDatei();

    [[nodiscard]] bool IsExportLauf() const { return m_bExportLauf; }
    [[nodiscard]] bool IsFertig() const { return m_nIndex >= m_nAnzahl; }
    [[nodiscard]] CAbt* GetAbteilung() const;
    [[nodiscard]] const std::filesystem::path& GetDatei() const { return m_Datei; }
    [[nodiscard]] const std::string& GetOrdner() const { return m_strOrdner; }
    [[nodiscard]] int GetKlassen() const { return m_nKlassen; }
    [[nodiscard]] int GetUnterrichte() const { return m_nUnterrichte; }
    [[nodiscard]] int GetFertig() const { return m_nFertig; }
    [[nodiscard]] int GetKlassenGesamt() const { return m_nKlassenGesamt; }
    [[nodiscard]] bool IsAbgebrochen() const { return m_bAbgebrochen; }
    [[nodiscard]] bool IsMitLehrern() const { return m_bMitLehrern; }

    // The summary of an export: "Abteilungen: n", the total of classes and
    // "Es wurden Abteilungen exportiert".
    [[nodiscard]] static std::string ExportZusammenfassung(int abteilungen, int klassen);

private:
    void DialogSchleife(const Dialog& dialog);
    // A short name that would leave the folder gets no file (message).
    [[nodiscard]] static bool IstDateiName(const std::string& kurzname);
    [[nodiscard]] bool DateiLaden(CImExFile& datei) const;
    void DateiLesen(CImExFile& datei);
    void ReadElementSatz(const std::string& zeile);
    void PrepareUnterricht();
    void ReadUnterrichtSatz(const std::string& zeile);
    void ExportDatei();

    CHDoc& m_Doc;
    std::string m_strOrdner;
    std::filesystem::path m_Datei;
    int m_nFertig = 0;
    int m_nKlassen = 0;
    int m_nUnterrichte = 0;
    int m_nKlassenGesamt = 0;
    int m_nAnzahl = 0;
    int m_nIndex = -1;
    bool m_bExportLauf = false;
    bool m_bAbgebrochen = false;
    bool m_bMitLehrern = false;
    // Reading a file.
    CElement* m_pElement = nullptr;
    CUnt* m_pUnt = nullptr;
    bool m_bUntVorbereitet = false;
    int m_nHoechsteNr = 0;
};
