#pragma once
// CKla: a class (kind letter 'K'), a group of students taught together with
// its own timetable. Students derive from it. Besides the class-and-teacher
// base it keeps the teaching dates, the curriculum, the department, the class
// teacher, the grade and class-group mark, the student counts, the
// main-subject limits, its own morning flags of the time slots, the
// per-subject counters of the planning and the class-group slot table of the
// optimiser.
//
// The data file's class records "KL", "Kl" and "ZV" follow the main record
// and are read for the file reader's current class (ReadKlaKL, ReadKlaKl, ReadKlaZV in
// model/elementdatei.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/klale.h"

class CAbt;
class CFachTagZaehler;
class CKlGruppenTabelle;
class CLe;
class CStTafel;
struct CUntPlanSatz;

class CKla : public CKlaLe {
public:
    // m_nKlaFlagsA bits.
    static constexpr std::uint8_t kHohlstunden = 0x01;   // P: gaps allowed (part or pseudo class)
    static constexpr std::uint8_t kTeilzeit = 0x02;      // F: teaching days must not follow one another
    static constexpr std::uint8_t kBisLeer = 0x04;       // not given: date to
    static constexpr std::uint8_t kVonLeer = 0x08;       // date from
    static constexpr std::uint8_t kHfFolgeLeer = 0x10;   // main-subject sequence maximum
    static constexpr std::uint8_t kHfTagLeer = 0x20;     // main subjects per day maximum
    static constexpr std::uint8_t kMaennlichLeer = 0x40;
    static constexpr std::uint8_t kWeiblichLeer = 0x80;
    // m_nKlaFlagsB bits (not given).
    static constexpr std::uint8_t kJahrgangLeer = 0x01;
    static constexpr std::uint8_t kHfZeitLeer = 0x02;
    static constexpr std::uint8_t kPausenLeer = 0x04;
    // m_nKlaFlagsC bits.
    static constexpr std::uint8_t kFlagK = 0x01;  // K: read and written unchanged
    static constexpr std::uint8_t kGruppeErste = 0x10;    // leads its class group (not stored)
    static constexpr std::uint8_t kGruppeWeitere = 0x20;  // a further class of a group (not stored)
    static constexpr std::uint8_t kKursKlasse = 0x40;     // has course students (course data refresh; not stored)
    static constexpr std::uint8_t kProfilKlasse = 0x80;   // an E-Stat profile class (set by the E-Stat export; not stored)

    static constexpr std::uint8_t kKeineGrenze = 99;       // a one-byte limit of 99: no limit
    static constexpr std::int16_t kGanzerTag = 1440;       // a daily minute limit of 1440: no limit

    // The class-and-teacher constructor, empty arrays and texts, Reset.
    CKla();
    // A copy of the class (CopyFrom with flags 0).
    CKla(const CKla& quelle);
    CKla& operator=(const CKla&) = delete;

    // Puts the teachers of the previous-year class into this class's open
    // coupling lines: a line of this class whose teacher is open ("?")
    // takes the teacher of the first line of the previous-year class with
    // the same subject that has a teacher. Each changed lesson is written
    // back through its edit buffer (and told to the database). The number
    // of lines changed.
    int SetVorjahresLehrer(const CKla& vorjahr);

    // ---- Virtual operations ---------------------------------------------

    // The class-and-teacher comparison, then the class's own fields (the
    // curriculum and department names are not compared; of the first three
    // flag bytes only P and F count).
    [[nodiscard]] bool IsEqual(const CElement& other) const override;
    // Nothing for the class itself. Unless flag 1, ClearData first. The
    // subject counters are not copied (the copy has none).
    void CopyFrom(const CElement& source, int flags) override;
    // The class-and-teacher ClearData; the subject counters list is emptied
    // (the counters belong to the settings object's list).
    void ClearData() override;
    // True without a department or for the class's own department.
    [[nodiscard]] bool IsInAbt(const CAbt* abt) const override;
    // The base links; then the department and the curriculum by their names
    // when a link is missing or points to a deleted element.
    void ResolveRefs() override;
    // The class's own fields' defaults and the kind letter.
    void Reset() override;
    // The class-and-teacher letters, then P, F and K.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;
    // "SP": the department's name, and the department when it was looked up.
    void SetSPAbteilung(std::string_view name, CAbt* abt) override;

    // ---- Other operations -----------------------------------------------

    // The morning flag (0 or 1) of the class at a time slot: 1 for no class;
    // the time grid's flag for a slot beyond the class's own list; otherwise
    // bit 0 of the class's entry.
    [[nodiscard]] static int GetZeitrasterFlag(const CKla* kla, int stunde);
    // Sets bit 0 of the class's entry of slot 1 .. P to the value; nothing
    // for no class or a slot outside the week. A list too short for the slot
    // is first sized to P + 1 with the time grid's flags.
    static void SetZeitrasterFlag(CKla* kla, int stunde, int wert);
    // The class's own flag list: empty, or one entry per slot and one for
    // index 0.
    [[nodiscard]] const std::vector<std::uint8_t>& GetZeitrasterFlagListe() const { return m_aZeitrasterFlags; }
    [[nodiscard]] std::vector<std::uint8_t>& GetZeitrasterFlagListe() { return m_aZeitrasterFlags; }
    // Every slot takes the time grid's flag again.
    void ClearZeitrasterFlags() { m_aZeitrasterFlags.clear(); }
    // The flag of the slot of (day, period); setting it does nothing when
    // the time grid has no such slot.
    [[nodiscard]] int GetZeitrasterFlagTag(int tag, int periode) const;
    void SetZeitrasterFlagTag(int tag, int periode, int wert);
    // True when the class's flags are the time grid's: the list holds one
    // entry per slot (and index 0) and every slot's flag is the grid's.
    // A list of another length is not the standard.
    [[nodiscard]] bool HatStandardZeitraster() const;

    // CopyFrom the source, then the class itself.
    CKla& AssignCopy(const CElement& quelle);
    // The element number of the class's curriculum; 0 without class or
    // curriculum.
    [[nodiscard]] static int GetStTafelNr(const CKla* kla);
    // The students the class has: as entered (male + female) and as counted
    // (students whose class is this one or whose further classes hold it).
    struct SchuelerZahl {
        int m_nEingetragen = 0;
        int m_nGezaehlt = 0;
    };
    [[nodiscard]] SchuelerZahl GetSchuelerZahl() const;
    // The teacher whose short name is the class teacher name; null for an
    // empty or unknown name (no message).
    [[nodiscard]] CLe* GetKlassenlehrer() const;
    // The element number of the class teacher; 0 when there is none.
    [[nodiscard]] int GetKlassenlehrerNr() const;
    // The school weeks (numbered from 1) that share a day with the class's
    // teaching dates (a date not given: the school year's start or end) and
    // hold at least one school day (defined with the values, values/).
    [[nodiscard]] int GetAktiveWochen() const;
    // The entry of the print main class that names the class `name`: with
    // commas the matching entry of the list (empty when none matches or the
    // name is empty); without commas the field itself for an empty name or
    // the field's own name; empty otherwise.
    [[nodiscard]] std::string GetHauptklasseEintrag(std::string_view name) const;
    // The class group list is the print main class field: the classes that
    // print in one timetable. For an empty name the first entry of the list
    // (the whole field when it has no comma); for a given name that name
    // when it is an entry of the list; else empty.
    [[nodiscard]] std::string GetGruppe(std::string_view name) const;

    // Marks slot s in the class-group slot table and returns the new mark:
    // a letter group counts the classes using the slot; a part digit claims
    // the slot for its part. 0 without a table or a group mark.
    int BelegeGruppenStunde(int stunde);
    // For a part of a divided class: frees slot s in the table when no class
    // sharing the table still has a lesson there.
    void GibGruppenStundeFrei(int stunde);

    // ---- Fields, in their stored order ----------------------------------

    // One byte per time slot (index = slot; 0 unused); bit 0 is the class's
    // own morning flag. Empty while the class uses the time grid's flags.
    std::vector<std::uint8_t> m_aZeitrasterFlags;
    // One counter per subject, made on demand by the planning; not owned.
    std::vector<CFachTagZaehler*> m_apFachTagZaehler;
    std::string m_strVorjahrName;    // short name in the previous year
    std::string m_strStTafelName;    // the curriculum as read; resolved into m_pStTafel
    std::string m_strHauptklasse;    // print main class; may hold several names with commas
    std::string m_strKlassenlehrer;  // short name of the class teacher
    std::string m_strAbtName;        // the department as read; resolved into m_pAbt
    std::string m_strStammschule;    // home school
    CDatum m_DatumVon;               // teaching starts; default school-year start
    CDatum m_DatumBis;               // teaching ends; default school-year end

    // From here to the department link: cleared by Reset and copied by
    // CopyFrom as one block.
    std::uint8_t m_nKlaFlagsA = 0;
    std::uint8_t m_nKlaFlagsB = 0;
    std::uint8_t m_nKlaFlagsC = 0;
    std::uint8_t m_nHfFolgeMax = kKeineGrenze;  // main subjects in a row per day
    std::uint8_t m_nHfTagMax = kKeineGrenze;    // main-subject periods per day
    char m_cKlGruppe = 0;   // '1'..'9' a part of a divided class, a letter a group of classes
    std::uint8_t m_nJahrgang = 0;                 // grade 0..99
    std::array<std::uint8_t, 4> m_aPlanZaehler{};  // working values of the planning
    std::int16_t m_nHfZeitMax = kGanzerTag;  // main-subject minutes per day
    std::int16_t m_nPausenMax = 0;           // longest breaks and gaps, minutes
    std::int16_t m_nMaennlich = 0;           // male students 0..999
    std::int16_t m_nWeiblich = 0;            // female students 0..999
    CStTafel* m_pStTafel = nullptr;          // not owned
    // Shared by the classes of one group; owned by the class-group list.
    CKlGruppenTabelle* m_pGruppenTabelle = nullptr;
    CAbt* m_pAbt = nullptr;  // not owned

private:
    // The block from class flags A to the department link.
    void ClearBlock();
    void CopyBlock(const CKla& quelle);

public:
    // ---- school year and time grid ----
    // The teaching dates follow a new school year; a date not given takes
    // the new start or end.
    void AdjustDates() override;
    // As every timetable element, then the class's own morning flags.
    void RemapZeitraster() override;
    // ---- end school year and time grid ----

public:
    // ---- checks ----
    // The class's subject-day counter for the subject; when it has none, a
    // new one is made, kept by the settings object and listed with the class.
    CFachTagZaehler* GetFachTagZaehler(class CFa* fa);
    // ---- end checks ----
public:
    // ---- settings object ----
    // The lesson planning records that concern this object; the settings
    // object owns them (CDaten::DeletePlanRecords empties this list).
    std::vector<CUntPlanSatz*> m_apPlanSaetze;
    // ---- end settings object ----

public:
    // ---- class, teacher and student records ----
    [[nodiscard]] const CAbt* GetSPAbteilung() const override { return m_pAbt; }
    // ---- end class, teacher and student records ----
};
