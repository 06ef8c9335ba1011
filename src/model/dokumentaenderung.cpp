#include "model/dokumentaenderung.h"

#include "base/programm.h"

namespace {
struct CDokumentGeaendertHaken {
    using Typ = DokumentGeaendertFn;
};
}

DokumentGeaendertFn SetDokumentGeaendertFn(DokumentGeaendertFn fn) { return TheDienste().SetFn<CDokumentGeaendertHaken>(fn); }

void MarkDokumentGeaendert()
{
    if (const auto haken = TheDienste().GetFn<CDokumentGeaendertHaken>()) haken();
}
