// The grid view's commands in the windows over absences, events,
// reductions and substitutions: the field design, new, delete, sort, the
// view's settings and its fixing.

#include "views/ui/spezialrahmen.h"

#include "views/ui/maskenbefehle.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/felderdlg.h"
#include "views/ui/grid.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr int kFelder = 32019;
constexpr int kFelder2 = 32052;
constexpr int kNeu = 32021;
constexpr int kEinstellungen = 32042;
constexpr int kEinstellungen2 = 32065;
constexpr int kLoeschen = 32068;

bool IstMaskenBefehl(int id)
{
    return id == kFelder || id == kFelder2 || id == kNeu || id == maskenbefehl::kAnsichtFixiert || id == maskenbefehl::kArtFixiert ||
           id == maskenbefehl::kSortieren || id == kEinstellungen || id == kEinstellungen2 || id == kLoeschen;
}

}  // namespace

CGrid* CSpezialRahmen::MaskenSicht() const
{
    if (m_pMaskeLebt.expired() || m_pMaske0 == nullptr) return nullptr;
    auto* grid = findChild<CGrid*>();
    return grid != nullptr && grid->GetMaske() == m_pMaske0->GetMaske() ? grid : nullptr;
}

bool CSpezialRahmen::MaskenBefehl(int id)
{
    CGrid* grid = MaskenSicht();
    if (grid == nullptr || !IstMaskenBefehl(id)) return false;
    CMaske& maske = *grid->GetMaske();
    switch (id) {
    case kNeu: grid->OnNeu(); break;
    case kLoeschen: grid->OnLoeschen(); break;
    case maskenbefehl::kSortieren: grid->OnSortieren(); break;
    case kEinstellungen:
    case kEinstellungen2: grid->OnEinstellungen(); break;
    case maskenbefehl::kAnsichtFixiert: maske.ToggleAnsichtFixiert(); break;
    case maskenbefehl::kArtFixiert: maske.ToggleArtFixiert(); break;
    default: {
        // The field design, modeless over the window, on the current column.
        maske.SaveLayout();
        auto* dialog = new CFelderDlg(*m_pMaske0, grid);  // deletes itself on close
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (const CFeld* spalte = grid->GetSpaltenFeld(grid->Gitter().GetCol())) {
            dialog->SetFeld(m_pMaske0->FindFeldById(spalte->m_nId));
        }
        dialog->show();
        break;
    }
    }
    return true;
}

std::optional<bool> CSpezialRahmen::MaskenBefehlFrei(int id) const
{
    if (!IstMaskenBefehl(id)) return std::nullopt;
    return MaskenSicht() != nullptr;
}
