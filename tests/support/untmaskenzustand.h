#pragma once
// The state the lesson-mask tests start and end with: no masks, an empty
// change list, no recorded messages, no current elements and no current
// lesson.

#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"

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
