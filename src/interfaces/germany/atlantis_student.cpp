// The student a key of the Atlantis link names.

#include "base/datum.h"
#include "base/helfertexte.h"
#include "interfaces/germany/atlantislink.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/student.h"

CStudent* FindStudentByKey(std::string_view key)
{
    const std::string name = GetField(key, 1, '~');
    const std::string vorname = GetField(key, 2, '~');
    const std::string datumText = GetField(key, 3, '~');
    const std::string klasseText = GetField(key, 4, '~');
    CDatum datum;
    if (!datumText.empty()) datum.FromString(datumText, 0);
    // A class name that finds no class sets no condition.
    const CElement* klasse = klasseText.empty() ? nullptr : TheDaten().FindElement(klasseText, "K", 0);
    const CElListe* studenten = TheDaten().GetListe('T');
    if (studenten == nullptr) return nullptr;
    for (const auto& element : studenten->Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr || student->IsGeloescht()) continue;
        if (klasse != nullptr && student->m_pKlasse != klasse) continue;
        if (student->m_strName != name || student->m_strVorname != vorname) continue;
        const bool hatDatum = (student->m_nStudentFlags & CStudent::kGeburtLeer) == 0 && !student->m_Geburtsdatum.IsEmpty();
        if (!datum.IsEmpty() && hatDatum && !(student->m_Geburtsdatum == datum)) continue;
        return student;
    }
    return nullptr;
}
