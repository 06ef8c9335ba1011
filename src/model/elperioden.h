#pragma once
// CElPerioden: the period group of a class, teacher or room while the school
// year has two or more periods. The element that stands in the element list
// shows the data of one period at a time (the loaded period); the group
// holds the copy in force for every period and owns the distinct copies.
// The period manager keeps one array of groups per kind (K, L, R); the
// element lists of these kinds point to their array.

#include <cstdint>
#include <memory>
#include <vector>

class CElement;

// The entry of one period: a value carried with it and the copy in force
// (null: the element does not exist in that period).
struct CElPeriodenEintrag {
    std::int32_t m_nWert = 0;
    CElement* m_pKopie = nullptr;
};

class CElPerioden {
public:
    static constexpr std::int32_t kKeinePeriode = 255;

    // SetKopie flags.
    static constexpr int kListenElementLassen = 0x01;  // the list element is neither marked nor refilled
    // Leeren flags.
    static constexpr int kKopienLoeschen = 0x01;

    // Entries sized to the number of periods, no period loaded.
    CElPerioden();
    // Leeren (0).
    ~CElPerioden();
    CElPerioden(const CElPerioden&) = delete;
    CElPerioden& operator=(const CElPerioden&) = delete;

    // A group without list element makes a new, empty element of the
    // model's class (class, teacher or room) its list element.
    void ErzeugeListenElement(const CElement& modell);
    // Enters the copy for the period (see elperioden.cpp). The group must
    // own the copy already, or the copy is the list element; a new copy is
    // handed over with the second form.
    void SetKopie(CElement* kopie, int periode, int flags);
    void SetKopie(std::unique_ptr<CElement> kopie, int periode, int flags);
    // The list element loaded with the data of the period's copy (marked
    // deleted when the period has none); null for a negative period.
    CElement* GetKopie(int periode);
    // The number of periods whose entry is the copy; 1 for no copy or a
    // deleted one.
    [[nodiscard]] int ZaehlePerioden(const CElement* kopie) const;
    // The copy list in period order from the entries, each copy once,
    // deleted copies behind the others; a copy no entry uses leaves it.
    void Aufraeumen();
    // Lets go of the list element without touching it (a list element the
    // group made itself is destroyed) and empties entries and copies; the
    // copies the group owns are destroyed.
    void Leeren(int flags);
    // The copy of the period; null when none or outside the entries.
    [[nodiscard]] CElement* GetEintrag(int periode) const;
    // Links a copy or the list element to the group and gives it the period.
    void Verbinde(CElement* element, int periode);
    // True when the copy is in the copy list.
    [[nodiscard]] bool BesitztKopie(const CElement* kopie) const;

    std::vector<CElPeriodenEintrag> m_aEintraege;    // one per period
    std::vector<std::unique_ptr<CElement>> m_apKopien;  // the distinct copies, owned
    std::int32_t m_nGeladen = kKeinePeriode;            // period the list element shows
    CElement* m_pListenElement = nullptr;               // the element in the element list
    std::int32_t m_nNummer = 0;                         // element number shared by the copies
    std::int32_t m_nNummer2 = 0;                        // second number shared by the copies
    std::int32_t m_nOrdnung = 0;                        // position of the list element in its list, from 1
    // A list element the group made itself (it stands in no element list).
    std::unique_ptr<CElement> m_pEigenesListenElement;
    // Copies no entry uses any more: kept alive while the group lives, since
    // lessons may still point to them.
    std::vector<std::unique_ptr<CElement>> m_apAbgelegt;
};

using CElPeriodenGruppen = std::vector<std::unique_ptr<CElPerioden>>;

// The period manager's group array of kind 'K', 'L' or 'R'; null for every
// other kind (CPeriodenVerw::GetGruppen).
CElPeriodenGruppen* PeriodenGruppen(char art);

// Brings the per-period copies of a kind in line for the period: every
// group whose list element is alive and that has no copy for the period gets
// one filled from its list element.
void SyncPeriodenKopien(CElPeriodenGruppen& gruppen, int periode);

class CStpEl;
// The element and every distinct copy its period group holds, each once; the
// element alone while it has no group. What is changed in all of them is
// changed in every period.
[[nodiscard]] std::vector<CElement*> ElementUndKopien(CStpEl& element);
