#pragma once
// CSchorgDatei: the school-organisation file "KVSORG.BRZ" of the Austrian
// school administration: which classes the school runs in the school year,
// with their school form, their students, the dates of a class that does
// not run the whole year, and their grade. Classes that share an alias name
// and a department are reported as one class with their students added.
//
// A transfer writes the header line (WriteKopf), the column head
// (WriteSpaltenKopf), collects the classes (KlassenSammeln) and writes one
// line per collected class (WriteKlassen).

#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "interfaces/imexdatei.h"

class CKla;

class CSchorgDatei : public CImExFile {
public:
    CSchorgDatei(char modus, std::filesystem::path pfad);

    // "SCHORG  ;", school number, school year, and variant and number as
    // one field ("P,03").
    void WriteKopf();
    void WriteSpaltenKopf();
    // The reported classes in their order: this school's classes whose
    // name begins with a digit and that are not ignored, merged by alias
    // (or short) name and department, ordered by both. The number collected.
    int KlassenSammeln();
    // One line per collected class, one progress step each.
    void WriteKlassen();

    // The clock of the lines' date and time; the current local time at
    // every line unless set.
    void SetUhr(const std::tm& uhr) { m_Uhr = uhr; }

    struct SKlasse {
        CKla* m_pKla = nullptr;  // not owned
        // The students of the classes merged into this one.
        int m_nMaennlich = 0;
        int m_nWeiblich = 0;
    };
    [[nodiscard]] const std::vector<SKlasse>& GetKlassen() const { return m_aKlassen; }

    char m_cVariante = 'P';
    int m_nNummer = 1;

private:
    [[nodiscard]] std::tm Uhr() const;

    std::vector<SKlasse> m_aKlassen;
    std::optional<std::tm> m_Uhr;
};
