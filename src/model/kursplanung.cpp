#include "model/kursplanung.h"

#include <algorithm>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/schule.h"
#include "model/student.h"

namespace {

CKla* KlasseMitNamen(std::string_view name)
{
    CElListe* klassen = TheDaten().GetListe('K');
    return klassen != nullptr ? dynamic_cast<CKla*>(klassen->FindByName(name, CElListe::kNameStill)) : nullptr;
}

}  // namespace

CKla* CKursPlanung::GetKlasseElement() const
{
    // A class list emptied since (a new file, a deleted class list) must
    // not hand out the old pointer: only a class still listed counts.
    if (m_pKlasse == nullptr) return nullptr;
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return nullptr;
    const auto& elemente = klassen->Elemente();
    const bool gelistet = std::ranges::any_of(elemente, [this](const auto& e) { return e.get() == m_pKlasse; });
    return gelistet ? m_pKlasse : nullptr;
}

CKla* CKursPlanung::GetKlasse() const
{
    CKla* klasse = GetKlasseElement();
    return klasse != nullptr && (klasse->m_nKlaFlagsC & CKla::kKursKlasse) != 0 ? klasse : nullptr;
}

std::string CKursPlanung::GetKlassenName() const
{
    if (const CKla* klasse = GetKlasseElement()) return klasse->m_strName;
    if (m_strKlasse.empty()) return {};
    const CKla* klasse = KlasseMitNamen(m_strKlasse);
    return klasse != nullptr ? klasse->m_strName : std::string();
}

void CKursPlanung::SetKlasse(std::string_view name)
{
    m_strKlasse.assign(name);
    if (!name.empty()) m_pKlasse = KlasseMitNamen(name);
}

void CKursPlanung::ResolveKlasse()
{
    if (!m_strKlasse.empty()) m_pKlasse = KlasseMitNamen(m_strKlasse);
}

void CKursPlanung::Clear()
{
    m_nJahrgang = 0;
    m_strKlasse.clear();
    m_pKlasse = nullptr;
    m_pAktBand = nullptr;
    kursplanung::Leeren();
}

bool CKursPlanung::IsZeitPruefung() { return TheStudentSchalter().m_bKollision; }

CKursPlanung& TheKursPlanung() { return TheSchule().Teil<CKursPlanung>(); }
