#pragma once
// The base curriculum of the Baden-Württemberg state statistics data for a
// curriculum: "Stundentafel bilden" with "Basisstundentafel erzeugen" asks
// for it. The E-Stat exchange (interfaces/estat) keeps the statistics data
// and registers the routine; while none is registered the curriculum stays
// as it is.

#include <functional>

class CKla;
class CStTafel;

// Enters the base-curriculum subjects of the class's statistics class into
// the curriculum (the first class that uses it).
using BasisStundentafelFn = std::function<void(CStTafel& tafel, const CKla& kla)>;
// Registers the routine (empty: none); returns the one before.
BasisStundentafelFn SetBasisStundentafel(BasisStundentafelFn routine);
// Runs the registered routine; false, and nothing done, without one.
bool BasisStundentafelBilden(CStTafel& tafel, const CKla& kla);
