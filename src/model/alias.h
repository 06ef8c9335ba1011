#pragma once
// CAlias: a second name for one element or for a set of elements of one
// kind (classes, teachers, lessons ...), valid in one period of the school
// year. A single-element alias can replace the element's short name in the
// timetable or in evaluations for the authorities; a multi-element alias
// names a whole set ("5abc" for the classes 5a, 5b, 5c). The settings
// object owns every alias in its alias array; CAliasIter walks it with
// kind, period and flag filters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/element0.h"

class CAsciZeilen;
class CElement;
class CUnt;

class CAlias : public CElement0 {
public:
    // Flag bits.
    static constexpr std::uint8_t kGeloescht = 0x01;
    static constexpr std::uint8_t kStundenplan = 0x02;  // replaces the short name in the timetable
    static constexpr std::uint8_t kDritteVerwendung = 0x04;
    static constexpr std::uint8_t kBehoerde = 0x08;  // replaces the short name in evaluations for the authorities
    static constexpr std::uint8_t kFlagBits = 0x0F;

    // GetText flag: "Alias (Zweit-Namen): " in front of the name.
    static constexpr int kTextMitArt = 0x01;

    // Empty name, empty set, flags and period 0.
    explicit CAlias(char art = 0);

    // Name, flags, kind, period and the element set.
    void CopyFrom(const CAlias& quelle);
    // Same name, kind, flag bits 0 to 3 and the same elements in the same
    // order.
    [[nodiscard]] bool IsEqual(const CAlias& other) const;
    // The period test of the iteration: -2 every period, -1 the current one,
    // otherwise the index; with fewer than two periods every alias passes.
    [[nodiscard]] bool IsInPeriode(int periode) const;
    // The alias name, with kTextMitArt preceded by the kind's caption.
    [[nodiscard]] std::string GetText(int flags) const;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }
    // Number of elements (lessons for kind 'U').
    [[nodiscard]] int GetAnzahl() const;
    // Orders the set by object address.
    void SortiereElemente();
    // The option letters of the database: S (bit 1), U (bit 2), B (bit 3),
    // appended to the text; the reader sets those bits from a text and
    // leaves the deleted bit.
    void WriteFlagLetters(std::string& text) const;
    void ReadFlagLetters(std::string_view text);

    // The named elements (every kind but 'U') or lessons (kind 'U'); not
    // owned. Only the array of the alias's kind is used.
    std::vector<CElement*> m_apElemente;
    std::vector<CUnt*> m_apUnt;
    std::uint8_t m_nFlags = 0;
    char m_cArt = 0;
    std::int16_t m_nPeriode = 0;
    // Database mode: the row id (equal aliases of different periods share
    // it), the sort number and the table code of the kind; not copied.
    std::int32_t m_nDbId = 0;
    std::int32_t m_nSortId = 0;
    std::uint8_t m_nTabCode = 0;

    // ---- group records ----
    // The "0N" record: the kind and the option bits in the head, the name,
    // the period (two or more periods), then one field per member (the
    // lesson number for kind 'U', else the short name). Nothing for an
    // alias that is deleted or has no members.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // ---- end group records ----
};

class CAliasIter {
public:
    // Options (also of the functions that pass them on).
    static constexpr int kJedeArt = 0x10000;
    static constexpr int kNurBehoerde = 0x20000;     // aliases with flag bit 3
    static constexpr int kNurStundenplan = 0x40000;  // aliases with flag bit 1
    static constexpr int kNurDritte = 0x80000;       // aliases with flag bit 2
    static constexpr int kMitGeloeschten = 0x100000;
    // Period filters.
    static constexpr int kAktuellePeriode = -1;
    static constexpr int kAllePerioden = -2;

    CAliasIter(char art, int periode, int optionen) { Init(art, periode, optionen); }
    // Sets the filters and the position before the first alias; -1 for the
    // period becomes the current period's index.
    void Init(char art, int periode, int optionen);
    // The next alias that passes the filters; null at the end.
    CAlias* Next();
    // The first alias that passes.
    CAlias* Restart();
    // Takes the alias out of the settings object's array (and destroys it)
    // and moves the position back by one; false when it is not there.
    bool Remove(const CAlias* alias);
    // A new alias of the iterator's kind with the name, flags 8 and the
    // period (-1: the current one), appended to the settings object's array.
    CAlias* NeuerAlias(std::string_view name, int periode);
    // True when the alias passes the filters.
    [[nodiscard]] bool Passt(const CAlias& alias) const;

private:
    char m_cArt = 0;
    int m_nIndex = -1;
    int m_nPeriode = CAliasIter::kAllePerioden;
    int m_nOptionen = 0;
};

// FindAlias option: create a missing single-element alias.
inline constexpr int kAliasAnlegen = 0x01;

// Sorts the alias's set by address and appends it to the settings object's
// array; returns it (null for none).
CAlias* AddAlias(std::unique_ptr<CAlias> alias);
// The alias of the kind and period (passing the options) whose set is
// exactly this one element; with kAliasAnlegen a missing one is created
// with the name and flag bits 1 to 3. Null when none.
CAlias* FindAlias(CElement* element, char art, std::string_view name, int periode, int optionen);
// FindAlias for an element of its own kind.
CAlias* FindAliasEl(CElement* element, std::string_view name, int periode, int optionen);
// FindAlias for a lesson: kind 'U', the lesson's period (0 with fewer than
// two periods).
CAlias* FindAliasUnt(CUnt* unt, std::string_view name, int optionen);
// The name of the element's (lesson's) single-element alias; empty when it
// has none.
std::string GetAliasName(const CElement* element, int periode, int optionen);
std::string GetAliasNameUnt(const CUnt* unt, int optionen);
// A non-empty name: the alias is found or created, named and queued for the
// database (change). An empty name marks an existing alias deleted (queued
// as deleted); nothing without one.
void SetAliasName(CElement* element, int periode, std::string_view name);
void SetAliasNameUnt(CUnt* unt, std::string_view name);
// The first lesson of the first lesson alias of the name in the period;
// null when none.
CUnt* FindUntByAlias(std::string_view name, int periode);
// After loading: removes deleted aliases and of two equal ones the first.
void AliasesBereinigen();

// ---- group records ----
// Reads an "0N" record: an alias of the kind, name and options with every
// member the names (numbers) find, in canonical order, appended to the
// settings object's aliases; nothing without a name or without a member
// found. Files of data version below 3 get a copy for each further period.
void ReadAlias(std::string_view line);
// ---- end group records ----
