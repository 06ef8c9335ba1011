#pragma once
// The exchange with NISA-Stabil (Niedersachsen), fixed-column text files in
// one folder: the import reads the key file "SCHLUESS.TXT" (subjects and
// reduction keys) and the teacher file "LVEXP.TXT" (teachers with their
// qualifications and reduction hours); the export writes "LVIMP.TXT", per
// teacher the weekly hours of the lessons of a date range, split into
// reduction codes, two counters and class codes.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"
#include "interfaces/imexsatz.h"

class CDatum;
class CLe;

// Code-value pairs with a kind letter ('E' reductions, 'S' classes): a code
// added again adds to its value; the pairs come out by value, largest
// first, equal values in the order of insertion.
class CNisaStundenListe {
public:
    explicit CNisaStundenListe(char art) : m_cArt(art) {}

    void Add(const std::string& code, int wert);
    [[nodiscard]] std::vector<std::pair<std::string, int>> Geordnet() const;
    // Five slots of five characters: the code's last two characters and the
    // weekly periods in tenths as "%03d"; free slots are the filler ("00"
    // for reductions, the largest pair's code for classes) and "000".
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] char GetArt() const { return m_cArt; }

private:
    char m_cArt;
    std::vector<std::pair<std::string, int>> m_aPaare;
};

class CNisaStabilFile : public CImExFile {
public:
    // The sections of an import file.
    static constexpr int kKeinAbschnitt = 0;
    static constexpr int kSchluessel = 1;
    static constexpr int kLehrer = 2;

    CNisaStabilFile(char modus, std::filesystem::path pfad);

    // Import: the next line into the record (a header line sets the
    // section and imports nothing, 1). A teacher line is imported here with
    // its qualifications and reduction lessons and returns 1 as well.
    int ReadRecord(CImExSatz& satz) override;
    // Export: a teacher's line; '?' teachers and teachers lettered '-'
    // write nothing. Other kinds write the record's line. 0.
    int WriteRecord(CImExSatz& satz) override;

    // The export range (day numbers, inclusive).
    void SetZeitraum(int vonTag, int bisTag);
    // The coupling lines with a teacher of the lessons valid in the range
    // and without the excluded letters, grouped by teacher.
    void SammleGruppen(const std::string& ausschluss);
    [[nodiscard]] const std::map<std::string, CImExGruppe>& Gruppen() const { return m_Gruppen; }
    [[nodiscard]] int GetAbschnitt() const { return m_nAbschnitt; }

private:
    int LeseSchluessel(CImExSatz& satz);
    int LeseLehrer(CImExSatz& satz);
    void Lehrbefaehigungen(const std::string& schluessel);
    void Ermaessigungen(const std::string& schluessel);
    // The reduction, counter and class strings of the teacher's group.
    void Texte(const CImExGruppe& gruppe);
    [[nodiscard]] std::string Fix(int position, int laenge) const { return GetFixFeld(position, laenge); }

    int m_nAbschnitt = kKeinAbschnitt;
    std::map<std::string, CImExGruppe> m_Gruppen;
    int m_nVonTag = 0;
    int m_nBisTag = 0;
    std::string m_strErmaessigung;
    std::string m_strKlassen;
    std::string m_strZaehler;
};

namespace nisastabil {
// "Importpath" and "Exportpath" (default "c:\EXC") and "Exclude" (default "-").
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
[[nodiscard]] std::string Ausschluss();
// The file in the folder, typed with or without a final separator.
[[nodiscard]] std::filesystem::path Datei(const std::string& ordner, const char* name);
}  // namespace nisastabil

// Keeps the folder and reads "SCHLUESS.TXT", then "LVEXP.TXT"; a file that
// cannot be read shows its error and its name. 0, or the negative result.
int NisaStabilImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
// Keeps the folder and writes "LVIMP.TXT" for the range: without a school
// number message 40029, for a range outside the school year (or ending
// before it starts) message 18, and no file. 0, or a negative result.
int NisaStabilExport(const std::string& ordner, const CDatum& von, const CDatum& bis,
                     const CImExBase::FortschrittFn& fortschritt = {});
