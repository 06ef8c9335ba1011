#pragma once
// CImExDedUD: the worker of the Bavarian teacher-data program DedUD. It
// reads DedUD's four comma-separated files (teachers, subjects, classes and
// lesson statistics; ReadRecord, dedudlesen.cpp) and writes the lesson
// statistics file "STDPLAN.TXT": one line per class of every coupling line
// of every lesson, with class, subject, teacher, periods, coupling code,
// room, school number, school type and the teacher's value, and in the
// Atlantis variant ten further columns (ExportStdplan, stdplan.cpp).
//
// While a worker lives the values are computed with partial validity
// ranges scaled by school days; the school's setting comes back when the
// worker ends.

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/germany/teilschultage.h"
#include "interfaces/imexdatei.h"

class CImExSatz;
class CKla;
class CLe;
class CUnt;
struct CUntVerlaufDaten;

class CImExDedUD : public CImExFile {
public:
    // `ueberschreiben`: 1 imported texts replace existing values, 0 they
    // only fill empty ones. The caller sets ',' and '"' as separator and
    // quote character.
    CImExDedUD(char modus, std::filesystem::path pfad, int ueberschreiben);

    // Auto coupling and the prefix of the coupling codes ("a/" follows it).
    void SetKopplung(int autoKopplung, const std::string& prefix);
    void SetAtlantis(int atlantis) { m_bAtlantis = atlantis; }
    // Writes the whole statistics file into the opened worker. 0.
    int ExportStdplan();
    // The lines of one class of one coupling line; `satz` holds the line's
    // kind-5 record.
    void WriteStdplanZeilen(CUnt& unt, int zeile, const CUntVerlaufDaten& gruppe, CImExSatz& satz, CKla* kla);
    // The next coupling code: a0 .. a9, aa .. az, b0 ...
    void NextKopplungsKz();
    // One line of the file of the record's kind (3, 2, 4 or 5). 0; -1 for a
    // line that cannot be taken (named in the message list: the file fails).
    int ReadRecord(CImExSatz& satz) override;

    [[nodiscard]] const std::string& GetKopplungsKz() const { return m_strKopplungsKz; }
    [[nodiscard]] int GetFeldModus() const { return m_nFeldModus; }
    [[nodiscard]] int GetUeberschreiben() const { return m_bUeberschreiben; }

    // The school types that count as vocational.
    [[nodiscard]] static bool IstBerufsschule(const std::string& schulart);

private:
    // The columns of the file read so far: column n (from 1), unquoted.
    [[nodiscard]] std::string Spalte(int n) const;
    // Why the line read cannot be taken (a control character, a column
    // longer than any name); empty when it can.
    [[nodiscard]] std::string ZeilenFehler() const;
    void LeseLehrer(CImExSatz& satz) const;
    void LeseFach(CImExSatz& satz) const;
    void LeseKlasse(CImExSatz& satz) const;
    void LeseUnterricht(CImExSatz& satz) const;
    // A line of another school number than the school's is not imported.
    [[nodiscard]] bool FremdeSchulnummer(const std::string& spalte) const;
    // A class of another school than the school's.
    [[nodiscard]] bool IstFremdeSchule(const CKla* kla) const;
    // The student count N of the coupling line.
    [[nodiscard]] int Schuelerzahl(const CUnt& unt, int zeile, const CImExSatz& satz) const;

    // Declared first: the setting is switched before anything else and put
    // back after everything else.
    CTeilSchultageSchalter m_WertSchalter;
    int m_bUeberschreiben;
    int m_nFeldModus;
    int m_nLetzteNr = -1;
    int m_bAutoKopplung = 1;
    std::string m_strKopplungsKz = "a/";
    int m_nSchulNr = 0;
    int m_bBerufsschule = 0;
    const CLe* m_pAusgeschlossen = nullptr;
    std::vector<std::string> m_aUntKz;
    int m_bAtlantis = 0;
};
