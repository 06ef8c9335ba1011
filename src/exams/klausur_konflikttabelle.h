#pragma once
// The rows of the conflicts window without widgets: for every day of the
// chosen exams the periods from the smallest first to the largest last
// period of that day are computed once each, and every course conflict
// found there becomes a row with nine cells. The table owns the conflict
// lists its rows point into.

#include <memory>
#include <string>
#include <vector>

#include "exams/klausur_konflikt.h"

class CKlausur;
class CKlausurListe;

// One day and period to compute.
struct CKlausurZeit {
    int nTag = 0;
    int nStunde = 0;
    bool operator==(const CKlausurZeit&) const = default;
};

// The days and periods of the exams (in list order, deleted ones skipped).
std::vector<CKlausurZeit> KonfliktZeiten(const std::vector<CKlausur*>& auswahl);

class CKlausurKonfliktTabelle {
public:
    static constexpr int kSpalten = 9;

    CKlausurKonfliktTabelle();
    ~CKlausurKonfliktTabelle();
    CKlausurKonfliktTabelle(const CKlausurKonfliktTabelle&) = delete;
    CKlausurKonfliktTabelle& operator=(const CKlausurKonfliktTabelle&) = delete;

    // Computes every row afresh over the list's chosen exams.
    void Aktualisieren(const CKlausurListe& liste);
    // Computes the rows for the exams chosen now, in the list's conflict
    // mode. In mode 1 the chosen exams are copied first and the rows refer
    // to the copies, which the table keeps until the next call: the exam
    // the matrix chose is a temporary one.
    void AuswahlUebernehmen(const CKlausurListe& liste);
    // No rows any more (the data they point into are going).
    void Leeren();
    [[nodiscard]] int GetZeilen() const { return static_cast<int>(m_apZeilen.size()); }
    [[nodiscard]] CKlausurKonflikt* GetKonflikt(int zeile) const;
    // The cell text of a row's logical column (0 date ... 8 classes).
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const;
    // Cancellations in substitution planning for the rows that are not
    // handled yet: the row's teacher, else the teacher of the lesson's first
    // line with the subject; then the rows are computed afresh. The number
    // of rows handed over.
    int EntfaelleErzeugen(const std::vector<int>& zeilen, const CKlausurListe& liste);
    // The heading of a logical column.
    [[nodiscard]] static std::string Ueberschrift(int spalte);

private:
    void Berechnen(const CKlausurListe& liste, const std::vector<CKlausur*>& auswahl);

    std::vector<std::unique_ptr<CKlausur>> m_apKopien;  // mode 1: the chosen exams as they were
    std::vector<std::unique_ptr<CKlausurKonfliktListe>> m_apListen;
    std::vector<CKlausurKonflikt*> m_apZeilen;
};
