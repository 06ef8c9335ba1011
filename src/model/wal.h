#pragma once
// CWal: one course choice of a student: a subject, the course (a lesson with
// a student list) that currently serves it, and entries naming alternative
// courses with a value each. The reader fills the lesson numbers; the
// pointers are set after reading (ResolveRefs). The student keeps its
// choices; the course operations that keep the student, the course's student
// list and the student's lessons in step are in student.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CFa;
class CKurs;
class CStudent;
class CUnt;

struct CWalEintrag {
    // Copies all fields and the value array (CWalEintragCopy, CopyFrom).
    void CopyFrom(const CWalEintrag& quelle) { *this = quelle; }

    // "%d~%d~" of the lesson number and the value, then the subject's short
    // name and "~"; empty when the entry has no lesson or its lesson is
    // deleted. The items of the "Sw" record.
    [[nodiscard]] std::string GetText() const;
    // The number of the entry's lesson, else the stored number.
    [[nodiscard]] std::int32_t KursNummer() const;

    std::vector<std::uint32_t> m_aWerte;  // further values of the entry
    std::int32_t m_nUntNummer = 0;        // the lesson's number, kept for re-linking
    CFa* m_pFa = nullptr;                 // the subject; not owned
    CUnt* m_pKurs = nullptr;              // the course lesson or null; not owned
    std::int32_t m_nZusatz = 0;           // a further value
    std::uint8_t m_nFlags = 1;            // the entry's value byte
};

class CWal {
public:
    static constexpr std::uint8_t kNurKurs = 0x01;  // only the linked course counts
    static constexpr std::uint8_t kBeiseite = 0x02;  // set aside by the period planning's checks
    static constexpr std::uint8_t kMarke = 0x04;    // cleared by CStudent::LoescheMarkierung

    // Lesson flag bits of a course that cannot serve a choice (HasFreeKurs).
    static constexpr std::uint32_t kKeinFreierKurs = 0x100 | 0x100000;

    CWal() = default;
    CWal(const CWal&) = delete;
    CWal& operator=(const CWal&) = delete;

    // The settings (flags, period, key, numbers, subject, course), the
    // entries, the second entries and the text. The free texts and the byte
    // array are not copied.
    void CopyFrom(const CWal& quelle);

    // Links the course by its stored number in the lesson list, then every
    // entry of both entry arrays by its lesson's current number (by its
    // stored number when it has no lesson). Returns the linked course.
    CUnt* ResolveRefs();

    // The choice's subject, then every entry's subject, each once and never
    // null, appended to `faecher`; returns its count.
    int CollectFaecher(std::vector<CFa*>& faecher) const;
    // The same for the linked course and the entries' lessons.
    int CollectKurse(std::vector<CUnt*>& kurse) const;

    // An entry's course that can still serve the choice: not deleted, not
    // ignored (letters I and u), not suspended, free for the student, and
    // with flag bit 0 the linked course itself.
    [[nodiscard]] bool HasFreeKurs(const CStudent& student) const;
    // True when the lessons of all entries carry the ignore letter I (also
    // for a choice without entries).
    [[nodiscard]] bool AlleIgnoriert() const;
    // The position (from 1) of the entry whose lesson has the linked
    // course's number and whose subject is the choice's; 0 when none or no
    // course is linked.
    [[nodiscard]] int IndexOfKurs() const;
    // Takes the student out of the linked course's student list.
    void RemoveStudent(const CStudent& student) const;
    // Without a linked course, or with a deleted one, the student's course
    // search for the subject may name another lesson: it becomes the linked
    // course and the student joins its student list.
    void Relink(CStudent& student);
    // The number of entries with the lesson and (when given) the subject;
    // `treffer` (when given) receives them.
    int FindEntries(const CUnt* kurs, const CFa* fach, std::vector<const CWalEintrag*>* treffer = nullptr) const;

    // For each entry the lesson number, `trenner1` and the subject's short
    // name; `trenner2` between entries.
    [[nodiscard]] std::string FormatKurse(std::string_view trenner1, std::string_view trenner2) const;

    // The database form of entries: items lesson/subject/value (the course
    // lesson's number, the subject's number, the value) joined by ",".
    [[nodiscard]] static std::string FormatEntries(const std::vector<CWalEintrag>& eintraege);
    // Empties the entries, then reads items 1 to 998 of the text; an empty
    // item ends the list. The lesson is found by its number in the choice's
    // period, the subject by its number; an item whose lesson is not found
    // is skipped.
    void ParseEntries(std::string_view text, std::vector<CWalEintrag>& eintraege) const;

    // ---- Alternatives and reserve courses (wahl_eintraege.cpp) ----------

    // The alternative with the lesson and subject; null when none.
    [[nodiscard]] CWalEintrag* FindAlternative(const CUnt* unt, const CFa* fach);
    // The position of the entry with the course's lesson and subject; -1.
    [[nodiscard]] static int IndexOfEintrag(const std::vector<CWalEintrag>& eintraege, const CKurs& kurs);
    // Every alternative's lesson is deleted or missing (true without
    // alternatives).
    [[nodiscard]] bool AlleAlternativenGeloescht() const;
    // Appends an alternative (lesson number, lesson, subject, priority 1)
    // and returns its index. The change of `student`, whose choice this is,
    // is queued for the database (none queued for null).
    int AddAlternative(CUnt* unt, CFa* fach, CStudent* student);
    // Removes the first alternative with the lesson and subject; its index,
    // -1 when there is none. The change is queued as above.
    int RemoveAlternative(const CUnt* unt, const CFa* fach, CStudent* student);
    // The same on the reserve courses.
    int AddReserve(CUnt* unt, CFa* fach, CStudent* student);
    int RemoveReserve(const CUnt* unt, const CFa* fach, CStudent* student);
    // Moves the choice to the period: its course and the lessons of all
    // its entries become their copies in that period (by lesson number).
    void SetPeriode(int periode);

    // Field meanings in the course planning's words: m_astrTexte are the
    // subject patterns ('?' and '*') that the course data refresh expands
    // into alternatives, m_aBytes their priorities, m_aUnterEintraege the
    // reserve courses, m_aEintraege the alternatives and m_strText the
    // statistics mark.
    std::vector<std::string> m_astrTexte;   // free texts of the choice
    std::vector<std::uint8_t> m_aBytes;     // further bytes of the choice
    std::vector<CWalEintrag> m_aUnterEintraege;  // the second entry array
    std::vector<CWalEintrag> m_aEintraege;       // the entries: the alternatives
    std::string m_strText;                  // the choice's text
    // From here on the settings, copied as a whole.
    std::uint8_t m_nFlags = 0;
    std::int32_t m_nPeriode = 0;     // the period (with several periods)
    std::int32_t m_nUntNummer = 0;   // the linked course's number, kept for re-linking
    CFa* m_pFa = nullptr;            // the subject; not owned
    CUnt* m_pKurs = nullptr;         // the linked course; not owned
    std::int32_t m_nSchluessel = 0;  // the key number
    std::int32_t m_nNummer = 0;      // order number (CStudent::NummeriereWahlen)
    // Set when the database read the choice's row; cleared before a
    // student's rows are read again (CStudent::ClearWahlSeen). Not copied.
    bool m_bGelesen = false;

public:
    // ---- class, teacher and student records ----
    // The choice's "Sw" line, finished (trailing blanks and commas cut) in
    // the code page of `zeilen`, which it is not added to: the linked
    // course's number, the subject, the text, then one item per entry (with
    // the second array's entry of the same index), empty items left out.
    [[nodiscard]] std::string WriteRecord(const CAsciZeilen& zeilen) const;
    // ---- end class, teacher and student records ----
};
