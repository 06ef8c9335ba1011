#include "model/vertretungsdatei.h"

#include "base/programm.h"

IVertretungsDatei* GetVertretungsDatei() { return TheDienste().Get<IVertretungsDatei>(); }

IVertretungsDatei* SetVertretungsDatei(IVertretungsDatei* datei) { return TheDienste().Set<IVertretungsDatei>(datei); }
