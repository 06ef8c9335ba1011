#pragma once
// CUntIter: the filtered walk over the lesson list in list order; deleted
// lessons are always skipped. CUntNrIter: the walk over the lesson numbers,
// which with several periods visits each period table once and hands out
// the copies of one number together. An iterator is a stack object for one
// walk; the list must not change while it walks.

#include <cstdint>
#include <vector>

class CUnt;
class CUntListe;
struct CUntPerioden;

class CUntIter {
public:
    // Filter flags.
    static constexpr std::uint8_t kOhneInaktive = 0x01;   // suspended lessons are skipped
    static constexpr std::uint8_t kBereichAktuell = 0x02;  // the lesson's range becomes the current range
    static constexpr std::uint8_t kMitRaumZeilen = 0x04;  // lessons without room rows are skipped
    static constexpr std::uint8_t kNurInaktive = 0x08;    // lessons that are not suspended are skipped

    CUntIter(CUntListe& liste, int flags) { Init(liste, flags); }
    void Init(CUntListe& liste, int flags);
    // The next lesson that passes the filter; null at the end.
    CUnt* Next();
    // The first lesson in list order with the number that passes flags 1, 2
    // and 4 (deleted ones skipped; flag 8 is not applied).
    CUnt* FindNr(int nummer);

private:
    // Flags 1, 2 and 4 in this order (flag 2 acts before the test of 4).
    [[nodiscard]] bool Passt(CUnt& unt) const;

    CUntListe* m_pListe = nullptr;
    int m_nIndex = -1;
    std::uint8_t m_nFlags = 0;
};

class CUntNrIter {
public:
    // Construction flags.
    static constexpr int kOhneInaktive = 0x01;  // suspended lessons and copies are skipped

    explicit CUntNrIter(int flags);
    // The next lesson number; 0 at the end.
    int NextNr();
    // The next number's lessons into `kopien` (emptied first): with one
    // period the lesson itself, otherwise every copy of the table that is
    // neither missing nor deleted (nor suspended with flag 1). Returns the
    // count; 0 at the end.
    int NextKopien(std::vector<CUnt*>& kopien);

private:
    [[nodiscard]] bool Passt(const CUnt* unt) const;
    // Moves to the next lesson (one period) or table (several); false at
    // the end.
    bool Weiter();

    int m_nIndex = -1;
    int m_nEnde = 0;
    bool m_bOhneInaktive = false;
    bool m_bPerioden = false;
    CUnt* m_pUnt = nullptr;             // one period: the current lesson
    CUntPerioden* m_pTabelle = nullptr;  // several periods: the current table
};
