#include "courses/kurslisten.h"

#include <algorithm>

#include "courses/kursbestand.h"
#include "courses/kursstud_fenster.h"
#include "model/daten.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"

CKursListenDruck& TheKursListenDruck() { return TheFensterKursStud().m_Liste6; }

CElementPtrListe& TheKursStudentenAuswahl() { return TheFensterKursStud().m_StudentenDruck; }

bool IstKursStudentGewaehlt(const CStudent& student)
{
    const CElementPtrListe& auswahl = TheKursStudentenAuswahl();
    return auswahl.m_apElemente.empty() || auswahl.Contains(&student);
}

namespace {

bool KurslistenHatKlasse(const CUnt& unt, const CKla* klasse, int jahrgang)
{
    if (klasse != nullptr) return std::ranges::find(unt.m_apKla, klasse) != unt.m_apKla.end();
    if (jahrgang <= 0) return true;
    return std::ranges::any_of(unt.m_apKla, [jahrgang](const CKla* k) { return k != nullptr && k->m_nJahrgang == jahrgang; });
}

}  // namespace

std::vector<CUnt*> FillKursUnterricht(const CKla* klasse, int jahrgang, int flags)
{
    std::vector<CUnt*> kurse;
    const CKla* mitKlasse = (flags & 0x0002) != 0 ? klasse : nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || !unt->HasSchueler()) continue;
        if (KurslistenHatKlasse(*unt, mitKlasse, jahrgang)) kurse.push_back(unt.get());
    }
    return kurse;
}

std::vector<CStudent*> FillStudenten(const CKla* klasse, int jahrgang, int flags)
{
    return TheKursBestand().FillStudenten(flags & (kurslisten::kStudentKlasse | kurslisten::kStudentJahrgang), klasse, jahrgang);
}

bool IstKursKlasse(const CKla& klasse)
{
    return !FillKursUnterricht(&klasse, 0, kurslisten::kKlasse).empty();
}
