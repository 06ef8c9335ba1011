#pragma once
// CAbsenz: an absence of a teacher, a class or a room for a span of days
// and periods, with its reason and text. The substitution manager owns the
// absences; an absence may have been derived from an event, which then
// owns its content.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/element0.h"

struct CAbsenzTag;
class CAbsenzGrund;
class CAbsZeitraum;
class CAsciZeilen;
class CElement;
class CVeranstaltung;

class CAbsenz : public CElement0 {
public:
    // m_nStatus bits.
    static constexpr std::uint8_t kGeaendert = 0x01;    // dates changed: the days are built again
    static constexpr std::uint8_t kGeloescht = 0x02;    // inactive: deleted or outside the school year
    static constexpr std::uint8_t kNieGebaut = 0x10;    // the days were never built
    static constexpr std::uint8_t kNeu = 0x20;          // not yet stored in the database
    static constexpr std::uint8_t kZeitraumZweit = 0x40;  // of a range with a second kind
    static constexpr std::uint8_t kZeitraum = 0x80;     // of an absence range
    // m_nMarken bits.
    static constexpr std::uint8_t kOhneGrund = 0x01;      // no reason needed
    static constexpr std::uint8_t kMeldungOffen = 0x02;   // a message about it is being shown
    static constexpr std::uint8_t kOhneTage = 0x04;       // letter K: no day entries
    static constexpr std::uint8_t kImportiert = 0x08;     // read during an import with diagnosis
    static constexpr std::uint8_t kVertreterWeg = 0x10;   // a range's substitution lost its substitute
    static constexpr std::uint8_t kUeberlappung = 0x20;   // letter U: an overlap was accepted
    static constexpr std::uint8_t kKrank = 0x40;          // the reason is of the sick-leave group

    // GetText option: with the label "Absenz".
    static constexpr int kMitBezeichnung = 0x01;
    // Commit options.
    static constexpr int kOhneGrundMeldung = 0x01;  // no missing-reason warning
    static constexpr int kOhneDatenbank = 0x02;     // no database update

    // The number of an absence that has none yet.
    static constexpr std::int32_t kOhneNummer = 999999;
    // Database action of absences.
    static constexpr int kDbAktion = 14;

    // BuildTage option: refresh each entry and check its substitutions.
    static constexpr int kTageRefresh = 0x01;

    // The periods per day of the time grid, at least 1.
    [[nodiscard]] static int StundenProTag();

    // Marked new and never built.
    CAbsenz();
    // Its day entries leave their calendar days.
    ~CAbsenz() override;
    // An absence read from an "0A" line (see absenz_datei.cpp).
    [[nodiscard]] static std::unique_ptr<CAbsenz> CAbsenzFromRecord(std::string_view line);

    [[nodiscard]] bool IsGeloescht() const { return (m_nStatus & kGeloescht) != 0; }
    [[nodiscard]] bool IsGeaendert() const { return (m_nStatus & kGeaendert) != 0; }
    [[nodiscard]] bool IsNeu() const { return (m_nStatus & kNeu) != 0; }
    void SetFlag(std::uint8_t bit, bool an);
    void SetMarke(std::uint8_t bit, bool an);
    // True when the absence belongs to an absence time range.
    // (A range number whose range is not held counts as well.)
    [[nodiscard]] bool IstImZeitraum() const { return m_pZeitraum != nullptr || m_nZeitraumNr > 0; }

    // Sets the element and joins the element's substitution data; an
    // absence that has another element already keeps it (message 10070,
    // while it shows the active mask's grid is busy). A new absence without
    // number is numbered. True when the element changed.
    bool SetElement(CElement* element);
    // The span setters keep from <= to; true when the value changed. On a
    // single day a first period above the last one (or a last period below
    // the first) is refused with message 6.
    bool SetVon(const CDatum& tag);
    bool SetBis(const CDatum& tag);
    bool SetStundeVon(int stunde);
    bool SetStundeBis(int stunde);

    // Validates the edited absence and applies it: without element message
    // 20007 and the absence is deleted; Austria: reason "99" only for
    // classes (20023); a missing reason is reported (20004) where the school
    // type or the settings ask for one. Queued for the database. Non-zero
    // when the substitution list changed.
    int Commit(int optionen = 0);
    // Frees the substitutions the element was to give inside the absence:
    // a teacher or class loses them as substitute, a room as substitution
    // room; a range's substitution sets kVertreterWeg. 1 when any was found.
    int ZuordnenVertretungen();
    // An active absence of the same element whose span (with the periods
    // of its first and last day) meets this one's; null when none.
    [[nodiscard]] CAbsenz* GetUeberlappung() const;
    // Asked on the absence found for the new or changed one: Yes makes that
    // one inactive (0), No marks both as an accepted overlap (1).
    int FrageUeberlappung(CAbsenz* andere);
    // The number; with kMitBezeichnung "Absenz: " and the number.
    [[nodiscard]] std::string GetText(int optionen) const;
    // Every value of the other absence except the day entries.
    void CopyFrom(const CAbsenz& andere);
    // The reason, else the reason of its event; null when neither.
    [[nodiscard]] CAbsenzGrund* GetGrundOderVeranst() const;
    // "Absenz 12: " (or "Veranstaltung 7: " for an event's absence); unless
    // option 1, a blank, the date range and the reason in brackets.
    [[nodiscard]] std::string GetLangText(int option) const;
    // Marks the absence deleted and queues the deletion.
    void Loeschen();
    // The check after a load (tavero_pruefung.cpp): an absence without
    // element, of a subject or outside the school year is deleted (message
    // 20014 without element); in Austria (school type 1) a missing reason
    // is reported; the days are clamped to the school year; a missing or
    // meaningless absence range makes it inactive. Non-zero when faulty.
    int CheckNachLaden();
    // Brings a deleted absence back and commits it again; 1.
    int Wiederherstellen();
    // The department filter: true unless a current department is set and
    // the element lies outside it.
    [[nodiscard]] bool IstInAktAbt() const;

    // ---- Day entries (absenz_tage.cpp) ----
    // The entry on the day (a day number), or null.
    [[nodiscard]] CAbsenzTag* GetTag(int tag) const;
    // Makes the missing entries of the days from `erster` to `letzter` and
    // gives each the periods a fresh build from the absence's own days
    // gives; nothing without element or with letter K.
    void BuildTage(int erster, int letzter, int optionen);
    // Removes the entries of those days; nothing while the absence is new.
    void RemoveTage(int erster, int letzter);
    // The first (last) day's entry takes the first (last) period; nothing
    // while the absence is new.
    void UpdateRandStunden(int tag);
    // Removes every entry.
    void ClearTage();
    [[nodiscard]] const std::vector<std::unique_ptr<CAbsenzTag>>& GetTage() const { return m_Tage; }

    // ---- Data file (absenz_datei.cpp) ----
    // After reading: the highest number, periods into the grid, the school
    // year.
    void Normalize();
    // Range bits, the school-year clamp (or inactive when wholly outside),
    // import mark.
    void CheckSchuljahr();
    // Whether the absence is stored; clamps its days to the school year.
    // Never while a file is being read.
    [[nodiscard]] bool IsWritable();
    // The "0A" line.
    void WriteRecord(CAsciZeilen& zeilen);
    void WriteFlagLetters(std::string& text) const;
    void ReadFlagLetters(std::string_view text);

    // The first (last) day covered from its first (to its last) period,
    // within the school year.
    // The absence covers the day number and period: the periods from
    // m_nStundeVon on the first day, up to m_nStundeBis on the last day.
    [[nodiscard]] bool Umfasst(int tag, int stunde) const;
    [[nodiscard]] int GetErsterGanzerTag() const;
    [[nodiscard]] int GetLetzterGanzerTag() const;
    // Austrian reasons: the service group "002", "024", "026", and the
    // salary code of the reason (empty for others).
    [[nodiscard]] bool IstATDienstGrund() const;
    [[nodiscard]] std::string GetATBezugsCode() const;

    std::int32_t m_nNummer = 0;
    CElement* m_pElement = nullptr;        // not owned
    CAbsenzGrund* m_pGrund = nullptr;      // not owned
    CDatum m_Von;
    CDatum m_Bis;
    int m_nStundeVon = 1;
    int m_nStundeBis = 1;
    std::string m_strText;
    CVeranstaltung* m_pVeranstaltung = nullptr;  // the event it was derived from; not owned
    std::int32_t m_nVeranstNr = 0;               // number of that event
    CAbsZeitraum* m_pZeitraum = nullptr;         // its absence time range; not owned
    std::int32_t m_nZeitraumNr = 0;              // stored number of its time range
    std::uint8_t m_nStatus = kNieGebaut | kNeu;
    std::uint8_t m_nMarken = kKrank;

private:
    // The day's entry takes the first and last periods, made when missing.
    void RandTag(int tag);
    // Entries outside the span go, the span's are built.
    void BaueTageNeu(int optionen);
    // The substitutions at the day number, within the entry's periods,
    // that carry the absence's number become the entry's substitutions.
    void SammleVertretungen(CAbsenzTag& eintrag, int tag) const;
    // Detaches the entry's substitutions, takes it off its calendar day and
    // frees it; the manager's change counter grows.
    void EntferneTag(CAbsenzTag& absenzTag);

    std::vector<std::unique_ptr<CAbsenzTag>> m_Tage;  // in the order built
};
