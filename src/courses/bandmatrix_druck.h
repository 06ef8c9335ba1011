#pragma once
// The printed lists of the course band matrix: the courses of each band
// with their student counts (list 101, "Bandkursliste") and the students
// shared by every pair of courses (list 102, "Kurs-Kurs-Matrix"). Both take
// their widths and statistics code from the list's print details; a width
// of 0 prints 8 characters.

#include <string>
#include <vector>

#include "courses/bandmatrix_fenster.h"
#include "model/band_kursband.h"
#include "report/bericht.h"

class CKla;
class CKurs;
class CStudent;

// The band matrix's list numbers.
namespace bandmatrixdruck {
constexpr int kMatrix = 100;
constexpr int kBandKurse = 101;
constexpr int kKursKurs = 102;
// A width of the print details in characters (0: 8).
[[nodiscard]] int Breite(int wert);
}  // namespace bandmatrixdruck

// The band matrix grid as shown: cell texts by row and column, the column
// widths (twips; below 16 hidden) and the hidden rows.
struct CMatrixAbbild {
    std::vector<std::vector<std::string>> texte;
    std::vector<int> breiten;
    std::vector<bool> zeileVerborgen;
};

// List 100: the grid copied as shown: its visible caption rows (of the
// first 5) as captions, its visible label columns (of the first 8) sharing
// the label width by their screen widths, every further visible column of
// the cell width; a width of 0 is left to the list.
class CKursBandMatrixListe : public CBericht {
public:
    static constexpr int kKopfZeilen = 5;
    static constexpr int kLabelSpalten = 8;
    CKursBandMatrixListe(const CDruckDetails& details, CMatrixAbbild abbild, bool ersteWiederholen,
                         const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
    // The label width shared by the screen widths (the rest to the last).
    [[nodiscard]] static std::vector<int> LabelBreiten(const std::vector<int>& schirm, int gesamt);

private:
    CDruckDetails m_Details;
    CMatrixAbbild m_Abbild;
    bool m_bErsteWiederholen = false;
    std::vector<int> m_aSpalten;  // the grid's visible columns in order
    std::vector<int> m_aZellen;   // their body cells
    int m_nZeilenTeil = 0;
};

// List 101: one block for the class, the grade or every course class; per
// band its name and course names, then its totals and the courses' counts.
class CBandKursListe : public CBericht {
public:
    CBandKursListe(const CDruckDetails& details, CKla* klasse, int jahrgang, const CSeitenLayout* layout = nullptr,
                   const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
    // The bands (working copies with their courses) of the class, else of
    // the grade (above 0), else all.
    [[nodiscard]] static CKursBandListe Baender(const CKla* klasse, int jahrgang);

private:
    void Block(const CKla* klasse, int jahrgang);
    CDruckDetails m_Details;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;
    int m_nBlockTeil = 0;
    int m_nZeilenTeil = 0;
    std::vector<int> m_aBlockZellen;
    std::vector<int> m_aZellen;  // the label cell, then the numbered cells
};

// List 102: the chosen courses against each other; a cell counts the
// students assigned to both and, in brackets, those who may still take the
// second as an unassigned alternative.
class CKursKursMatrix : public CBericht {
public:
    CKursKursMatrix(const CDruckDetails& details, std::vector<CKurs*> kurse, CKla* klasse, int jahrgang,
                    bool ersteWiederholen, const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
    // Course i of the student: 1 assigned to it, 2 a possible alternative
    // of an unassigned choice, 0 neither.
    [[nodiscard]] static int Zelle(const CStudent& student, const CKurs& kurs);
    // The cell text of the two counts.
    [[nodiscard]] static std::string ZellText(int genommen, int moeglich);

private:
    CDruckDetails m_Details;
    std::vector<CKurs*> m_apKurse;  // not owned
    CKla* m_pKlasse = nullptr;      // not owned
    int m_nJahrgang = 0;
    bool m_bErsteWiederholen = false;
    int m_nZeilenTeil = 0;
    std::vector<int> m_aZellen;
};
