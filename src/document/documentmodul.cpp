#include "document/documentmodul.h"

#include "document/fenstertypen.h"
#include "document/dokumenthaken.h"

void CDocumentModul::Anmelden(CDienstRegister& /*dienste*/)
{
    FensterTypenAnmelden();
    DokumentHakenAnmelden();
}
