#pragma once
// CImExStpTransfer: the worker of the school-data transfer format
// ("Schuldatentransferformat"), the text file through which master data,
// lessons and the time grid are exchanged with the student administration
// program Magellan. One record per line, columns separated by ';', every
// line introduced by a two-character tag ("U1", "L1", ...). The import reads
// "STFHO.TXT" and turns each line into one or several interchange records;
// the export writes "HOSTF.TXT" from the records of the export walks.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "interfaces/germany/stptransferzeile.h"

class CGru;
class CStTafel;
class CZeitraster;

class CImExStpTransfer : public CStpTransferLeser {
public:
    // The column of the subject in "U1" lines unless set otherwise.
    static constexpr int kFachSpalte = 7;

    CImExStpTransfer(char modus, std::filesystem::path pfad);
    ~CImExStpTransfer() override;

    // The column of the subject in "U1" lines.
    void SetFachSpalte(int spalte) { m_nFachSpalte = spalte; }
    // Teacher values ("L5") are summed into the teacher instead of making
    // value lessons.
    void SetWertImport(int an) { m_bWertImport = an; }
    // Reads one line: 1 when its records were handed to the model already,
    // 0 when the driver is to dispatch the record.
    int ReadRecord(CImExSatz& satz) override;
    // The line or lines of the entity the record holds. 0.
    int WriteRecord(CImExSatz& satz) override;

    // The lesson group of a week pattern, one character per school week
    // from the week of the school year's first day ('X' a week with
    // lessons); an equal group is reused, a new one is appended to the
    // group list. Null for a pattern without 'X'.
    CGru* GruppeAusWochen(std::string_view muster);
    // A name with a trailing number: the name cut before the digits when the
    // number is at least 1 and two or more characters precede it (else
    // whole), and the number (0 without digits).
    [[nodiscard]] static std::pair<std::string, int> SplitNameNummer(std::string_view name);

private:
    // The import of one tag (stptransfer_lesen.cpp): 1 when the line
    // committed its records itself.
    int Lesen(const std::string& tag, CImExSatz& satz);
    int LeseGesperrt(CImExSatz& satz, int art, const char* buchstabe);
    int LeseWerte(CImExSatz& satz);
    int LeseStudent(CImExSatz& satz);
    int LeseUnterricht(CImExSatz& satz);
    int LesePlatzierungen(CImExSatz& satz);
    // "U0": the school year's fields, and the time grid when the days and
    // periods are in range (stptransfer_zeitraster.cpp).
    void LeseSchuldaten(CImExSatz& satz);
    void ZeitrasterAnwenden();

    // The export of one kind (stptransfer_schreiben.cpp).
    void SchreibeStudent(const CImExSatz& satz);
    void SchreibeStTafel(const CImExSatz& satz);
    void SchreibeUnterricht(CImExSatz& satz);

    const CStTafel* m_pLetzteStTafel = nullptr;
    std::string m_strGruppenName;
    int m_nWertUnt = -1;
    int m_nFachSpalte = kFachSpalte;
    int m_bWertImport = 0;
    std::unique_ptr<CZeitraster> m_pZeitraster;
    bool m_bWartetAufKlassen = false;
};
