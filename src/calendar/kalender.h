#pragma once
// CKalender: the school-year calendar, one day object (CKalTag) for every
// day from the first to the last day of the school year, and the current
// day of the substitution planning. A day carries its lesson-free and
// public-holiday marks, the periods that are free that day, the reason why
// the day is free, a note, its day texts and the absence days that fall on
// it. The calendar is a part of the school; the current day is taken from
// the calendar's clock when the calendar is built.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "base/taginfo.h"
#include "base/zahlenmenge.h"
#include "model/zaehltabelle.h"

class CAbsenzGrund;
struct CAbsenzTag;
class CAsciZeilen;
class CElement;
class CVertretung;
class IHDocAnsicht;

// One text of a day, shown to everyone (kind blank, no elements) or to the
// elements of one kind it names.
struct CKalTagText {
    char m_cArt = ' ';
    std::string m_Text;  // line breaks as CR LF
    std::vector<CElement*> m_Elemente;
};

class CKalTag {
public:
    // m_Flags bits.
    static constexpr std::uint8_t kUnterrichtsfrei = 0x02;  // letter "U"
    static constexpr std::uint8_t kFeiertag = 0x04;          // letter "F"
    static constexpr std::uint8_t kGeprueft = 0x08;          // the day's substitutions were checked

    explicit CKalTag(int tag);
    // The absence days it lists forget it.
    virtual ~CKalTag();
    CKalTag(const CKalTag&) = delete;
    CKalTag& operator=(const CKalTag&) = delete;

    // The day becomes `tag`; absence days, free periods, texts and notes
    // are emptied.
    void Init(int tag);

    // "0K", then "Ks", then a "Kt" (and "Kn") line per day text; nothing
    // for a day without note, old text, free periods, texts and reason.
    virtual void WriteRecords(CAsciZeilen& zeilen) const;
    // The fields of a "0K" line: reason, old text, note and flag letters.
    void ReadRecord(std::string_view line);
    // A "Ks" line: its periods join the free periods.
    void ReadFreieStunden(std::string_view line);
    // The fields of a text that starts at the field separator: fields 3 to
    // 100, each a period from 1 to the periods per day (others skipped).
    void ParseFreieStunden(std::string_view text);
    // A "Kt" line: a new day text for everyone.
    void ReadText(std::string_view line);
    // A "Kn" line: kind and elements of the last day text (nothing without
    // a text).
    void ReadTextElemente(std::string_view line);

    // Appends "U" when lesson-free, then "F" when a public holiday.
    void WriteFlagLetters(std::string& text) const;
    void ReadFlagLetters(std::string_view text);

    [[nodiscard]] bool IstFreieStunde(int stunde) const;
    [[nodiscard]] bool IstUnterrichtsfrei() const { return (m_Flags & kUnterrichtsfrei) != 0; }
    [[nodiscard]] bool IstFeiertag() const { return (m_Flags & kFeiertag) != 0; }
    // The text at the index; null beyond the texts.
    [[nodiscard]] const CKalTagText* GetText(int index) const;
    // Removes the entry when the day lists it.
    void RemoveAbsenzTag(const CAbsenzTag* absenzTag);
    // Orders the absence days by their element's position in its kind list
    // (none counts as 0; equal keys keep their order).
    void SortAbsenzTage();
    // The absence days of classes, rooms and teachers; a teacher's only
    // when the absence belongs to no absence range.
    struct AbsenzZahlen {
        int lehrer = 0;
        int klassen = 0;
        int raeume = 0;
        bool operator==(const AbsenzZahlen&) const = default;
    };
    [[nodiscard]] AbsenzZahlen ZaehleAbsenzen() const;

    // The substitution planning's figures of the day; the substitution
    // planning defines them (substitution/kaltag_statistik.cpp), which owns
    // the substitutions and their state.
    // Over the absence days of the kind: their substitutions and the open
    // ones among them (teacher mode for 'L', room mode for 'R', class mode
    // otherwise).
    struct VtrSummen {
        int anzahl = 0;
        int offen = 0;
        bool operator==(const VtrSummen&) const = default;
    };
    [[nodiscard]] VtrSummen SummeAbsenzen(char art) const;
    // Over the class absence days: the lessons each releases.
    [[nodiscard]] int SummeKlassen() const;
    // Carries a change of the substitution to the other substitutions of its
    // group at its period on this day; non-zero when any changed.
    int GruppeAngleichen(CElement* lehrer, CElement* fach, CElement* raum, const CVertretung* vertretung);
    // The statistics counters of the day (teachers, absences by letter,
    // planned hours, the counter tables, the category sums).
    void BerechneStatistik();
    // The teacher periods of the day in use and changed by substitution
    // planning; kept in m_nSummeAusfall.
    int ZaehleAusfall();

    // The calendar form's marks for the day: lesson-free and public holiday
    // become a single-day holiday (or stop being one) of the holiday list;
    // see kalender_frei.cpp.
    void SetFreiTyp(bool frei, bool feiertag, int erster, int letzter);

    CDatum m_Datum;
    std::string m_AltText;  // day text of older files; moved into the texts by Normalize
    std::string m_Text;     // the note of the calendar form
    std::vector<CAbsenzTag*> m_AbsenzTage;  // not owned
    WordArray m_FreieStunden;               // periods from 1, in order of entry
    std::vector<CKalTagText> m_Texte;
    std::uint8_t m_Flags = 0;
    CAbsenzGrund* m_pGrund = nullptr;  // why the day is free; not owned

    // Statistics counters of the day; zero until computed.
    int m_nLehrer = 0;
    int m_nAbsD = 0;
    int m_nAbsB = 0;
    int m_nAbsK = 0;
    int m_nAbsF = 0;
    int m_nAbsS = 0;
    int m_nStunden = 0;
    int m_nSummeAbs = 0;
    int m_nSummeAusfall = 0;
    int m_nKat5 = 0;
    int m_nKat4 = 0;
    CZaehlTabelle m_AbsStunden;      // hours of absent teachers per absence letter and period
    CZaehlTabelle m_AusfallZaehler;  // counts per category 1 to 9 (letters 1 to 9) and period

private:
    [[nodiscard]] bool HatDaten() const;
    // Empties the absence days; each forgets this day.
    void VergissAbsenzTage();
};

class CKalender {
public:
    // The clock the current day comes from when the calendar is built.
    using Uhr = std::function<std::time_t()>;

    // m_Flags bit: the current day was set by a day change.
    static constexpr std::uint8_t kTagGesetzt = 0x02;
    // IstUnterrichtsfrei options.
    static constexpr int kNurFeiertage = 0x02;    // only public holidays count
    static constexpr int kOhneFeiertage = 0x04;   // public holidays do not count
    // Hint of the views' update after a day change.
    static constexpr std::uint32_t kHintTag = 0x200;
    // Hint of the views' update after an absence or event was committed
    // (0x10000 added when the masks' rows are to be refilled).
    static constexpr std::uint32_t kHintAbsenzen = 0x2400;
    static constexpr int kStandardSpaltenBreite = 550;

    CKalender();
    ~CKalender();
    CKalender(const CKalender&) = delete;
    CKalender& operator=(const CKalender&) = delete;

    // The clock the calendar reads (the system clock while none is set).
    void SetUhr(Uhr uhr) { m_Uhr = std::move(uhr); }

    // A day object for every day of the school year; the current day is
    // today's month and day in the school year, or its first day.
    void Build();
    // Deletes every day object and forgets the current, previous and
    // remembered day.
    void DeleteTage();
    // The day object of the day; the first day object for a day outside the
    // school year. Null only while the calendar has no days.
    [[nodiscard]] CKalTag* GetTag(int tag) const;
    [[nodiscard]] bool IstLeer() const { return m_Tage.empty(); }

    // No lessons take place on the day (stunde 0) or in its period.
    [[nodiscard]] bool IstUnterrichtsfrei(int tag, int stunde, int optionen) const;
    // The day has a day object (it lies in the school year of the built
    // calendar).
    [[nodiscard]] bool HatTag(int tag) const;
    // The days' lesson-free and public-holiday marks from the school year's
    // day table.
    void UpdateTagFlags();
    // After reading or a change of school year: free marks are added from
    // the day table, old day texts become day texts, the current day object
    // is found again.
    void Normalize();

    // Makes the day current; 1 when that switched the active period, else 0.
    // Refused (0) outside the school year, during a period switch and for
    // the current day once a day change set it.
    int SetAktTag(int tag, IHDocAnsicht* sender, bool update);
    // The caption of the current day: date, weekday and, with periods, " / "
    // and the name of the day's period.
    [[nodiscard]] std::string TagesTitel() const;
    // The current day is remembered (the window-groups window opens).
    void MerkeTag() { m_MerkDatum = m_AktDatum; }
    // A window group was switched: its day applies again.
    void SetAktTagErneut();

    // The data file's calendar records: a "0K" line selects its day (a day
    // outside the school year is skipped with its lines), "Ks", "Kt" and
    // "Kn" go to that day.
    void ReadRecord(std::string_view line);
    void ReadUnterSatz(std::string_view line);
    // The records of every day in day order.
    void WriteRecords(CAsciZeilen& zeilen) const;

    // The school days from `erster` to `letzter` that are lesson-free or
    // have free periods: weekday name, and the free periods as a range list.
    [[nodiscard]] std::string FreiTageText(int erster, int letzter) const;

    CDatum m_AktDatum;
    CTagInfo m_AktTagInfo;
    std::vector<std::unique_ptr<CKalTag>> m_Tage;  // element i is the first day + i
    int m_nSpaltenBreite = kStandardSpaltenBreite;
    std::uint8_t m_Flags = 0;
    CDatum m_VorDatum;
    CDatum m_MerkDatum;
    CKalTag* m_pAktTag = nullptr;
    const void* m_pGrid = nullptr;  // the open calendar grid, set by it

private:
    [[nodiscard]] std::time_t Jetzt() const;
    [[nodiscard]] int ErsterTag() const;
    [[nodiscard]] int LetzterTag() const;

    Uhr m_Uhr;
    // The day the calendar records being read go to; null after a "0K" of a
    // day outside the school year.
    CKalTag* m_pLeseTag = nullptr;
};

// The calendar of the current school.
CKalender& TheKalender();

// Registers the calendar's free days and periods as the periods the model's
// lesson dates leave out (model/kalendermarken.h).
void KalenderMarkenAnmelden();
