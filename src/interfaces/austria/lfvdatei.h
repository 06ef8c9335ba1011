#pragma once
// CLfvDatei: the teaching-assignment file "KVLFV.BRZ" of the Austrian
// school administration ("Lehrfächerverteilung"): which teacher teaches
// what, in which classes or teaching groups, how many periods with which
// value, and which of his hours are lent to other schools. Beside the file
// it writes a log of the lines the authority must not receive (co-use,
// classes of other schools, subjects without value).
//
// A transfer creates the file, copies variant, number and transfer kind
// into it, opens it, runs the preparation (Vorbereiten, lfvvorbereitung.cpp),
// then the header line, the group records, the subject records and the
// teacher blocks (ExportLehrer), and closes it. The teacher's assignment
// and co-use lines come from LehrerZeilen (lfvzeilen.cpp).

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/nachfrage.h"
#include "interfaces/austria/atklassengruppe.h"
#include "interfaces/imexdatei.h"

class CElement;
class CFa;
class CImExSatz;
class CKla;
class CLe;
class CUnt;

// One coupling line of a lesson as the teacher's assignment entry.
struct CLfvPosten {
    // Kinds: a line of the file, a line of the log (co-use or another
    // school), a line of the log (a subject whose value factor is "0").
    static constexpr int kDatei = 0;
    static constexpr int kMitverwendung = 1;
    static constexpr int kOhneWert = 2;

    CUnt* m_pUnt = nullptr;  // not owned
    int m_nZeile = 0;        // the coupling line, from 0
    int m_nKlassen = 0;      // classes of the line
    std::string m_strGruppe; // teaching group or class for JG_KL
    int m_nArt = kDatei;
    std::string m_strCode;   // official subject code
    int m_nVon = 0;          // the union of the classes' dates, as offsets
    int m_nBis = 0;          // from the school year's start
};

// A teaching group the preparation made for this export: "U" and a
// number, or "|" and an auxiliary class; its classes with the group's
// subject last. The school's aliases stay as they are.
struct CLfvGruppe {
    std::string m_strName;
    std::vector<CElement*> m_apElemente;  // not owned
};

// A teacher's entries in the order the preparation made them.
struct CLfvLehrerPosten {
    CLe* m_pLehrer = nullptr;  // not owned
    std::vector<CLfvPosten> m_aPosten;
};

class CLfvDatei : public CImExFile {
public:
    CLfvDatei(char modus, std::filesystem::path pfad);
    ~CLfvDatei() override;

    // The file, then the log beside it: the file name up to its first "."
    // with "log" (the name and ".log" without "."). A log that cannot be
    // made only drops the log lines.
    int Open(int art) override;
    using CImExFile::Open;
    // The file and, when open, the log.
    int Close() override;
    // A group (kind 12), subject (kind 2) or teacher record (kind 3): 0
    // written, 1 the teacher was skipped; nothing for other kinds.
    int WriteRecord(CImExSatz& satz) override;
    // A text wider than `breite` is cut, a shorter one that is not empty is
    // filled with blanks (width 0: as it is); then ";" unless
    // `ohneTrenner`. A ";" in the text is kept.
    void AppendFeld(std::string& zeile, std::string_view text, int breite, char ohneTrenner) const override;

    // A line that is not empty goes to the log while the log switch is on
    // (nowhere without a log), else to the file.
    void WriteZeile(const std::string& zeile);
    // Head line 1 to 5 (group, subject, teacher, assignment, co-use).
    void WriteKopf(int n);
    // The header line "LFVT".
    void WriteLfvt();
    // Head lines and records of the groups and subjects, then the teacher
    // blocks: the whole file after the preparation.
    int Schreiben();
    // The teacher blocks; a negative value when the walk failed.
    int ExportLehrer();
    // The official code of a subject from its interchange record (kind 2):
    // its alias for the authorities, else (or when that is empty) its
    // statistics text when the statistics code is used; upper case. With
    // `ohneKlammer` the code ends before a "(", trailing blanks removed.
    [[nodiscard]] std::string GegKbz(const CImExSatz& satz, bool ohneKlammer) const;
    // GegKbz of a subject.
    [[nodiscard]] std::string GegKbz(CFa& fa, bool ohneKlammer) const;

    // ---- Preparation and assignment lines (lfvvorbereitung.cpp, lfvzeilen.cpp)
    // Entries, teaching groups and class groups; 0.
    int Vorbereiten();
    // The teacher's assignment, co-use and log lines: 0 when the teacher is
    // written, 1 when not.
    int LehrerZeilen(CImExSatz& lehrerSatz);

    // The clock of the header line; the current local time unless set.
    void SetUhr(const std::tm& uhr) { m_Uhr = uhr; }
    [[nodiscard]] const std::filesystem::path& GetLogPfad() const { return m_LogPfad; }

    char m_cVariante = 'P';
    int m_nNummer = 1;
    char m_cUebertragung = 'E';
    bool m_bStatistikKbz = true;
    int m_nVnrZaehler = 1;

    // State of the transfer (read by the tests).
    bool m_bGruppenErzeugt = false;
    bool m_bFachSaetze = false;
    bool m_bLogSchalter = false;
    std::vector<std::string> m_aZuweisungen;     // SAZ lines of the current teacher
    std::vector<std::string> m_aMitverwendungen; // SAM lines
    std::vector<std::string> m_aLogZeilen;       // SAZ lines for the log
    std::map<std::string, CLfvLehrerPosten, std::less<>> m_LehrerPosten;
    at::CObjektMap<at::CKlassenGruppe> m_KlassenGruppen;
    std::vector<CLfvGruppe> m_aGruppen;  // in the order they were made

private:
    int GruppenSatz(CImExSatz& satz);
    // The lines of a group: its classes, after taking its subject (the last
    // element) off a copy.
    void GruppenZeilen(std::string name, std::vector<CElement*> elemente);
    int FachSatz(CImExSatz& satz);
    int LehrerSatz(CImExSatz& satz);
    // The class line fields of a group record.
    // `gruppe`: the name of a group of this one class, which stands for the
    // class's own alias when the class has none.
    void GruppenKlasse(std::string& zeile, CKla& kla, const std::string& gruppe) const;

    // Preparation steps (lfvvorbereitung.cpp).
    void PostenAnlegen(CUnt& unt, int zeile);
    // Group name and lead class of a line; false when the line is skipped.
    bool GruppeBestimmen(CUnt& unt, const std::vector<CKla*>& klassen, CFa* fa, std::string& gruppe, CKla*& leitKlasse);
    bool HilfsKlasse(CUnt& unt, CKla& kla, CFa* fa);
    std::string NeueUnterrichtsgruppe(const std::vector<CKla*>& klassen, CFa* fa);
    // A group of that name: one made by this export, or a class alias of the
    // school that is no teaching group of an earlier export.
    [[nodiscard]] bool GruppeVorhanden(const std::string& name) const;

    // Assignment lines (lfvzeilen.cpp).
    void MitverwendungsZeilen(CLe& le);
    void PostenZeilen(const CLfvPosten& posten, int lehrerVon, int lehrerBis);

    CImExFile m_Log;
    std::filesystem::path m_LogPfad;
    bool m_bLogOffen = false;
    std::tm m_Uhr{};
    int m_nGruppenZaehler = 0;
    std::map<std::string, std::string, std::less<>> m_ErzeugteVnr;  // short name -> generated number
    CNachfrageObj m_Frage;
    CNachfrage m_MvFrage;
};

// The file name of the log: the export file's name up to and including its
// first "." followed by "log", or the name and ".log"; in the export file's
// folder.
std::filesystem::path LfvLogPfad(const std::filesystem::path& datei);
// The runs of days of a day pattern ("1" taught, "0" not, "F" holiday)
// after its leading "F" took the first other character: from and to as
// offsets ("FF11100011" gives 0-4 and 8-9).
std::vector<std::pair<int, int>> LfvTagesLaeufe(std::string muster);
