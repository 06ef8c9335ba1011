#pragma once
// The state the lesson-mask tests start and end with: no masks, an empty
// change list, no recorded messages, no current elements and no current
// lesson.

#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "support/testenv.h"
#include "model/element.h"
#include "model/feld.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"

inline void UntMaskenZustandLeeren()
{
    TheAnsichtenVerw().DeleteAll();
    TheAnsichtenVerw().m_bAenderungenAus = false;
    TheAenderungsListe().Clear();
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;
    TheDaten().ClearAktElemente();
    TheDaten().m_pAktUnt = nullptr;
}

// A lesson mask definition of the element's kind (the weekly periods
// summed, the sum row as asked) and its runtime mask showing the element;
// null when the definition makes no lesson mask.
inline CMaskeUnt* UntMaskeAnlegen(CElement& element, bool summenzeile)
{
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(element.m_cArt, masktyp::kUn));
    def.SetOption(CMaskeUnt::kOptionSummenzeile, summenzeile);
    if (CFeld* wst = def.FindFeldById(12112)) wst->SetAnzeige(CFeld::kSumme, true);
    TheDaten().SetAktElement(&element);
    auto* maske = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    if (maske != nullptr) maske->m_pAktElement = &element;
    return maske;
}
