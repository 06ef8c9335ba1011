#pragma once
// The values subsystem's catalogue reports with the plain print choice
// (break supervisions by duty, teacher or day, the annual tasks, the breaks
// of the week, the weekly statistics), and the pieces of a print choice the
// other catalogue registrations of value reports share.

#include <memory>

#include "report/listenkatalog.h"

class CDruckAuswahlDlg;

// The dialog's answer as the catalogue counts it (0 cancelled).
[[nodiscard]] int WerteAntwort(int antwort);
// The dialog prints the order's list with its layout and font.
void WerteDialogEinrichten(CDruckAuswahlDlg& dlg, CKatalogAuftrag& auftrag);
// The plain print choice; flag 1 offers HTML.
[[nodiscard]] KatalogDialogFn WerteAuswahlDialog(int flags);

// The report `Bericht` over the order's list, layout and font.
template <class Bericht>
KatalogBerichtFn WerteBericht()
{
    return [](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
        return std::make_unique<Bericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift);
    };
}

void WerteBerichteAnmelden();
