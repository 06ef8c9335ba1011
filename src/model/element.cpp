#include "model/element.h"

#include <algorithm>

#include "base/datum.h"
#include "base/zeitrasterbasis.h"
#include "model/dokumentaenderung.h"
#include "model/elperioden.h"
#include "model/stpel.h"

namespace {

bool IstKlasseOderLehrer(const CElement& element) { return element.m_cArt == 'K' || element.m_cArt == 'L'; }

// The flag bits that count when two elements are compared: bits 0 to 4 of
// flag byte 1 and the deleted bit.
constexpr std::uint8_t kVergleichBits1 = 0x1F;

}  // namespace

CElement::CElement() { CElement::Reset(); }

CElement::~CElement() = default;

void CElement::ClearFlagsBisFaktorText()
{
    m_nFlags1 = 0;
    m_nFlags2 = 0;
    m_nInfoFlags = 0;
    m_pRaum = nullptr;
    m_pBeschreibung = nullptr;
    m_pZeitSpannen.reset();
    m_nFaktor = 0;
    m_nNummer = 0;
    m_nNummer2 = 0;
    m_nVordergrund = 0;
    m_nHintergrund = 0;
    m_cArt = 0;
    m_szFaktor.fill('\0');
}

void CElement::Reset()
{
    ClearFlagsBisFaktorText();
    m_aMerkmale.clear();
    m_szFaktor.fill(' ');
    m_nFaktor = kFaktorEins;
    m_strRaumName.clear();
    m_Zeitwunsch.Empty();
}

void CElement::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    m_strName = source.m_strName;
    m_nFlags1 = source.m_nFlags1;
    m_nFlags2 = source.m_nFlags2;
    m_pRaum = source.m_pRaum;
    m_pBeschreibung = source.m_pBeschreibung;
    m_nFaktor = source.m_nFaktor;
    m_nNummer = source.m_nNummer;
    m_nNummer2 = source.m_nNummer2;
    m_nVordergrund = source.m_nVordergrund;
    m_nHintergrund = source.m_nHintergrund;
    m_cArt = source.m_cArt;
    m_szFaktor = source.m_szFaktor;
    m_strLangname = source.m_strLangname;
    m_strRaumName = source.m_strRaumName;
    m_strText = source.m_strText;
    m_Zeitwunsch = source.m_Zeitwunsch;
    m_strBeschreibungName = source.m_strBeschreibungName;
    m_strFremdschluessel = source.m_strFremdschluessel;
    m_strFremddaten = source.m_strFremddaten;
    m_aMerkmale = source.m_aMerkmale;
    m_pZeitSpannen = source.m_pZeitSpannen != nullptr ? std::make_unique<CZeitSpannen>(*source.m_pZeitSpannen) : nullptr;
}

bool CElement::IsEqual(const CElement& other) const
{
    if (m_strName != other.m_strName) return false;
    if (IsGeloescht() && other.IsGeloescht()) return true;
    if (m_strLangname != other.m_strLangname || m_strText != other.m_strText ||
        !m_Zeitwunsch.IsEqual(other.m_Zeitwunsch) || m_strFremdschluessel != other.m_strFremdschluessel ||
        m_strFremddaten != other.m_strFremddaten) {
        return false;
    }
    if ((m_pZeitSpannen == nullptr) != (other.m_pZeitSpannen == nullptr)) return false;
    if (m_pZeitSpannen != nullptr && !m_pZeitSpannen->IsEqual(*other.m_pZeitSpannen)) return false;
    if (((m_nFlags1 ^ other.m_nFlags1) & kVergleichBits1) != 0) return false;
    if (((m_nFlags2 ^ other.m_nFlags2) & kGeloescht) != 0) return false;
    return m_pRaum == other.m_pRaum && m_pBeschreibung == other.m_pBeschreibung && m_aMerkmale == other.m_aMerkmale &&
           m_nFaktor == other.m_nFaktor && m_nVordergrund == other.m_nVordergrund &&
           m_nHintergrund == other.m_nHintergrund && m_cArt == other.m_cArt && m_szFaktor == other.m_szFaktor;
}

void CElement::ClearData()
{
    m_Zeitwunsch.Empty();
    m_pBeschreibung = nullptr;
    m_pZeitSpannen.reset();
}

bool CElement::IsInAbt(const CAbt* /*abt*/) const { return false; }

CElement* CElement::GetPeriodEl(int /*periode*/, int /*flags*/) { return this; }

int CElement::CheckAktAbt(int /*flags*/) const { return 1; }

void CElement::ClearMarks() { m_nFlags1 &= static_cast<std::uint8_t>(~kMarkenBits); }

bool CElement::HasZeitwuensche() const { return m_Zeitwunsch.HasValues(); }

void CElement::SetGeloescht(bool geloescht)
{
    if (geloescht) {
        m_nFlags2 |= kGeloescht;
    } else {
        m_nFlags2 &= static_cast<std::uint8_t>(~kGeloescht);
    }
}

int CElement::GetNummer()
{
    if (m_nNummer == 0 && (m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'R')) {
        if (const CElPerioden* gruppe = PeriodenGruppe(this)) m_nNummer = gruppe->m_nNummer;
    }
    return m_nNummer;
}

void CElement::MarkChanged(int flags)
{
    m_nFlags1 |= kGeaendertIntern;
    if ((flags & 1) == 0) {
        m_nFlags1 |= kGeaendert;
        MarkDokumentGeaendert();
    }
}

std::uint8_t CElement::GetZeitwunsch(int position) const
{
    if (position == 0) return 0;
    const CTagesWerte* tageswerte = GetTagesWerte();
    if ((m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'T') && tageswerte != nullptr) {
        return m_Zeitwunsch.GetMitTagesregeln(*tageswerte, 2, position);
    }
    return m_Zeitwunsch.Get(position);
}

std::uint8_t CElement::GetZeitwunschAmTag(int tag, int periode) const
{
    const int wochentag = CDatum::FromTag(tag).GetWochentag();
    return GetZeitwunsch(AktivesZeitraster().FindStunde(wochentag, periode));
}

std::uint8_t CElement::GetZeitwunschBasis(int position) const
{
    const CTagesWerte* tageswerte = GetTagesWerte();
    if (!IstKlasseOderLehrer(*this) || tageswerte == nullptr) return m_Zeitwunsch.Get(position);
    return m_Zeitwunsch.GetMitTagesregeln(*tageswerte, 0, position);
}

bool CElement::IsAllesGesperrt() const
{
    const int stunden = AktivesZeitraster().GetStunden();
    if (m_Zeitwunsch.GetSize() != stunden + 1) return false;
    for (int position = 1; position <= stunden; ++position) {
        if (m_Zeitwunsch.Get(position) != CZeitwunschArray::kGesperrt) return false;
    }
    return true;
}

void CElement::AlleZeitwuensche(const CElement* quelle)
{
    CTagesWerte* regeln = IstKlasseOderLehrer(*this) ? GetTagesWerteZumAendern() : nullptr;
    if (quelle == nullptr) {
        m_Zeitwunsch.Empty();
        if (regeln != nullptr) regeln->Clear();
        return;
    }
    m_Zeitwunsch = quelle->m_Zeitwunsch;
    const CTagesWerte* quellRegeln = IstKlasseOderLehrer(*quelle) ? quelle->GetTagesWerte() : nullptr;
    if (regeln != nullptr && quellRegeln != nullptr) regeln->Copy(*quellRegeln);
}
