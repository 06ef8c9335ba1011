#include "document/dokumenthaken.h"

#include <string>

#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "model/dokumentaenderung.h"
#include "model/importuebernahme.h"

namespace {

// The model marks the current document modified through this function.
void AktuellesDokumentGeaendert()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
}

// An import run keeps the school of the current document and puts it back
// when the run fails; a school without a document is not kept.
std::string DokumentSchulStand() { return CHDoc::GetAktuell() != nullptr ? SchulStandSchreiben() : std::string(); }
constexpr SSchulStandHalter kSchulStandHalter{&DokumentSchulStand, &SchulStandLesen};

}  // namespace

void DokumentHakenAnmelden()
{
    SetDokumentGeaendertFn(&AktuellesDokumentGeaendert);
    SetSchulStandHalter(&kSchulStandHalter);
}
