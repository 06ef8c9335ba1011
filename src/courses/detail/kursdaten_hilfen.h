#pragma once
// Small helpers of the course data refresh and its checks.

#include <algorithm>
#include <memory>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"

namespace kursdaten {

template <class T, class U>
bool Hat(const std::vector<T*>& liste, const U* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The students of the student list in order (deleted ones too).
inline std::vector<CStudent*> AlleStudenten()
{
    std::vector<CStudent*> studenten;
    if (const CElListe* liste = TheDaten().GetListe('T')) {
        studenten.reserve(liste->Elemente().size());
        for (const auto& element : liste->Elemente()) {
            if (auto* student = dynamic_cast<CStudent*>(element.get())) studenten.push_back(student);
        }
    }
    return studenten;
}

// The lesson has a student list (a new one when it had none) that holds the
// student.
inline void InKursListe(CUnt& unt, CStudent& student)
{
    if (unt.m_pSchueler == nullptr) unt.m_pSchueler = std::make_unique<CUntSchueler>();
    auto& liste = unt.m_pSchueler->m_apStudenten;
    if (!Hat(liste, &student)) liste.push_back(&student);
}

// A lesson without subjects takes the subject; its first coupling line
// names it.
inline void FachUebernehmen(CUnt& unt, CFa* fach)
{
    if (fach == nullptr || !unt.m_apFa.empty()) return;
    unt.m_apFa.push_back(fach);
    if (!unt.m_aKoppZeilen.empty()) unt.m_aKoppZeilen.front().m_nFaIndex = 1;
}

// Missing or deleted.
inline bool Weg(const CUnt* unt) { return unt == nullptr || unt->IsGeloescht(); }

}  // namespace kursdaten
