// The students of a class, as entered and as counted from the student list.

#include <algorithm>

#include "model/daten.h"
#include "model/kla.h"
#include "model/student.h"

CKla::SchuelerZahl CKla::GetSchuelerZahl() const
{
    SchuelerZahl zahl;
    zahl.m_nEingetragen = m_nMaennlich + m_nWeiblich;
    const CElListe* studenten = TheDaten().GetListe('T');
    if (studenten == nullptr) return zahl;
    for (const auto& element : studenten->Elemente()) {
        const auto* student = dynamic_cast<const CStudent*>(element.get());
        if (student == nullptr || student->IsGeloescht()) continue;
        if (student->m_pKlasse == this || std::ranges::find(student->m_apKlassen, this) != student->m_apKlassen.end()) {
            ++zahl.m_nGezaehlt;
        }
    }
    return zahl;
}
