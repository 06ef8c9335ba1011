#pragma once
// CUntFolg: a lesson sequence, lessons tied together under a kind: lessons
// held at the same time (kind '2', the planner's bands), lessons that follow
// each other (kind '1') and the old format's kind '3'. The settings object
// owns the sequences (CUntFolgListe); with several periods the period
// manager keeps a copy per period. This header holds the record, its lesson
// enumerator and the checks of a band; the pass over all sequences is in
// untfolgliste.h.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/element0.h"

class CAsciZeilen;
class CKla;
class CStudent;
class CUnt;

// What CUntFolg::CheckGleichzeitig found of student conflicts.
struct CFolgKonflikte {
    int m_nAnzahl = 0;                  // student conflicts
    CStudent* m_pStudent = nullptr;     // the shared student of the first
    CUnt* m_pUnt = nullptr;             // its later lesson
    CUnt* m_pAnderer = nullptr;         // its earlier lesson
};

class CUntFolg : public CElement0 {
public:
    // Kinds.
    static constexpr char kFolge = '1';       // lessons follow each other
    static constexpr char kKursband = '2';    // lessons at the same time (band)
    static constexpr char kAltFolge = '3';    // old format; its first lesson is marked

    // m_nFlags1 bits.
    static constexpr std::uint8_t kGeloescht = 0x01;
    static constexpr std::uint8_t kFixiert = 0x02;      // fix the complete slots
    static constexpr std::uint8_t kZuWenige = 0x04;     // fewer than two active lessons

    // CheckGleichzeitig flags and result bits.
    static constexpr int kNurPruefen = 0x01;      // compute only: no message, no lesson removed
    static constexpr int kStudentenZaehlen = 0x02;  // count distinct students
    static constexpr int kStudentenFragen = 0x04;   // also ask about student conflicts
    static constexpr int kGleicherStudent = 0x01;
    static constexpr int kGleichesElement = 0x02;  // a class or a teacher

    // Kind '2'.
    CUntFolg() = default;
    explicit CUntFolg(char art) : m_cArt(art) {}

    // The name, the settings and the lesson pointers (not the complete
    // slots and the class indexes).
    void CopyFrom(const CUntFolg& quelle);
    // The name; with flag 1 preceded by "Unterrichtsfolge: ".
    [[nodiscard]] std::string GetText(int flags) const;
    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags1 & kGeloescht) != 0; }

    // The enumerator over the lessons.
    void ResetPos() { m_nPosition = 0; }
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_apUnterrichte.size()); }
    // The lesson at the position (the position moves on); null at the end.
    CUnt* NextUnt();

    // The class indexes become the union of the lessons' class indexes.
    void UpdateKlassen();

    // Checks which lessons can really run together (result bits above);
    // see untfolg_gleichzeitig.cpp.
    int CheckGleichzeitig(int flags, CFolgKonflikte* konflikte = nullptr);

    // Without flag 1: a lesson placed at the slot is fixed as a whole or its
    // placement there is fixed. With flag 1: some lessons carry letter B
    // and others do not.
    [[nodiscard]] bool HasFixedAt(int stunde, int flags) const;
    // The number of lessons placed at the slot.
    [[nodiscard]] int CountPlacedAt(int stunde) const;
    // Flag 2 clears letter B on every lesson, flag 1 sets it; otherwise
    // every lesson placed at the slot that is not fixed as a whole gets its
    // placement there fixed.
    void SetStdFlags(int stunde, int flags);
    // Removes every lesson's placement at the slot.
    void RemoveStd(int stunde);
    // Fixes each slot at which at least `prozent` per cent of the lessons
    // stand; without flag 1 the others lose their placements there while
    // the user allows it. Returns the number of slots fixed.
    int MarkOrRemove(const std::vector<int>& stunden, int prozent, int flags);

    // ---- group helpers of the course planning (untgruppe.cpp) ----
    // True for an index of 0 or below, or one of the class indexes.
    [[nodiscard]] bool HatKlaIndex(int index) const;
    // True for no class, or a class of one of the lessons.
    [[nodiscard]] bool HatKlasse(const CKla* kla) const;
    // The lesson's index in the lesson list; -1 when absent.
    [[nodiscard]] int IndexOf(const CUnt* unt) const;
    // Appends the lesson unless it is null or there already; true when appended.
    bool AddUnt(CUnt* unt);
    // -1 when another lesson of the group in force at the same time shares a
    // teacher (placeholder teachers aside), -2 when it shares a student of
    // the student lists; 0 when none does. The first conflict decides.
    [[nodiscard]] int CheckUnt(const CUnt* unt) const;
    // ---- end group helpers ----

    // The enumerator's position.
    std::size_t m_nPosition = 0;
    // Database mode: the row's id and sort number (not copied).
    std::int32_t m_nDbNummer = 0;
    std::int32_t m_nSortId = 0;
    std::vector<CUnt*> m_apUnterrichte;     // in sequence order; not owned
    std::vector<std::uint16_t> m_aStunden;  // the complete slots: where the sequence stands as a whole
    std::vector<std::uint8_t> m_aKlassen;   // class-list indexes of the lessons' classes
    // From here on the settings, copied as a whole.
    std::uint8_t m_nFlags1 = 0;
    std::uint8_t m_nInaktiv = 0;           // 1: takes no part in the checks
    char m_cArt = kKursband;               // up to '0': every kind (iterator)
    std::uint8_t m_nPeriode = 0;           // period index of a period copy
    std::uint8_t m_nGleichzeitig = 0;      // periods the lessons must share
    std::uint8_t m_nKomplett = 0;          // number of complete slots found
    std::uint16_t m_nKlassenSchueler = 0;  // students of the sequence's classes
    std::uint16_t m_nListenSchueler = 0;   // students of the lessons' student lists
    std::array<std::uint8_t, 10> m_aWeitere{};  // further settings

    // ---- group records ----
    // The "0F" record: the kind, the name, for kind '2' the simultaneous
    // periods and the fix bit, then the numbers of the lessons not deleted.
    // Counts the record and adds its character sum to the counter block.
    // Nothing for a sequence that is deleted or has no lessons.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // ---- end group records ----
};

// ---- group records ----
// Appends the sequence; while another one of the list has its name and
// period, "A" is appended to the new one's name.
CUntFolg* AddUniqueFolg(std::vector<std::unique_ptr<CUntFolg>>& liste, std::unique_ptr<CUntFolg> folge);
// Reads an "0F" record into a sequence of the lessons its numbers find
// (period index: the period of the block being read, 0 outside one).
void ReadUntFolg(std::string_view line, int periode);
// ---- end group records ----

// Walks the settings object's sequences of one kind (every kind for a kind
// up to '0').
class CUntFolgIter {
public:
    // Next flags.
    static constexpr int kMitGeloeschten = 0x02;
    static constexpr int kOhneEinzelne = 0x04;  // skip sequences of fewer than two lessons

    explicit CUntFolgIter(char art);
    // The next sequence; deleted ones only with flag 2, with flag 4 none of
    // fewer than two lessons. Null at the end.
    CUntFolg* Next(int flags);

private:
    const std::vector<std::unique_ptr<CUntFolg>>* m_pListe;
    std::size_t m_nPosition = 0;
    char m_cArt;
};
