#pragma once
// CUndoStapel: the undo stack of the course-planning windows for changes of
// students' course choices and of the lessons of course bands. Each window
// that records such changes owns one stack; stacks are not stored. The
// entries of one user action share a change number, and UndoLast takes back
// exactly the newest action.
//
// Entries name students, courses and bands by what survives a change (short
// names and lesson numbers) and look them up again when they are undone; a
// course is a lesson with a student list together with one of its subjects.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/undofolge.h"

class CFa;
class CStudent;
class CUnt;

// One recorded change of a student's course choices.
class CUndoEintrag {
public:
    // Kinds: the change that was made (the undo does the opposite).
    static constexpr int kKursHinzu = 1;      // a course was added to the student's choices
    static constexpr int kKursEntfernt = 2;   // a course was removed from them
    static constexpr int kWahlNeu = 3;        // a choice was created at the index
    static constexpr int kWahlGeloescht = 4;  // a choice was deleted at the index
    static constexpr int kEintragHinzu = 5;   // a course entry was added to the choice at the index
    static constexpr int kEintragEntfernt = 6;  // a course entry was removed from it
    static constexpr int kBandHinzu = 7;      // a course lesson was added to a band
    static constexpr int kBandEntfernt = 8;   // a course lesson was removed from a band
    // The index of a kind-1 entry whose choice existed before the course
    // was added: its undo takes the course off and keeps the choice (else a
    // choice left with fewer than two entries goes with it).
    static constexpr std::int32_t kWahlBleibt = -1;

    CUndoEintrag(std::int32_t aenderung, std::int32_t art, std::string name, std::int32_t untNummer,
                 std::string fach, std::int32_t index);
    virtual ~CUndoEintrag() = default;
    CUndoEintrag(const CUndoEintrag&) = delete;
    CUndoEintrag& operator=(const CUndoEintrag&) = delete;

    // Takes the change back; nothing when the student (kinds 1, 2, 5, 6:
    // also the course) no longer exists or the index lies outside the
    // student's choices.
    virtual void Undo();

    std::int32_t m_nAenderung = 0;  // the stack's change number when recorded
    std::int32_t m_nArt = 0;
    std::string m_strName;          // the student's short name (a band entry: the band's name)
    std::int32_t m_nUntNummer = 0;  // the course lesson's number; 0 for none
    std::string m_strFach;          // the course subject's short name; empty for none
    std::int32_t m_nIndex = 0;      // position of the choice in the student's choices
};

// One recorded change of a course band's lessons (kinds 7 and 8).
class CUndoBandEintrag : public CUndoEintrag {
public:
    CUndoBandEintrag(std::int32_t aenderung, std::int32_t art, std::string band, std::int32_t untNummer,
                     std::string fach);
    // Removes (kind 7) or appends (kind 8) the course lesson again, when it
    // is (not) in the band, and checks the band's simultaneous lessons.
    void Undo() override;
};

class CUndoStapel : public CUndoFolge<CUndoEintrag> {
public:
    // Unless replaying, append an entry with the current change number.
    // A course: the lesson and its subject (none: empty).
    void AddKurswahl(int art, const CStudent& student, const CUnt& kurs, const CFa* fach);
    void AddUntAenderung(int art, const CStudent& student, const CUnt* unt, const CFa* fach, int index);
    void AddBandAenderung(int art, std::string_view band, const CUnt& kurs, const CFa* fach);
};
