#pragma once
// CFehlProtokoll: the lessons the placement gave up in the current plan
// variant, with the circumstances of each failure, and the re-placement
// stage over them (NachsetzStufe): the badly placed hours of the logged
// lessons are taken out (not those of a double period or block standing
// whole), then their open hours are placed again at the best slot, the
// double periods and blocks asked for whole.

#include <cstdint>
#include <map>
#include <vector>

class COptimierung;
class CUnt;

struct CFehlEintrag {
    CUnt* m_pUnt = nullptr;
    int m_nBlockLaenge = 1;
    int m_nWert = 0;
    int m_nSchwierigkeit = 0;
    int m_nGewicht = 0;
    int m_nNummer = 0;  // sequence number
};

struct CFehlListe {
    std::vector<CFehlEintrag> m_aEintraege;
    int m_nDurchschnitt = 0;  // 0 = not yet computed

    // The average sequence number (cached); 0 for an empty list.
    int Durchschnitt();
};

class CFehlProtokoll {
public:
    static constexpr int kLoeschen = 0x01;
    static constexpr int kNeu = 0x02;

    void Reset(int modus);
    void Add(CUnt& unt, int blockLaenge, int wert, int schwierigkeit, int gewicht);
    // The logged lessons in the lesson list's order, sorted by descending
    // average sequence number (late failures first; equal averages keep the
    // list order).
    [[nodiscard]] std::vector<CUnt*> SortedLessons(const std::vector<CUnt*>& unterrichte);
    [[nodiscard]] int Zaehler() const { return m_nZaehler; }
    [[nodiscard]] bool Leer() const { return m_Listen.empty(); }

private:
    int m_nZaehler = 0;
    std::map<const CUnt*, CFehlListe> m_Listen;
};

// The re-placement stage over the controller's failure log.
void NachsetzStufe(COptimierung& opt);
// Takes out the lesson's hours rated 15000 or more at their slot.
void EntferneSchlechte(CUnt& unt);
// Places n consecutive hours of the lesson at the first best slot below
// 2000; false when there is none.
bool SetzeBeste(COptimierung& opt, CUnt& unt, int n);
