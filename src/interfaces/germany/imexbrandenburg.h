#pragma once
// CImExBrandenburg: the worker of the Brandenburg statistics interface.
// It reads the state's key file "schluessel.txt" (one description per
// line: key, text, category) and teacher file "lehrkstd.txt" (school
// number, payroll number, name, forename, weekly target), and writes the
// three files of a school: the teacher reductions "LA", the teachers'
// lessons "LU" and the students' courses "SK", each a line of fields
// separated by ';'.
//
// The export first sums the weekly periods of every teacher from the
// coupling lines of all lessons (CollectLessons); the teacher passes then
// write one LA line per reduction alias and one LU line per summed entry.
// Faults in the data never stop the export: they are listed as
// CBrandenburgProblem entries in the worker's diagnosis list.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/nachfrage.h"
#include "interfaces/germany/lehrerschluessel.h"
#include "interfaces/imexdatei.h"

class CDiagItemList;
class CElement;
class CKla;
class CLe;
class CUnt;

// The teacher record kinds that select the LA and LU layouts.
inline constexpr int kBrandenburgLA = 0x1003;
inline constexpr int kBrandenburgLU = 0x2003;
// The record kind of a student's course choice.
inline constexpr int kImExKurswahlSatz = 24;

// One summed entry of a teacher: the coupling lines with the same reduction
// flag, class count, first class name and key.
struct CImExBrandenburgPosten {
    CUnt* m_pUnt = nullptr;        // the lesson of the first line that contributed; not owned
    int m_nZeile = 0;              // that line's index within its lesson
    int m_nKlassen = 0;            // classes of the line
    std::string m_strKlasse;       // the first class's short name; empty without one
    double m_dWert = 0.0;          // summed weekly periods
    std::string m_strSchluessel;   // subject short name + ";" + the line's "Art,Bez" text
    int m_bErmaessigung = 0;       // 1: a reduction (LA), 0: a lesson (LU)
    CKla* m_pKlasse = nullptr;     // the first class; not owned
};

// The entries of one teacher.
struct CImExBrandenburgGruppe {
    CLe* m_pLehrer = nullptr;  // not owned
    std::vector<CImExBrandenburgPosten> m_aPosten;
};

class CImExBrandenburg : public CImExFile {
public:
    CImExBrandenburg(char modus, std::filesystem::path pfad);
    ~CImExBrandenburg() override;

    // One line of the key file (kind 7) or the teacher file (kind 3) into
    // the record. An empty line and a teacher of another school are
    // skipped (1).
    int ReadRecord(CImExSatz& satz) override;
    // Fills the teacher groups from all lessons; once before the LA pass.
    void CollectLessons();
    // By the record's whole kind word: the LA or LU lines of a teacher, the
    // SK line of a course choice; any other kind as the base writes it.
    int WriteRecord(CImExSatz& satz) override;
    int WriteLA(CImExSatz& satz);
    int WriteLU(CImExSatz& satz);
    // One course choice: the record's student (the entity it holds, else
    // its short name in field 0) and the choice of sub-position 1.
    int WriteSK(CImExSatz& satz);

    [[nodiscard]] const CImExBrandenburgGruppe* FindGruppe(const std::string& lehrer) const;
    [[nodiscard]] CDiagItemList* GetDiagListe() const { return m_pDiagListe.get(); }
    // Hands the diagnosis list over (the worker keeps none afterwards).
    [[nodiscard]] std::unique_ptr<CDiagItemList> TakeDiagListe();
    // The switchable message of a wrong school number.
    [[nodiscard]] CNachfrage& SchulNrMeldung() { return m_SchulNrMeldung; }

private:
    void Problem(int kategorie, int meldung, CUnt* unt, CElement* element);

    std::map<std::string, CImExBrandenburgGruppe> m_Gruppen;
    CNachfrage m_SchulNrMeldung;
    int m_bOSZ = 0;
    std::unique_ptr<CDiagItemList> m_pDiagListe;
    // Teachers findable by name while an import runs.
    std::optional<CLehrerNamensSchluessel> m_Schluessel;
};
