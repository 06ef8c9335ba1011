#include "values/ui/lelistendlgs.h"

#include "model/le.h"

namespace {

const CLeListenArt kArtFunktionen{&CLe::m_pFunktionen, 16977, "FunktionDlg", {41215, 2}, {41215, 1}};
// The events' kind heads column 1 under the dialog's own title.
const CLeListenArt kArtVorgaenge{&CLe::m_pVorgaenge, 16978, "VorgangDlg", {41212, 2}, {41212, 2}};
const CLeListenArt kArtReduktionen{&CLe::m_pReduktionen, 16979, "ReduktionDlg", {41210, 2}, {41210, 1}, {41210, 3}};

}  // namespace

CFunktionDlg::CFunktionDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln)
    : CLeListenDlg(le, kArtFunktionen, std::move(regeln), parent)
{
}

CVorgangDlg::CVorgangDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln)
    : CLeListenDlg(le, kArtVorgaenge, std::move(regeln), parent)
{
}

CReduktionDlg::CReduktionDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln)
    : CLeListenDlg(le, kArtReduktionen, std::move(regeln), parent)
{
}
