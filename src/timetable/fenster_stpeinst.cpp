// The descriptor of a timetable's format settings window.

#include "timetable/fenster_stpeinst.h"

#include <algorithm>

#include "document/fensterliste.h"

std::pair<int, int>& CFensterStpEinst::LetzteGroesse()
{
    static std::pair<int, int> groesse{0, 0};
    return groesse;
}

CFensterStpEinst::CFensterStpEinst() : CStatischesFenster("Se", 'E', Saetze::Haupt)
{
    const auto [breite, hoehe] = LetzteGroesse();
    m_nBreite = std::max(breite, kMinBreite);
    m_nHoehe = std::max(hoehe, kMinHoehe);
    GrundstellungMerken();
}

CFensterStpEinst::~CFensterStpEinst() { Close(); }

void CFensterStpEinst::Open(int argument)
{
    if (m_pRahmen != nullptr) {
        m_pRahmen->NachOben();
        return;
    }
    m_nBreite = std::max(m_nBreite, kMinBreite);
    m_nHoehe = std::max(m_nHoehe, kMinHoehe);
    CStatischesFenster::Open(argument);
}

void CFensterStpEinst::Close()
{
    IStpEinstRahmen* rahmen = m_pRahmen;
    if (rahmen == nullptr) return;
    const auto [breite, hoehe] = rahmen->GetGroesse();
    if (breite > 0 && hoehe > 0) {
        m_nBreite = breite;
        m_nHoehe = hoehe;
    }
    m_pMdiKind = nullptr;
    m_pRahmen = nullptr;
    rahmen->LayoutVergessen();
    rahmen->RahmenZerstoeren();
    LetzteGroesse() = {m_nBreite, m_nHoehe};
}

void CFensterStpEinst::Platzieren(int clientBreite)
{
    m_nX = clientBreite - m_nBreite - kRandRechts;
    m_nY = 0;
}

void StpEinstDeskriptorEinsetzen() { EigenesFensterEinsetzen<CFensterStpEinst>("Se"); }

CFensterStpEinst* GetStpEinstFenster() { return FindEigenesFenster<CFensterStpEinst>("Se"); }

CFensterStpEinst& TheStpEinstFenster() { return dynamic_cast<CFensterStpEinst&>(*FindStatischesFenster(FensterTyp("Se"))); }
