#include "document/klausurmatrix_fenster.h"

#include <algorithm>

#include "document/fensterliste.h"
#include "model/kurs.h"

CFensterKlausurMatrix::CFensterKlausurMatrix() : CStatischesFenster("KM", 'l', Saetze::Haupt)
{
    m_nX = 50;
    m_nY = 50;
    m_nBreite = 800;
    m_nHoehe = 600;
    m_aPane = {570, 270, 0, 0};
    GrundstellungMerken();
}

void CFensterKlausurMatrix::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Leeren();
    m_aDruckAuswahl.clear();
    m_aDruckWerte = {};
    m_Layout = CSeitenLayout();
    m_Schrift = CSchrift();
    m_nSchriftGroesse = 100;
}

void CFensterKlausurMatrix::Leeren()
{
    m_apKurse.clear();
    m_aSchluessel.clear();
    m_aKursStudenten.clear();
}

void CFensterKlausurMatrix::PeriodeGewechselt()
{
    Leeren();
    if (m_pRahmen != nullptr) m_pRahmen->KurseNeu();
}

bool CFensterKlausurMatrix::KursHinzufuegen(CKurs* kurs, std::uint8_t periode)
{
    if (kurs == nullptr || std::find(m_apKurse.begin(), m_apKurse.end(), kurs) != m_apKurse.end()) return false;
    if (m_apKurse.empty()) m_nPeriode = periode;
    m_apKurse.push_back(kurs);
    m_aSchluessel.emplace_back(kurs->m_pUnt, kurs->m_pFa);
    return true;
}

void CFensterKlausurMatrix::KursEntfernen(const CKurs* kurs)
{
    const auto it = std::find(m_apKurse.begin(), m_apKurse.end(), kurs);
    if (it == m_apKurse.end()) return;
    const auto index = it - m_apKurse.begin();
    m_apKurse.erase(it);
    m_aSchluessel.erase(m_aSchluessel.begin() + index);
    if (static_cast<std::size_t>(index) < m_aKursStudenten.size()) m_aKursStudenten.erase(m_aKursStudenten.begin() + index);
}

CFensterKlausurMatrix& TheFensterKlausurMatrix()
{
    return static_cast<CFensterKlausurMatrix&>(*FindStatischesFenster(FensterTyp("KM")));
}
