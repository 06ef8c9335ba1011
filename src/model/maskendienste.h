#pragma once
// What the model and the substitution planning ask of the views manager:
// after the time grid changed, the time-request masks save their state and
// close; after a load the substitution masks' definitions are made sure of;
// the busy mark of the active mask's grid while a message about its row
// shows; the element selection emptied when the planning starts; the
// planning's standard windows opened with a screen set. The views
// manager registers itself; without one there are no masks.

#include <cstdint>

class IMaskenDienste {
public:
    virtual ~IMaskenDienste() = default;
    virtual void CloseZwMasks() {}
    // Whether the views manager holds any mask definitions.
    [[nodiscard]] virtual bool HatMasken() const { return false; }
    // The standard mask definition of the kind, type code and variant
    // exists afterwards.
    virtual void SichereMaske(char art, std::uint16_t typ, int variante) { (void)art, (void)typ, (void)variante; }
    // Sets the busy mark of the active mask's grid; the mark it had before
    // (false without an active mask grid).
    virtual bool SetAktGridBeschaeftigt(bool an) { return (void)an, false; }
    // Empties the element selection of the print and list dialogs.
    virtual void LeereElementAuswahl() {}
    // Opens the standard windows of the substitution planning: the stored
    // calendar view, in Light mode the planning dialog's view, the first
    // absence mask, and the teachers' substitution mask (else the first
    // substitution mask).
    virtual void OeffneVtrFenster(bool light) { (void)light; }
};

// The registered views manager, or null.
IMaskenDienste* GetMaskenDienste();
void SetMaskenDienste(IMaskenDienste* dienste);
