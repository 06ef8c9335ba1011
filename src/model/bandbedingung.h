#pragma once
// CBandBed: a band condition of the course planning ("Bandbedingungen"): a
// numbered set of courses of which at most a given number may stand in one
// band (a course band: lessons that run at the same time), optionally
// linked to a second condition whose courses must not share a band with its
// own. The data file stores a condition as a "0B" record with the course
// keys (lesson number and subject short name); the course planning turns
// the keys into its courses and owns the list of conditions.
//
// Conditions are values: a copy has the same courses, keys and link.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CBandBed;
class CKurs;
class CUnt;
class CUntFolg;

// What a band condition needs of the course planning, which registers its
// implementation at start-up (the model cannot see the course planning's
// types). Without one no course key resolves.
class IBandBedKurse {
public:
    virtual ~IBandBedKurse() = default;
    // The course lesson of a course; null when it has none.
    [[nodiscard]] virtual CUnt* GetKursUnt(const CKurs& kurs) const = 0;
    // The courses of the keys: lesson numbers and subject short names of
    // the same index.
    [[nodiscard]] virtual std::vector<CKurs*> FindKurse(std::span<const std::uint16_t> nummern,
                                                        std::span<const std::string> texte) const = 0;
    // The condition of the course planning's list with the number; null
    // when there is none.
    [[nodiscard]] virtual CBandBed* FindBandBed(int nummer) const = 0;
};

// The registered course planning, or null.
IBandBedKurse* GetBandBedKurse();
void SetBandBedKurse(IBandBedKurse* kurse);

class CBandBed {
public:
    // Results of Pruefe (message numbers).
    static constexpr int kZuVieleKurse = 10105;      // "Zu viele Kurse"
    static constexpr int kBeideBedingungen = 10107;  // "Kurse in beiden Kopplungsbedingungen"
    // Pruefe flags.
    static constexpr int kPruefeMaximum = 0x01;
    static constexpr int kPruefeVerknuepfung = 0x02;
    // GetText flag: "Bandbedingungen: " in front.
    static constexpr int kTextMitTitel = 0x01;
    // DiagnoseText flags.
    static constexpr int kDiagnoseOhneBand = 0x01;      // no "Band: name" in front
    static constexpr int kDiagnoseMitNummer = 0x02;     // the number with too many courses too

    // No courses, no keys, no link; numbers and maximum 0.
    void Clear();
    // Lets the course planning turn the keys into courses, then links the
    // condition whose number is the linked number.
    void Resolve();
    // The index of the course among the condition's courses; -1 when absent.
    [[nodiscard]] int FindEntry(const CKurs* kurs) const;

    // Collects into `result` the course lessons of the condition (those that
    // exist and are not deleted) that stand in the band and are not yet in
    // the result; returns the sum of their weekly periods.
    int SummeImBand(const CUntFolg& band, std::vector<const CUnt*>& result) const;
    // The check of the band, with the course lesson `kurs` (when given)
    // counted as standing in it. Flag 1: kZuVieleKurse when the maximum is
    // above 0 and more of the condition's courses stand in the band. Else
    // flag 2: kBeideBedingungen when the linked condition exists and both
    // have courses in the band. Otherwise 0.
    [[nodiscard]] int Pruefe(const CUntFolg& band, const CUnt* kurs, int flags) const;

    // The number; with flag 1 "Bandbedingungen: " in front.
    [[nodiscard]] std::string GetText(int flags) const;
    // What the check of the band (flags 3) finds, as a text; empty when the
    // band passes: "Band: name" (unless flag 1), the condition numbers and
    // " - " with the message.
    [[nodiscard]] std::string DiagnoseText(const CUntFolg& band, int flags) const;

    // Reads a "0B" record (the condition is cleared first): field 1 the
    // number, field 2 the maximum, field 4 the linked number, from field 11
    // up to the first empty one a key each ("number-text").
    void ReadRecord(std::string_view line);

    std::vector<CKurs*> m_apKurse;          // resolved by the course planning; not owned
    std::vector<std::uint16_t> m_aNummern;  // key: lesson number of each course
    std::vector<std::string> m_aTexte;      // key: subject short name of each course
    CBandBed* m_pVerknuepft = nullptr;      // resolved from the linked number; not owned
    std::int16_t m_nVerknuepftNr = 0;       // 0 = none
    std::int16_t m_nNummer = 0;
    std::int16_t m_nMaxKurse = 0;           // per band; 0 = no limit
    static constexpr std::uint8_t kGeloescht = 0x01;
    std::uint8_t m_nFlags = 0;              // kGeloescht
    std::int32_t m_nDbNummer = 0;           // identity in database mode; 0 = none yet
    std::int32_t m_nSortId = 0;             // database mode: the row's sort number
    std::int32_t m_nVerknuepftDbNr = 0;     // database mode: the linked condition's identity as read

private:
    int SummeImBand(const CUntFolg& band, const CUnt* zusaetzlich, std::vector<const CUnt*>& result) const;

public:
    // ---- room, subject, corridor and group records ----
    // The "0B" record: number, maximum, the linked condition's number (its
    // own linked number when it is not linked), then one "number-text" field
    // per entry, repeated entries left out. Nothing without entries.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // ---- end room, subject, corridor and group records ----
};

// ---- group records ----
// The band conditions of the document, in file order; emptied with the
// document's data.
std::vector<CBandBed>& TheBandBedingungen();
// Reads a "0B" record and appends the condition to TheBandBedingungen();
// its link to another condition is left for the course planning.
void ReadBandBed(std::string_view line);
// ---- end group records ----
