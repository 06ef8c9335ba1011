#pragma once
// CKursKopplungFenster: the descriptor of the course band matrix ('Kk',
// record letter b, "Kurs-Band-Matrix"): the band sorting shared by every
// matrix, the undo stack of band edits, the grade and class, and the print
// settings of the three band-matrix lists, which it writes after its window
// record as the records "0Db1" to "0Db3".

#include <array>
#include <cstdint>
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

// The print details of one band-matrix list.
struct CDruckDetails {
    int m_nErste = 10;          // the first number
    int m_nBeschriftung = 0;    // label width in characters; 0: 8
    int m_nZellen = 0;          // cell width in characters; 0: 8
    std::string m_strStatistik;  // statistics code
    bool m_bErsteWiederholen = false;  // repeat the first column

    // Everything but the label width.
    void Set(int erste, int zellen, std::string_view statistik, bool wiederholen);
    bool operator==(const CDruckDetails&) const = default;
};

class CKursKopplungFenster : public CMatrixFenster {
public:
    static constexpr int kListeMatrix = 100;
    static constexpr int kListeBandKurse = 101;
    static constexpr int kListeKursKurs = 102;

    CKursKopplungFenster();

    // ---- records ----
    void WriteRecords(CAsciZeilen& zeilen) override;
    void ReadNebenSatz(std::string_view line) override;
    // The print-settings record of list '1', '2' or '3'.
    [[nodiscard]] std::string WriteDruckRecord(char liste) const;
    void ReadDruckRecord(std::string_view line);
    // Texts: font and page layout; switch: the first list repeats its first
    // column; numbers: band sorting, count, the three print values, the
    // list chosen last, the first list's first number and cell width.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
    // A document closes or a file is about to be read: the window record
    // and the print settings go back to their start; Clear runs.
    void Grundstellung() override;
    // The undo entries go; no class, grade -1.
    void Clear();

    // The list 100, 101 or 102 (others are ignored).
    void StoreDruckDetails(int liste, const CDruckDetails& details);
    [[nodiscard]] CDruckDetails LoadDruckDetails(int liste) const;

    int m_nBandSort = 512;  // "BandSort"
    CSeitenLayout m_Layout;
    CSchrift m_Schrift;
    CElementPtrListe m_Kursauswahl;
    std::vector<CKursSchluessel> m_aKurseDruck;  // the courses chosen to print, by lesson and subject
    int m_nAnzahl = 10;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = -1;
    CUndoStapel m_Undo;
    std::array<CDruckDetails, 3> m_aDetails{};
    // The first-label-column flag, the column-caption orientation and the
    // further number of the band-matrix print.
    std::array<int, 3> m_aDruckWerte{};
    int m_nDruckListe = kListeMatrix;  // the list chosen last

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    void DruckGrundstellung();
};

// The descriptor in the static list; null before it was put there.
CKursKopplungFenster* GetKursKopplungFenster();
// Puts the descriptor in the place of the generic 'Kk' one (once).
void KursKopplungFensterAnmelden();
