#pragma once
// The drawing state of one printout: the list module's current objects
// (list, part, band, cell, line) and the print header's state. Only one list
// is filled or printed at a time, so a window that keeps a report prepared
// for later drawing (a preview inside a child window) takes this state once
// after the report's print start and puts it in place around every drawing,
// restoring what was current before; several such windows then draw side by
// side, each with its own report, fonts and header.

#include "report/druckkopffussdruck.h"
#include "report/liste.h"

struct CListenZustand {
    CListeAktuell aktuell;
    CDruckKopfFussDruck::SDruckStand kopf;

    // The state as it is now.
    [[nodiscard]] static CListenZustand Nehmen();
    // Makes this state the current one.
    void Einsetzen() const;
};

// For its lifetime the given state is current; the state that was current
// before comes back at its end.
class CListenZustandRahmen {
public:
    explicit CListenZustandRahmen(const CListenZustand& eigener);
    ~CListenZustandRahmen();
    CListenZustandRahmen(const CListenZustandRahmen&) = delete;
    CListenZustandRahmen& operator=(const CListenZustandRahmen&) = delete;

private:
    CListenZustand m_Vorher;
};
