#include "courses/ui/teilopt_lauf_anbindung.h"

#include "document/teilopt_fenster.h"

// Gap: the band search's own entry points are connected here once they are
// built (the display through CFensterTeilOpt::SetAnzeige, the run through
// Run, a slot through ShowLoesung, abort and skip through Abbrechen and
// Ueberspringen); until then a run finds nothing to do and a slot shows
// nothing new.
void TeilOptAnzeigeAnmelden(CFensterTeilOpt& /*fenster*/, ITeilOptAnzeige* /*anzeige*/) {}

void TeilOptLaufStarten(CFensterTeilOpt& /*fenster*/, int /*modus*/) {}

void TeilOptLoesungZeigen(CFensterTeilOpt& /*fenster*/, int /*slot*/) {}

void TeilOptLaufAbbrechen(CFensterTeilOpt& fenster) { fenster.m_bAbbruch = true; }

void TeilOptKombinationenUeberspringen(CFensterTeilOpt& fenster) { fenster.m_bUeberspringen = true; }
