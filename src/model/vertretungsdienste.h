#pragma once
// What the lesson views ask of substitution planning: whether it is
// active, whether an element is unavailable at a day and period, the
// substitutions of a day and period, and what it gives to a lesson's
// coupling line in an element's substitution state (CVtrZustand, which
// substitution planning owns). Substitution planning lives in a higher
// layer and registers itself here; while none is registered it counts as
// not active and changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"

class CElement;
class CUnt;
class CVertretung;
class CVtrZustand;

// One substitution of a day and period as the lesson views see it.
struct CVertretungSicht {
    std::int32_t m_nUntNummer = 0;             // the lesson it belongs to
    CElement* m_pVertreter = nullptr;          // the substituting teacher
    CElement* m_pVertreterRaum = nullptr;      // the substitution room
    std::vector<CElement*> m_apNeueKlassen;    // classes it adds
    CElement* m_pVertretenerLe = nullptr;      // the teacher substituted
    CElement* m_pErsetzterRaum = nullptr;      // the lesson's room it replaces
    std::vector<CElement*> m_apEntfallKlassen;  // classes it takes away
};

// An absence as the choice boxes list it.
struct CAbsenzSicht {
    int nummer = 0;
    bool geloescht = false;
    CDatum von;
    CDatum bis;
    std::string elementName;  // the short name of the absent element
    char elementArt = 0;      // its kind letter; 0 when unknown
};

class IVertretungsDienste {
public:
    virtual ~IVertretungsDienste() = default;
    // Substitution planning is active.
    [[nodiscard]] virtual bool IstAktiv() const = 0;
    // The element's substitution state at the day and period shows one of
    // the marks that make it unavailable.
    [[nodiscard]] virtual bool IstBlockiert(const CElement& element, int tag, int periode) const = 0;
    // The substitutions of the day and period: of the lesson, or of all
    // lessons for null.
    [[nodiscard]] virtual std::vector<CVertretungSicht> GetVertretungen(int tag, int periode,
                                                                        const CUnt* unt) const = 0;
    // The elements of kind `art` (any kind for 0) that substitution planning
    // gives to the lesson's coupling line (index from 0) in the state.
    [[nodiscard]] virtual std::vector<CElement*> GetZeilenElemente(const CVtrZustand& zustand, const CUnt& unt,
                                                                   int zeile, char art) const = 0;
    // Substitution planning cancels the lesson's coupling line in the state.
    [[nodiscard]] virtual bool IstZeileEntfallen(const CVtrZustand& zustand, const CUnt& unt, int zeile) const = 0;
    // A substitution in the state affects the coupling line (its teacher is
    // absent, its room changed, the line is cancelled). Without more to
    // tell, a cancelled line is the affected one.
    [[nodiscard]] virtual bool IstZeileBetroffen(const CVtrZustand& zustand, const CUnt& unt, int zeile) const
    {
        return IstZeileEntfallen(zustand, unt, zeile);
    }
    // The open substitutions of the class in the days from the given day on.
    [[nodiscard]] virtual int OffeneVertretungen(const CElement& kla, const CDatum& von, int tage) const
    {
        return (void)kla, (void)von, (void)tage, 0;
    }
    // The room is free for the substitution: it belongs to the current
    // department, when one is chosen, and its substitution state at the
    // substitution's day and period shows no use.
    [[nodiscard]] virtual bool IstRaumFrei(const CElement& raum, const CVertretung& vertretung) const
    {
        return (void)raum, (void)vertretung, true;
    }
    // The absences of the absence list, in order.
    [[nodiscard]] virtual std::vector<CAbsenzSicht> GetAbsenzen() const { return {}; }
    // Moves the lesson's period at the date from one slot to another as a
    // substitution; false when nothing moved.
    virtual bool StundeVerlegen(CUnt& unt, int vonStunde, int nachStunde, const CDatum& datum)
    {
        return (void)unt, (void)vonStunde, (void)nachStunde, (void)datum, false;
    }
    // Substitution planning begins with no window set of its own: the
    // calendar, the absences and the substitutions open.
    virtual void OeffneStandardFenster() {}
    // The planning dialog gives the substitution the room (SetVertretungRaum).
    virtual void SetVertretungRaum(CVertretung& vertretung, CElement* raum) { (void)vertretung, (void)raum; }
    // The room window changed the room of the lesson's room row (index from
    // 0) at the week slot (null: taken away): substitution planning records
    // it as a room change of the teachers of the row on the current day.
    virtual void RaumAenderung(CUnt& unt, int raumZeile, int slot, CElement* raum)
    {
        (void)unt, (void)raumZeile, (void)slot, (void)raum;
    }
    // Substitution planning is no longer active, without switching the
    // interface (the working mode, which called it, does that).
    virtual void Ausschalten() {}
};

// Registers the services (null: none); returns the ones registered before.
IVertretungsDienste* SetVertretungsDienste(IVertretungsDienste* dienste);
// The registered services, or null.
IVertretungsDienste* GetVertretungsDienste();
// Substitution planning is registered and active.
bool IstVertretungAktiv();
