#pragma once
// CStpRechner: computes the slot flag words and the day words of one class,
// teacher or student, day by day and within a day segment by segment (the
// morning up to the end of the lunch-break window, the afternoon from its
// start, or the whole day). Each segment is scanned forward and backward
// into a fixed buffer of run records; the kind passes derive the slot bits
// from them. Nothing is allocated.

#include <array>
#include <cstdint>

#include "base/zeitwunscharray.h"

class CKla;
class CStpEl;
class CZeitraster;
struct CStpElSlot;

// One scanned slot: forward values from the forward scan, backward values
// from the backward scan.
struct CLaufStunde {
    static constexpr std::uint8_t kVorneFrei = 0x80;   // no occupied slot from the segment start up to here
    static constexpr std::uint8_t kHintenFrei = 0x40;  // none from here to the segment end
    static constexpr std::uint8_t kBelegt = 0x10;
    static constexpr std::uint8_t kHauptfach = 0x20;

    std::array<std::uint8_t, 11> b{};
};

class CStpRechner {
public:
    // RecalcElement flags: bit 1 forces every day.
    static constexpr int kAlleTage = 0x02;
    static constexpr int kMaxSegment = 50;

    // Recomputes one element; only days whose dirty bit is set unless
    // flags bit 1.
    void RecalcElement(CStpEl& element, int flags);

    // The record of a slot of the last scanned segment (for the tests and
    // the diagnosis); null outside it.
    [[nodiscard]] const CLaufStunde* Lauf(int stunde) const;

private:
    void ClearSegment(int s, int ganzerTag);
    void ScanSegment(int s, int ganzerTag);
    void ScanStep(int stunde, CLaufStunde& r, std::uint8_t marke, int& belegt, int& belegtLauf, int& freiLauf,
                  int& hfLauf);
    [[nodiscard]] bool IsHauptfachStunde(int stunde) const;
    [[nodiscard]] bool StufeFrei(int stunde) const;
    void LehrerSegment();
    void KlassenSegment();
    void RandFlags(int i, std::uint32_t& wort) const;
    void TagesWerte(int s, int tag);
    void MittagLauf(int start, int anzahl, int status, int schritt);
    void MittagBereich(int von, int bis);
    void LehrerWoche();
    [[nodiscard]] int SegmentEnde(int s, int ganzerTag) const;
    [[nodiscard]] CStpElSlot* Slot(int stunde) const;
    [[nodiscard]] CLaufStunde& R(int i) { return m_aLauf[static_cast<std::size_t>(i)]; }
    [[nodiscard]] const CLaufStunde& R(int i) const { return m_aLauf[static_cast<std::size_t>(i)]; }

    [[nodiscard]] int Wunsch(int stunde) const { return m_Wuensche.Get(stunde); }

    CStpEl* m_pElement = nullptr;
    CZeitwunschArray m_Wuensche;  // the element's time requests with its day rules
    const CZeitraster* m_pRaster = nullptr;
    char m_cArt = 0;
    std::array<CLaufStunde, kMaxSegment + 4> m_aLauf{};
    int m_nStart = 0;   // first slot of the scanned segment
    int m_nAnzahl = 0;  // slots in it
    std::uint8_t m_nRand = 0;  // 0x80 first lesson is an edge lesson, 0x40 the last one
    int m_nTagErste = 0;
    int m_nTagLetzte = 0;
    int m_nMorgenEnde = 0;
    int m_nNachmittag = 0;
};

// The recomputation object of the current optimiser context (optimiser/optkontext.h).
CStpRechner& TheStpRechner();

// The level test of a class at a slot: a class with a digit level ("1" up
// to the character before "A") may use the slot only when it has a level
// group whose byte for the slot holds no other level's digit.
[[nodiscard]] bool KlasseStufeFrei(const CKla& kla, int stunde);
