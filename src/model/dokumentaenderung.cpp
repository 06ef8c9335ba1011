#include "model/dokumentaenderung.h"

#include <utility>

namespace {
DokumentGeaendertFn g_pDokumentGeaendert = nullptr;
}

DokumentGeaendertFn SetDokumentGeaendertFn(DokumentGeaendertFn fn) { return std::exchange(g_pDokumentGeaendert, fn); }

void MarkDokumentGeaendert()
{
    if (g_pDokumentGeaendert != nullptr) g_pDokumentGeaendert();
}
