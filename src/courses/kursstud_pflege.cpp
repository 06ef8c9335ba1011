#include "courses/kursstud_pflege.h"

#include <algorithm>
#include <cstdint>

#include "courses/detail/kursdaten_hilfen.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/skw_fenster.h"
#include "model/aktuelleperiode.h"
#include "model/kursdaten.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

// A part of the school: the period the window's undo entries were made in.
struct CKursStudPeriode {
    int periode = -1;
};

}  // namespace

void PurgeKursLinks()
{
    for (CStudent* student : kursdaten::AlleStudenten()) {
        if (student->IsGeloescht()) continue;
        for (const auto& wal : student->m_apWahlen) {
            if (wal->m_pKurs != nullptr && wal->m_pKurs->IsGeloescht()) wal->m_pKurs = nullptr;
        }
    }
    kursdaten::RelinkWahlenPeriode();
    for (const auto& gehalten : TheUntListe().Unterrichte()) {
        CUnt* unt = gehalten.get();
        if (unt == nullptr || unt->m_pSchueler == nullptr) continue;
        std::erase_if(unt->m_pSchueler->m_apStudenten, [](const CStudent* s) { return s == nullptr || s->IsGeloescht(); });
        // A deleted lesson takes nobody back.
        if (!unt->IsGeloescht()) kursdaten::LinkKursStudenten(*unt);
    }
    // The undo entries name courses of the period they were made in.
    int& periode = TheSchule().Teil<CKursStudPeriode>().periode;
    const int aktuelle = AktuellePeriode();
    if (periode >= 0 && periode != aktuelle) {
        if (CFensterKursStud* fenster = GetFensterKursStud()) fenster->ClearUndo();
        if (CFensterSkw* skw = GetFensterSkw()) skw->m_Undo.Clear();
        if (CKursStudMatrixFenster* matrix = GetKursStudMatrixFenster()) matrix->PeriodeGewechselt();
    }
    periode = aktuelle;
}

void ResetDiagnoseStand()
{
    if (!TheKursDaten().IsAktuell()) SetDiagnoseStand(0);
}

void KursStudPflegeAnmelden() { SetKursDatenAktualisierenFn(&PurgeKursLinks); }
