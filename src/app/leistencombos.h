#pragma once
// The contents of the combo boxes the main frame's toolbars host: the
// periods of the school year in the main toolbar, the departments in the
// departments toolbar, and what choosing an entry does.

#include <memory>
#include <string>
#include <vector>

#include "model/periodeneintrag.h"

class CDaten;
class CPeriode;
class CPeriodenVerw;

struct SComboEintrag {
    std::string text;
    int daten = 0;  // the item data
};

struct SComboInhalt {
    std::vector<SComboEintrag> eintraege;
    int auswahl = -1;  // the entry selected, -1 for none
};

// One entry per period in list order, "long name (from-to)", item data the
// index; the active period selected. With `echteTage` the days are the
// first and last true days instead of the stored dates.
[[nodiscard]] SComboInhalt PeriodenComboInhalt(const CPeriodenVerw& verw, bool echteTage);
// The same over a given period list with the entry at `index` selected
// (none when outside the list).
[[nodiscard]] SComboInhalt PeriodenComboInhalt(const std::vector<std::unique_ptr<CPeriode>>& liste, int index,
                                               bool echteTage);
// Whether the database user may work in the period at the index (always
// outside database mode); a refusal shows message 10270.4.
bool PeriodeErlaubt(int index);
// Makes the period at the index the active one: in database mode the user
// needs the right for it (else message 10270.4 and no switch); the windows
// close, the period's data are loaded and the start windows open again.
// 1 when the period is active afterwards (at once for the active index), 0
// for an index outside the list or a refused switch. The combo box that
// asks selects the index itself; `flag` 1 asks the caller to select it.
int PeriodeWaehlen(int index, int flag);

// Whether the school has a department not marked deleted.
[[nodiscard]] bool AbteilungenDa(const CDaten& daten);
// "- Alle -" (item data -1) first, then each department not marked deleted
// as short name, blank, long name, with its index in the department list;
// the current department (by short name) is selected, else "- Alle -".
[[nodiscard]] SComboInhalt AbteilungsComboInhalt(const CDaten& daten);
// The department at the index of the department list becomes the current
// one; -1 (or an index outside the list) leaves no current department.
void AbteilungWaehlen(CDaten& daten, int index);
