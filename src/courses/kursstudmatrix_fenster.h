#pragma once
// CKursStudMatrixFenster: the descriptor of the course x student matrix
// ('Sm', record letter c, "Kurs-Studenten-Matrix"): the print settings
// (three option digits, font and page layout, kept in the record "0Dc1"
// after the window record), the student and course lists of a printout,
// the undo stack of the matrix's cell actions and the grade and class the
// matrix shows.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "courses/kursliste_auswahl.h"
#include "courses/matrixfenster.h"
#include "model/elementptrliste.h"
#include "model/undostapel.h"

class CKla;

class CKursStudMatrixFenster : public CMatrixFenster {
public:
    static constexpr std::size_t kSatzLaenge = 374;

    CKursStudMatrixFenster();

    // ---- records ----
    void WriteRecords(CAsciZeilen& zeilen) override;
    void ReadNebenSatz(std::string_view line) override;
    // The print-settings record "0Dc1".
    [[nodiscard]] std::string WriteDruckRecord() const;
    void ReadDruckRecord(std::string_view line);
    // Texts: font and page layout; switch: the first-label-column flag;
    // numbers: caption orientation and page-width restriction.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
    // A document closes or a file is about to be read: the window record
    // and the print settings go back to their start; the undo entries go,
    // no class, grade 0.
    void Grundstellung() override;
    // The current period changed: the undo entries name courses of the
    // period left, so they go; grade and class stay.
    void PeriodeGewechselt() { m_Undo.Clear(); }

    CSeitenLayout m_Layout;
    CSchrift m_Schrift;
    CElementPtrListe m_Studenten;  // the students of a printout
    std::vector<CKursSchluessel> m_aKurse;  // the courses of a printout; empty: all
    // The first-label-column flag, the column-caption orientation and the
    // page-width restriction of the printout.
    std::array<int, 3> m_aDruck{};
    CUndoStapel m_Undo;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    void DruckGrundstellung();
};

// The descriptor in the static list; null before it was put there.
CKursStudMatrixFenster* GetKursStudMatrixFenster();
// Puts the descriptor in the place of the generic 'Sm' one (once).
void KursStudMatrixFensterAnmelden();
