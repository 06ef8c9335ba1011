#pragma once
// CKursBand: a working band, a copy of a model band (a lesson sequence of
// kind '2') that also holds the band's courses and the counters of the band
// planning. Band lists own their working bands; a working band does not own
// its courses. CKursKollMatrix: the symmetric table of course pairs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/untfolg.h"

class CKurs;

class CKursBand : public CUntFolg {
public:
    // m_nBandFlags bits.
    static constexpr std::uint8_t kUebernommen = 0x01;  // taken over from the model (selected)

    CKursBand() : CUntFolg(kKursband) {}
    // A copy of the model band's data, linked to it.
    explicit CKursBand(const CUntFolg& modell);

    // The lesson-sequence data, the taken-over flag, the working fields,
    // the open courses and the student sum; the model link goes.
    void CopyWorkFields(const CKursBand& anderer);
    // Appends the course unless it is null or already there.
    bool AddKurs(CKurs* kurs);
    [[nodiscard]] int IndexOfKurs(const CKurs* kurs) const;
    // Course entries that are not empty.
    [[nodiscard]] int CountKurse() const;
    // Removes the empty entries keeping the order; -1 for an empty list.
    int Compact();
    [[nodiscard]] bool IsUebernommen() const { return (m_nBandFlags & kUebernommen) != 0; }
    // The band's weekly periods.
    [[nodiscard]] int GetStunden() const { return m_nGleichzeitig; }
    void SetStunden(int stunden) { m_nGleichzeitig = static_cast<std::uint8_t>(stunden < 0 ? 0 : stunden); }

    std::vector<CKurs*> m_apKurse;  // not owned; entries may be null until Compact
    std::uint8_t m_nBandFlags = 0;
    const CUntFolg* m_pModell = nullptr;  // the model band copied; not owned
    std::int32_t m_nIndex = 0;            // position in its band list
    std::int32_t m_nOffeneKurse = 0;      // placed courses that still had hours to place
    std::array<std::int32_t, 5> m_aArbeit{};  // working fields of the optimisations
    std::uint8_t m_nBandFlags2 = 0;
    std::int32_t m_nStudentenSumme = 0;   // the students of its courses
    std::int32_t m_nWeiteres = 0;
    std::int32_t m_nKollisionen = 0;      // collisions the band planning found in it
};

using CKursBandListe = std::vector<std::unique_ptr<CKursBand>>;

// SortBaender flags.
inline constexpr int kBaenderStundenAuf = 0x100;
inline constexpr int kBaenderStundenAb = 0x200;
inline constexpr int kBaenderName = 0x400;

// Appends a copy of the model band; its index is its position.
CKursBand& AddBandKopie(CKursBandListe& liste, const CUntFolg& modell);
// Appends a new empty band of the hours named "C" and its position from 1.
CKursBand& AddNeuesBand(CKursBandListe& liste, int stunden);
// Moves every deleted band to `verworfen`; the others get their new index.
void RemoveGeloeschteBaender(CKursBandListe& liste, CKursBandListe& verworfen);
// The first band not deleted with a course of the lesson; null when none.
CKursBand* FindBandMitUnt(const CKursBandListe& liste, const CUnt* unt);
// Sorts by hours descending (0x200), else ascending (0x100), else by name
// (0x400); equal keys keep their order; nothing without one of them.
// The bands get their new positions as index.
void SortBaender(CKursBandListe& liste, int flags);
// The subject short names joined by ", ", with "/" and the lesson number.
std::string KurseText(const std::vector<CKurs*>& kurse, bool mitNummern);

class CKursKollMatrix {
public:
    explicit CKursKollMatrix(int anzahl);
    void Fill(std::int32_t wert);
    [[nodiscard]] std::int32_t Get(int a, int b) const { return m_aZellen[Zelle(a, b)]; }
    // Stores the value; the old one is returned.
    std::int32_t Set(int a, int b, std::int32_t wert);
    // Adds unless the cell holds 16000 or more and the amount exceeds 3000;
    // the cell's value afterwards.
    std::int32_t Add(int a, int b, std::int32_t betrag);
    [[nodiscard]] int GetAnzahl() const { return m_nAnzahl; }

private:
    [[nodiscard]] std::size_t Zelle(int a, int b) const;
    int m_nAnzahl;
    std::vector<std::int32_t> m_aZellen;
};
