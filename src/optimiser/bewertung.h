#pragma once
// What the placing helpers need of the slot evaluation: the lesson being
// rated, the score of each slot for it (0 neutral, larger worse, 2000 and
// more impossible for the helpers here), its limit, its mode letter and its
// two counters. The evaluation registers itself in its optimiser context;
// until it does, every slot counts as impossible.

#include <vector>

class CUnt;

class IBewertung {
public:
    virtual ~IBewertung() = default;
    // Makes the lesson the current lesson and rates every slot (flag 1).
    virtual void SetUnt(CUnt& unt, int flags) = 0;
    // The double-period preparation of the current lesson.
    virtual void DoppelVorbereiten(CUnt& /*unt*/) {}
    // The score of a slot of the week.
    [[nodiscard]] virtual int Wert(int stunde) const = 0;
    // The current slot c: where the lesson's hour stands while it moves; 0
    // while a lesson is placed, as it stands nowhere then.
    virtual void SetAktuelleStunde(int /*stunde*/) {}
};

// The evaluation's settings that the helpers save and restore.
struct CBewertungsZustand {
    static constexpr int kOhneGrenze = 20000;

    int m_nGrenze = kOhneGrenze;  // limit value
    char m_cModus = ' ';          // mode letter: 'M' one hour, 'D' a double period
    int m_nZaehler1 = 0;
    int m_nZaehler2 = 0;
    // The current value of each slot (index = slot) for the lesson being
    // weighed; a slot beyond it counts 0.
    std::vector<int> m_aSlotWerte;
};

CBewertungsZustand& TheBewertungsZustand();

// Registers the evaluation of the current optimiser context (null: none);
// returns the one before.
IBewertung* SetBewertung(IBewertung* bewertung);
IBewertung* GetBewertung();
