#pragma once
// CSchuljKalenderBereiche: the date logic behind the school-year calendar
// views. It holds an edited period (first and last day) with a sorted list of
// ranges inside it: a lesson group's interruptions, the school year's
// holidays, an element's absences or the runs of the focus periods. The
// operations change only this working copy; the view decides which one a
// mark triggers and writes the result into the model when it is taken over.

#include <vector>

#include "base/datum.h"

class CElement0;

// One range of the list: the days from m_Von to m_Bis. m_pElement is the
// model element the range stands for (a holiday, an absence), null for plain
// interruptions; m_nWert is the focus index in focus mode, else 0.
struct CKalBereich {
    CDatum m_Von;
    CDatum m_Bis;
    const CElement0* m_pElement = nullptr;
    int m_nWert = 0;
};

class CSchuljKalenderBereiche {
public:
    // The view range, by default the school year; the per-day focus indexes
    // are sized to it and reset to -1.
    void SetBereich(const CDatum& von, const CDatum& bis);
    // Loads period and ranges, sorts the ranges and normalises them.
    void Laden(const CDatum& von, const CDatum& bis, std::vector<CKalBereich> bereiche);

    // Makes [von, bis] a range of the list (or cuts it out of the one range
    // that already holds it, outside focus mode).
    void UnterbrechungEinfuegen(const CDatum& von, const CDatum& bis, const CElement0* element = nullptr);
    // Cuts the days [von, bis] out of the ranges.
    void UnterbrechungKuerzen(const CDatum& von, const CDatum& bis);
    // Removes a stretch that touches the period's first or last day.
    void PeriodeVerkuerzen(const CDatum& d1, const CDatum& d2);
    // Makes the days [d1, d2] active, widening the period where needed.
    void TageHinzufuegen(const CDatum& d1, const CDatum& d2);
    // Sorts the ranges by first day.
    void Sortieren();
    // Merges overlapping or touching ranges and removes ranges that do not
    // lie inside the period (messages 61111 in holidays mode, else 61110).
    void BereicheNormalisieren();
    // Swaps active and inactive days of the view range; false (with message
    // 61765) when the whole view range is active.
    bool Invertieren();
    void Kopieren();
    // Replaces period and ranges by the copied ones; false when nothing was
    // copied (61120) or the user keeps the present ranges (61115).
    bool Einfuegen();

    // The weeks of `von` to `bis` get the current focus index, or -1.
    void FokusWochenSetzen(const CDatum& von, const CDatum& bis, bool loeschen);
    // Free days of [von, bis] get `index`; with `loeschen` the days holding
    // `index` are freed again.
    void FokusTageSetzen(const CDatum& von, const CDatum& bis, int index, bool loeschen);
    // One range for every run of days with the same focus index.
    void BereicheAusFokusTagen(std::vector<CKalBereich>& liste) const;
    // The focus index of a day of the view range; -1 outside it.
    [[nodiscard]] int FokusIndex(const CDatum& tag) const;

    // Index of the range holding `tag`, of the one-day range on `tag`, of the
    // range linked to `element`; -1 when there is none.
    [[nodiscard]] int BereichMitTag(const CDatum& tag) const;
    [[nodiscard]] int BereichEinTag(const CDatum& tag) const;
    [[nodiscard]] int BereichMitElement(const CElement0* element) const;

    // True when the day lies in the period and in no range.
    [[nodiscard]] bool IstAktiv(int tag) const;

    [[nodiscard]] const std::vector<CKalBereich>& Bereiche() const { return m_aBereiche; }
    [[nodiscard]] int AnzahlBereiche() const { return static_cast<int>(m_aBereiche.size()); }

    CDatum m_Von;  // the edited period
    CDatum m_Bis;
    CDatum m_AnsichtVon;  // the view range
    CDatum m_AnsichtBis;
    bool m_bFerienModus = false;
    bool m_bElementModus = false;
    bool m_bFokusModus = false;
    int m_nFokusIndex = -1;  // the current focus index in focus mode

private:
    void Einsortieren(const CKalBereich& bereich);

    std::vector<CKalBereich> m_aBereiche;
    std::vector<int> m_aFokusTage;  // one per day of the view range
    CDatum m_KopieVon;              // the copy buffer; empty = nothing copied
    CDatum m_KopieBis;
    std::vector<CKalBereich> m_aKopie;
};
