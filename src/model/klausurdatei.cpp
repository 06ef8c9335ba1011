#include "model/klausurdatei.h"

#include "base/programm.h"

IKlausurDatei* GetKlausurDatei() { return TheDienste().Get<IKlausurDatei>(); }

IKlausurDatei* SetKlausurDatei(IKlausurDatei* datei) { return TheDienste().Set<IKlausurDatei>(datei); }
