#include "model/anrechnung.h"

#include <algorithm>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"

CAnrechnung::CAnrechnung() { CAnrechnung::Reset(); }

void CAnrechnung::Reset()
{
    m_cArt = 'C';
    m_pLe = nullptr;
    m_pGrund = nullptr;
    m_nWert = 0;
    m_nGrenze = 0;
    m_nUntNr = 0;
    m_Von.Reset();
    m_Bis.Reset();
}

void CAnrechnung::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags);
    const auto* anrechnung = dynamic_cast<const CAnrechnung*>(&source);
    if (anrechnung == nullptr) return;
    m_pLe = anrechnung->m_pLe;
    m_pGrund = anrechnung->m_pGrund;
    m_nWert = anrechnung->m_nWert;
    m_nGrenze = anrechnung->m_nGrenze;
    m_nUntNr = anrechnung->m_nUntNr;
    m_Von = anrechnung->m_Von;
    m_Bis = anrechnung->m_Bis;
}

void CAnrechnung::Registrieren()
{
    int hoechste = 0;
    if (const CElListe* liste = TheDaten().GetListe('C')) {
        for (const auto& element : liste->Elemente()) {
            if (element.get() != this) hoechste = std::max(hoechste, static_cast<int>(element->m_nNummer));
        }
    }
    m_nNummer = hoechste + 1;
    m_strName = std::to_string(m_nNummer);
}
