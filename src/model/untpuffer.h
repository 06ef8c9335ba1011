#pragma once
// CUntPuffer: the working copy of one lesson that the lesson editors use.
// It holds one editable line text per coupling line and its own lists of
// the subjects, classes, teachers and room pairs the lines name; the lines
// refer to them by position (from 1). Editing texts, parsing them back into
// references and appending the lines of another lesson never touch the
// lesson until Apply writes the whole buffer back in one step.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/untzeiletext.h"

class CElement;
class CRaum;
class CUnt;

class CUntPuffer : public CUntPufferListen {
public:
    static constexpr std::uint32_t kGeaendert = 0x01;
    // Load option: the lesson's lines are appended to the buffer.
    static constexpr int kAnhaengen = 0x01;
    // Apply option: no collision question for newly added teachers.
    static constexpr int kOhneKollisionsfrage = 0x01;
    // Positions are bytes; loading translates through a table of this size.
    static constexpr int kTabelle = 250;
    // At most this many subjects, classes, teachers and room pairs.
    static constexpr int kMaxElemente = kTabelle - 1;
    // "Ein Unterricht kann höchstens 249 Elemente einer Art enthalten."
    static constexpr int kMeldungZuVieleElemente = 10516;
    // Student counts of a line lie between 0 and this.
    static constexpr int kMaxSchueler = 999;

    // An empty buffer: no lesson, no current element.
    CUntPuffer() = default;
    // A buffer loaded from the lesson (none: empty).
    explicit CUntPuffer(CUnt* unt);
    virtual ~CUntPuffer();
    CUntPuffer(const CUntPuffer&) = delete;
    CUntPuffer& operator=(const CUntPuffer&) = delete;

    // Every line deleted, every list emptied, the changed mark cleared; the
    // lesson and the current element stay.
    virtual void Clear();
    // Fills the buffer from the lesson (kAnhaengen: appends its lines). A
    // lesson without coupling line first gets one.
    void Load(CUnt* unt, int optionen);
    // Appends the line text of coupling line `zeile` of the lesson; its
    // positions still refer to the lesson's arrays.
    void LoadZeile(CUnt& unt, int zeile);
    // The positions of kind F, K, L or R of the lines from `ersteZeile` on
    // through the table.
    void RemapIndizes(char art, const std::array<std::int16_t, kTabelle>& tabelle, int ersteZeile);
    // The lists and every line's positions anew from the line texts.
    void ParseTexts();
    void ParseZeile(int zeile);
    // The position (from 1) of the element the new text names; 0 for none.
    // Entries equal to the element of the old text are replaced by it.
    int ParseFach(std::string_view neu, std::string_view alt);
    int ParseKlasse(std::string_view neu, std::string_view alt);
    int ParseLehrer(std::string_view neu, std::string_view alt);
    // The position of the room pair of the two texts (appended when new);
    // 0 when both are empty. A room name not found is offered for creation.
    int ParseRaum(std::string_view raum, std::string_view wunsch);
    // The position (from 1) of the short name in the list of the kind; 0.
    [[nodiscard]] int FindNamePos(char art, std::string_view name) const;
    // In every line the position `alt` of the kind (F, K, L, R) becomes `neu`.
    void ReplaceIndex(char art, int alt, int neu);
    // Room for one more entry in a list holding `anzahl`: false beyond
    // kMaxElemente, reported once per load or parse.
    bool HatPlatz(std::size_t anzahl);
    // The first (option 1) or last line naming the position of the kind.
    CUntZeileText* FindZeile(char art, int index, int optionen, int* zeile = nullptr);
    // True when a room pair plans the room.
    [[nodiscard]] bool HatRaum(const CRaum* raum) const;
    // Tidies the room pairs: duplicates of a planned room joined, a pair
    // with only a wanted room plans it too, empty pairs removed.
    void CompactRaeume();
    // The series change of a lesson view: in the lines considered (with
    // several lines and a current element of kind F, K or L in the buffer
    // only its lines, unless `alleZeilen`), the field's text equal to `alt`
    // (any text for "*") becomes `neu`. The buffer's changed mark becomes
    // set when a line matched (the result); `zeile` receives the last one,
    // `treffer` (when given) each matching line with its text before.
    int ReplaceFeldText(int feldId, std::string_view alt, std::string_view neu, int* zeile, bool alleZeilen,
                        std::vector<std::pair<int, std::string>>* treffer = nullptr);
    // Writes the buffer into its lesson when it is changed (or the lesson
    // asks for it); the caller recomputes the values and refreshes views.
    // A class or teacher that joins a placed lesson is checked for
    // collisions (kOhneKollisionsfrage: not for teachers). In Light mode a
    // lesson left without classes and teachers is deleted (CUnt::Delete).
    void Apply(int optionen);
    // Lines with the same teacher (not a placeholder), second teacher,
    // subject, room, wanted room, line text and second line text become the first of them, whose
    // classes text takes the others' after ","; the number of lines merged
    // away. When some were, the switchable notice 61141 is shown.
    int MergeGleicheZeilen();

    [[nodiscard]] bool IsGeaendert() const { return (m_nFlags & kGeaendert) != 0; }
    void SetGeaendert(bool an) { m_nFlags = an ? m_nFlags | kGeaendert : m_nFlags & ~kGeaendert; }
    [[nodiscard]] int GetZeilenZahl() const { return static_cast<int>(m_apZeilen.size()); }
    [[nodiscard]] CUntZeileText* GetZeile(int zeile) const;

    CUnt* m_pUnt = nullptr;            // the lesson; not owned
    CElement* m_pElement = nullptr;    // the element the owning view shows; not owned
    std::vector<std::unique_ptr<CUntZeileText>> m_apZeilen;
    std::uint32_t m_nFlags = 0;
    bool m_bUeberlaufGemeldet = false;  // the element limit was reported in this load or parse
};

// The common write-back of the lesson views: only for a changed buffer and
// a lesson; the lesson is marked for a recalculation of its values, the
// buffer parsed and applied, the value factor recomputed, the room rows tidied.
void ApplyUntPuffer(CUntPuffer& puffer, CUnt* unt);
