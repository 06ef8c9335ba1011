#include "interfaces/other/ui/tlrimportseite.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/tlrimport.h"

namespace {
constexpr int kImportTitel = 1639;
}  // namespace

CImportTLRPropertyPage::CImportTLRPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(tlr::ImportDatei());
    InitPage(kImportTitel, LinguaText(9077, 1) + "|*.TXT", "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CImportTLRPropertyPage::Transfer() { return TlrFaecherImport(GetPfad(), SeitenFortschritt(*this)); }
