// The substitution manager's share of an import with diagnosis: the
// equality and overlap tests of the file's records against the ones held,
// the diagnosis entries, and the import marks.

#include <string>

#include "base/texttabelle.h"
#include "model/element.h"
#include "planning/diagitem.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/diagitemimpvtr.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"

namespace {

// The same element by kind letter and short name, or both none.
bool ImportGleichesElement(const CElement* a, const CElement* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->m_cArt == b->m_cArt && a->m_strName == b->m_strName;
}

}  // namespace

std::string CDiagItemImpVtr::GetKindText() const
{
    if (m_nArt == kAbsenz) return LinguaText(22101, 1);
    if (m_nArt == kVeranstaltung) return LinguaText(22164, 3);
    return std::to_string(m_nArt);
}

std::string CDiagItemImpVtr::GetValueText() const
{
    if (m_nWert == kUeberlappt) return LinguaText(20005, 2);
    return std::to_string(m_nWert);
}

int CTavero::PruefeImportAbsenz(const CAbsenz* absenz)
{
    if (absenz == nullptr || absenz->m_pElement == nullptr) return 1;
    for (const auto& eintrag : m_apAbsenzen) {
        const CAbsenz& a = *eintrag;
        if (a.m_pElement == absenz->m_pElement && a.m_Von == absenz->m_Von && a.m_Bis == absenz->m_Bis &&
            a.m_nStundeVon == absenz->m_nStundeVon && a.m_nStundeBis == absenz->m_nStundeBis) {
            return 1;
        }
    }
    if (absenz->GetUeberlappung() != nullptr) {
        AddImportDiag(*absenz);
        return 1;
    }
    return 0;
}

int CTavero::IstVertretungVorhanden(const CVertretung& vertretung) const
{
    for (const auto& eintrag : m_apVertretungen) {
        const CVertretung& v = *eintrag;
        if (v.m_Tag != vertretung.m_Tag || v.m_nStunde != vertretung.m_nStunde || v.m_nUntNr != vertretung.m_nUntNr)
            continue;
        if (!ImportGleichesElement(v.m_pGang, vertretung.m_pGang) || !ImportGleichesElement(v.m_pLehrer, vertretung.m_pLehrer))
            continue;
        if (v.m_pLehrer == nullptr && vertretung.m_pLehrer == nullptr &&
            !ImportGleichesElement(v.m_pVertreter, vertretung.m_pVertreter))
            continue;
        return 1;
    }
    return 0;
}

int CTavero::IstAbsBereichVorhanden(const CAbsZeitraum& zeitraum) const
{
    for (const auto& eintrag : m_Zeitraeume) {
        const CAbsZeitraum& z = *eintrag;
        if (z.m_pElement == zeitraum.m_pElement && z.m_nTag == zeitraum.m_nTag && z.m_nBisTag == zeitraum.m_nBisTag &&
            z.m_nStunde == zeitraum.m_nStunde && z.m_nBisStunde == zeitraum.m_nBisStunde) {
            return 1;
        }
    }
    return 0;
}

int CTavero::IstVeranstaltungVorhanden(const CVeranstaltung& veranstaltung) const
{
    for (const auto& eintrag : m_apVeranstaltungen) {
        const CVeranstaltung& va = *eintrag;
        if (va.m_nNummer == veranstaltung.m_nNummer && va.m_Von == veranstaltung.m_Von && va.m_Bis == veranstaltung.m_Bis &&
            va.m_nStundeVon == veranstaltung.m_nStundeVon && va.m_nStundeBis == veranstaltung.m_nStundeBis) {
            return 1;
        }
    }
    return 0;
}

void CTavero::AddImportDiag(const CAbsenz& absenz)
{
    auto eintrag = std::make_unique<CDiagItemImpVtr>();
    const bool veranstaltung = absenz.m_nVeranstNr > 0 || absenz.m_pVeranstaltung != nullptr;
    eintrag->m_nArt = veranstaltung ? CDiagItemImpVtr::kVeranstaltung : CDiagItemImpVtr::kAbsenz;
    if (veranstaltung) {
        eintrag->m_nNummer = absenz.m_nVeranstNr > 0 ? absenz.m_nVeranstNr : absenz.m_pVeranstaltung->m_nNummer;
    } else {
        eintrag->m_nNummer = absenz.m_nNummer;
    }
    eintrag->m_nWert = CDiagItemImpVtr::kUeberlappt;
    eintrag->m_pElement = absenz.m_pElement;
    eintrag->m_nTag = absenz.m_Von.GetTag();
    if (m_pImportDiag == nullptr) m_pImportDiag = std::make_unique<CDiagItemList>();
    m_pImportDiag->Add(std::move(eintrag));
    m_Flags2 |= kImportKonflikt;
}

void CTavero::ClearImportMarks()
{
    for (const auto& va : m_apVeranstaltungen) va->m_nFlags &= static_cast<std::uint8_t>(~CVeranstaltung::kImportiert);
    for (const auto& a : m_apAbsenzen) a->SetMarke(CAbsenz::kImportiert, false);
    for (const auto& z : m_Zeitraeume) z->m_nFlags2 &= static_cast<std::uint8_t>(~CAbsZeitraum::kImportiert);
    m_Flags2 &= static_cast<std::uint8_t>(~kImportKonflikt);
}

void CTavero::DeaktiviereImport()
{
    for (const auto& va : m_apVeranstaltungen) {
        if ((va->m_nFlags & CVeranstaltung::kImportiert) != 0) va->m_nFlags |= CVeranstaltung::kGeloescht;
    }
    for (const auto& a : m_apAbsenzen) {
        if ((a->m_nMarken & CAbsenz::kImportiert) != 0) a->SetFlag(CAbsenz::kGeloescht, true);
    }
    for (const auto& z : m_Zeitraeume) {
        if ((z->m_nFlags2 & CAbsZeitraum::kImportiert) != 0) z->m_nFlags |= CAbsZeitraum::kGeloescht;
    }
}
