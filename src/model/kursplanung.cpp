#include "model/kursplanung.h"

#include "model/daten.h"
#include "model/schule.h"

CElement* CKursPlanung::GetKlasse() const
{
    if (m_strKlasse.empty()) return nullptr;
    CElListe* klassen = TheDaten().GetListe('K');
    return klassen != nullptr ? klassen->FindByName(m_strKlasse, CElListe::kNameStill) : nullptr;
}

CKursPlanung& TheKursPlanung() { return TheSchule().Teil<CKursPlanung>(); }
