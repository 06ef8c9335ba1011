#pragma once
// The two questions the planning grid asks before it stores a lesson: the
// block question (other lessons stand in the way: store with collisions or
// swap with the one lesson there) and the half-period question (the whole
// period, its first or its second half). The values live here; the dialogs
// that show them belong to the interface and register themselves.

#include <functional>
#include <string>

class CUnt;

// The values of the block dialog.
struct CBlockSpeichernWerte {
    bool bKlaKollision = false;
    bool bLeKollision = false;
    bool bRaumKollision = false;
    int nHindernd = 0;          // lessons in the way
    CUnt* pPartner = nullptr;   // the one lesson that could be swapped
    CUnt* pUnt = nullptr;       // the lesson to be stored
    int nVon = 0;               // slot it comes from
    int nNach = 0;              // slot it goes to
    bool bTauschAnbieten = false;
    bool bTausch = false;       // in: ask for the lesson to swap; out: swap chosen

    // 0x2 class, 0x200 teacher, 0x400 room collisions allowed.
    [[nodiscard]] int CollisionFlags() const;
    // The texts of the dialog's statics.
    [[nodiscard]] std::string HinderndText() const;
    [[nodiscard]] std::string StundenText() const;
    [[nodiscard]] std::string PartnerText() const;
};

// The values of the half-hour dialog: 0 marks the choice, -1 the others.
struct CHalbeStundeWerte {
    int nGanz = -1;
    int nErste = -1;
    int nZweite = -1;
    int nBloecke = 1;
    int nStunde = 0;
    CUnt* pUnt = nullptr;

    // The whole period cannot be chosen: one open period is left.
    [[nodiscard]] bool OhneGanz() const;
    // The preselection: the first half without the whole period, else the whole.
    void Vorbelegen();
    void Waehle(int knopf);  // 0 whole, 1 first half, 2 second half
    // The answer after OK: 2 whole, 4 first half, 8 second half.
    [[nodiscard]] int Antwort() const;
    // The radio buttons' texts (13040 lines 2-4, or 2, 5, 6 for a block).
    [[nodiscard]] std::string KnopfText(int knopf) const;
    [[nodiscard]] std::string ZeitText() const;
};

// Runs the block dialog modally; true on OK (or the swap button).
using BlockSpeichernDialog = std::function<bool(CBlockSpeichernWerte&)>;
BlockSpeichernDialog SetBlockSpeichernDialog(BlockSpeichernDialog dialog);
// The registered block dialog's answer; without one the values stand as
// they are, a swap offered is taken, and the store goes on.
bool AskBlockSpeichern(CBlockSpeichernWerte& werte);

// Runs the half-hour dialog modally; true on OK.
using HalbeStundeDialog = std::function<bool(CHalbeStundeWerte&)>;
HalbeStundeDialog SetHalbeStundeDialog(HalbeStundeDialog dialog);

// Whole period (2) without a question for a lesson without a half period or
// with its half fixed; else the dialog's answer, 1 when it was cancelled (or
// no dialog is registered).
int AskHalfPeriod(CUnt& unt, int stunde, int bloecke);
