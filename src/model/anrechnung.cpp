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
