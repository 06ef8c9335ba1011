#include "document/documentmodul.h"

#include "document/fenstertypen.h"

void CDocumentModul::Anmelden(CDienstRegister& /*dienste*/)
{
    FensterTypenAnmelden();
}
