// The lesson mask's coupling commands of the grid view.

#include <QDialog>

#include "document/hdoc.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"
#include "views/maskeunt.h"
#include "views/ui/entkoppelndlg.h"
#include "views/ui/grid.h"
#include "views/ui/koppelndlg.h"
#include "views/ui/untvorschlagdlg.h"

namespace {

// The right to edit lessons (with its message).
constexpr int kRechtUnterricht = 231;
// All views after lessons were split.
constexpr std::uint32_t kHintGeteilt = 128;

void AlleAnsichten()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintGeteilt);
}

}  // namespace

void CGrid::OnKoppeln()
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr || maske->IsVergleich()) return;
    maske->m_bNeuAufbau = true;
    CKoppelnDlg::OpenKoppelnDlg(maske->GetAktUnt(), window());
}

void CGrid::OnEntkoppeln()
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr || maske->IsVergleich()) return;
    maske->m_bNeuAufbau = true;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreVerarbeitung, 0) != 0) return;
    m_bBeschaeftigt = true;
    CUnt* zeigen = maske->Entkoppeln();
    m_bBeschaeftigt = false;
    if (zeigen != nullptr) AlleAnsichten();
}

void CGrid::OnErweitertEntkoppeln(bool strg)
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr || maske->IsVergleich()) return;
    maske->m_bNeuAufbau = true;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreVerarbeitung, 0) != 0) return;
    if (CDbTabUser::CheckRecht(kRechtUnterricht) == 0) return;
    CUnt* unt = maske->GetAktUnt();
    if (unt == nullptr) return;
    if (strg || unt->m_aKoppZeilen.size() < 2) {
        OnEntkoppeln();
        return;
    }
    maske->SaveUnt(CMaskeUnt::kSaveKeinNeuaufbau);
    CEntkoppelnDlg dialog(this);
    dialog.SetUnt(unt);
    m_bBeschaeftigt = true;
    const int ergebnis = m_fnDialog(dialog);
    m_bBeschaeftigt = false;
    if (ergebnis == CEntkoppelnDlg::kAlleEntkoppeln) {
        OnEntkoppeln();
        return;
    }
    if (ergebnis != QDialog::Accepted) return;
    m_bBeschaeftigt = true;
    CUnt* zeigen = maske->EntkoppelnZeilen(dialog.GetBleiben(), dialog.GetNeu());
    m_bBeschaeftigt = false;
    if (zeigen != nullptr) AlleAnsichten();
}

void CGrid::OnUnterrichtVorschlag()
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr || !maske->UntVorschlagFrei() || CDbTabUser::CheckRecht(kRechtUnterricht) == 0) return;
    CElement* element = maske->m_pAktElement;
    if (element == nullptr || element->m_cArt != 'L') return;
    UnterrichtsVorschlagOeffnen(static_cast<CLe*>(element), this, m_fnDialog);
}
