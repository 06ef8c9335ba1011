#include "calendar/fenster_sjkalender.h"

#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/gru.h"
#include "model/unthilfen.h"

namespace {

struct CSjKalRahmenHaken {
    using Typ = CSjKalenderRahmen;
};

CSjKalenderRahmen& SjKalRahmen() { return TheDienste().Wert<CSjKalRahmenHaken>(); }

std::string SjKalName(const CElement& element)
{
    return element.m_strLangname.empty() ? element.m_strName : element.m_strLangname;
}

}  // namespace

void SetSjKalenderRahmen(CSjKalenderRahmen rahmen) { SjKalRahmen() = std::move(rahmen); }

SjKalAnsicht SjKalAnsichtWaehlen(const CSjKalenderAufruf& aufruf)
{
    if (aufruf.m_pUnt != nullptr) return SjKalAnsicht::Unterricht;
    if (aufruf.m_bFerien) return SjKalAnsicht::Ferien;
    if (aufruf.m_pElement != nullptr) return SjKalAnsicht::Element;
    if (aufruf.m_pFokus != nullptr && aufruf.m_nFokusPerioden > 0) return SjKalAnsicht::Schwerpunkt;
    return SjKalAnsicht::Normal;
}

const char* SjKalAnsichtKlasse(SjKalAnsicht ansicht)
{
    switch (ansicht) {
    case SjKalAnsicht::Unterricht: return "CSchuljKalenderUnt";
    case SjKalAnsicht::Ferien: return "CSchuljKalenderFerien";
    case SjKalAnsicht::Element: return "CSchuljKalenderElem";
    case SjKalAnsicht::Schwerpunkt: return "CSchuljKalenderSchwerp";
    case SjKalAnsicht::Normal: break;
    }
    return "CSchuljKalender";
}

std::string SjKalTitel(const CSjKalenderAufruf& aufruf)
{
    if (aufruf.m_pGru != nullptr) return LinguaText(11062, 1) + " " + SjKalName(*aufruf.m_pGru);
    if (aufruf.m_pUnt != nullptr)
        return LinguaText(61101, 1) + " - " + LinguaText(6024, 1) + " " + std::to_string(UntNummer(aufruf.m_pUnt));
    if (aufruf.m_pElement != nullptr) return LinguaText(16314, 1) + " - " + SjKalName(*aufruf.m_pElement);
    return LinguaText(61101, 1);
}

CFensterSjKalender::CFensterSjKalender()
{
    m_nX = 0;
    m_nY = 0;
    m_nBreite = 1020;
    m_nHoehe = 360;
}

CFensterSjKalender::~CFensterSjKalender()
{
    CHorixMDIChildWnd* rahmen = m_pRahmen;
    m_pRahmen = nullptr;
    if (rahmen != nullptr && SjKalRahmen().m_fnSchliessen) SjKalRahmen().m_fnSchliessen(*rahmen);
}

void CFensterSjKalender::Oeffnen(const CSjKalenderAufruf& aufruf)
{
    if (m_pRahmen != nullptr) {
        if (SjKalRahmen().m_fnNachVorne) SjKalRahmen().m_fnNachVorne(*m_pRahmen);
        return;
    }
    OpenArt(0, aufruf);
}

void CFensterSjKalender::OpenArt(int /*argument*/, const CSjKalenderAufruf& aufruf)
{
    if (m_pRahmen != nullptr) {
        if (SjKalRahmen().m_fnNachVorne) SjKalRahmen().m_fnNachVorne(*m_pRahmen);
        return;
    }
    if (!SjKalRahmen().m_fnErzeugen) return;
    m_pRahmen = SjKalRahmen().m_fnErzeugen(*this, aufruf, SjKalAnsichtWaehlen(aufruf), SjKalTitel(aufruf));
}

void CFensterSjKalender::SetGruppe(CGru* gru)
{
    if (m_pRahmen == nullptr || !SjKalRahmen().m_fnGruppe) return;
    CSjKalenderAufruf aufruf;
    aufruf.m_pGru = gru;
    SjKalRahmen().m_fnGruppe(*m_pRahmen, gru, gru != nullptr ? SjKalTitel(aufruf) : LinguaText(61101, 1));
}
