#include "app/ui/einstellungsleiste.h"

#include "app/appleisten.h"
#include "document/ui/toolbaranpassen.h"
#include "document/ui/toolbarex.h"
#include "grid/ui/grideinstellungendlg.h"

void EinstellungsLeisteAnmelden()
{
    CGridEinstellungenDlg::SetAnpassenFn([](QWidget* parent, std::vector<int>& ids, const std::vector<int>&) {
        CToolBarEx leiste;
        if (!leiste.LoadToolBar(toolbarressource::kEinstellungen)) return false;
        CToolBarBase& basis = leiste.Basis();
        while (!basis.Buttons().empty() && basis.RemoveByUser(0)) {
        }
        for (const int id : ids) basis.InsertByUser(static_cast<int>(basis.Buttons().size()), id);
        leiste.Aufbauen();
        CToolbarAnpassenDlg dialog(leiste, parent);
        dialog.exec();
        ids = basis.Buttons();
        return true;
    });
}
