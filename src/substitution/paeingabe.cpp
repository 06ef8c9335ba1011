#include "substitution/paeingabe.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "base/meldung.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "substitution/padaten.h"
#include "substitution/paplan.h"

namespace {

constexpr int kPaFrageKollision = -(23511 * 100 + 1);
constexpr int kPaEingabeRecht = 238;
constexpr int kPaEingabeRechtAendern = 130;
constexpr int kPaDbGang = 5;
constexpr int kPaDbGangAufsicht = 162;

CGang* PaAktGang(const CPaDaten& daten) { return dynamic_cast<CGang*>(daten.Plan().m_pAktGang); }

// The leading digits of the text as a number.
int PaZahl(std::string_view text)
{
    int zahl = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

}  // namespace

CPaZelle PaZelle(int zeile, int spalte, bool quer)
{
    if (quer) return {spalte - 2, zeile};
    return {zeile - 2, spalte};
}

std::pair<int, int> PaZellePosition(int tag, int pause, bool quer)
{
    if (quer) return {pause, tag + 2};
    return {tag + 2, pause};
}

CPaSumme PaGangSumme()
{
    CPaSumme summe;
    for (const CGang* gang : CPaDaten::Gaenge()) {
        for (const CAufsichtEintrag& e : gang->m_aAufsichten) {
            if (e.IsGeloescht() || e.m_nWochentag == 0 || e.m_nPeriode != AktuellePeriode()) continue;
            summe.gesamt += e.m_nArt;
            if (e.m_pElement == nullptr && e.m_strName.empty()) summe.offen += e.m_nArt;
        }
    }
    return summe;
}

CPaSumme PaLehrerSumme()
{
    CPaSumme summe;
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return summe;
    for (const auto& element : liste->Elemente()) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht() || le->m_strName.starts_with('?')) continue;
        if ((le->m_nLeFlagsA & CLe::kAufsichtLeer) != 0) continue;
        const int maximum = static_cast<int>(le->m_nAufsichtMax);
        const int belegt = GetPaAnzahl(*le, 1, 0);
        summe.gesamt += maximum;
        if (belegt < maximum) summe.offen += maximum - belegt;
    }
    return summe;
}

std::string PaSummenText(const CPaSumme& summe)
{
    return LinguaText(23508, 1) + ": " + std::to_string(summe.gesamt) + " (" + LinguaText(22139, 2) + ":" +
           std::to_string(summe.offen) + ")";
}

int PaMaxMinuten(const CLe& lehrer)
{
    return (lehrer.m_nLeFlagsA & CLe::kAufsichtLeer) != 0 ? 0 : static_cast<int>(lehrer.m_nAufsichtMax);
}

bool CPaEingabe::DarfAendern() { return CDbTabUser::HatRecht(kPaEingabeRecht, 0, kPaEingabeRechtAendern) != 0; }

bool CPaEingabe::PruefeEingabe(std::string_view alt, std::string_view neu) const
{
    if (alt == neu) return true;
    return CDbTabUser::CheckEdit(PaAktGang(m_Daten), kPaDbGang, kPaDbGangAufsicht, 2) != 0;
}

bool CPaEingabe::NachEingabe(const CPaZelle& zelle, std::string_view text, const Zellen& auswahl)
{
    m_Daten.m_nAktTag = zelle.tag;
    m_Daten.m_nAktPause = zelle.pause;
    // A fixed planning period takes nothing typed: the old text comes back.
    if (m_Daten.AenderungGesperrt()) return false;
    if (m_Daten.Plan().m_cArt == CPaPlan::kLehrer) {
        LehrerGang(zelle, text);
        return true;
    }
    const bool belegt = m_Daten.LadeZelle(zelle.tag, zelle.pause);
    if (!belegt && !text.empty()) {
        m_Daten.NeueAufsicht(text);
        return true;
    }
    if (!belegt) return true;
    if (m_Daten.m_bMinuten) {
        GangMinuten(text, auswahl);
        return true;
    }
    return GangLehrer(zelle, text);
}

void CPaEingabe::GangMinuten(std::string_view text, const Zellen& auswahl)
{
    const int minuten = std::clamp(PaZahl(text), 0, 255);
    CGang* gang = PaAktGang(m_Daten);
    for (const CPaZelle& zelle : auswahl) {
        if (CPaDaten::SlotVon(zelle.tag, zelle.pause) == 0) continue;
        if (!m_Daten.FindAufsicht(gang, nullptr, zelle.tag, zelle.pause)) continue;
        m_Daten.m_Aufsicht.Eintrag()->m_nArt = static_cast<std::uint8_t>(minuten);
        m_Daten.m_Aufsicht.m_nMinuten = minuten;
    }
    MarkDokumentGeaendert();
}

bool CPaEingabe::GangLehrer(const CPaZelle& zelle, std::string_view text)
{
    CGang* gang = PaAktGang(m_Daten);
    CElement* lehrer = text.empty() ? nullptr : TheDaten().FindElement(text, "L", CDaten::kFindExakt);
    if (lehrer != nullptr) {
        const CElement* eigener = m_Daten.m_Aufsicht.m_pLehrer;
        if (m_Daten.FindLehrerAufsicht(lehrer, zelle.tag, zelle.pause) &&
            (m_Daten.m_Aufsicht.m_pGang != gang || eigener != lehrer)) {
            if (ShowMeldung(kPaFrageKollision, {}, 0, {}, 0, MB_YESNO) != IDYES) return false;
            m_Daten.m_Aufsicht.SetLehrer(nullptr);
        }
        m_Daten.LadeZelle(zelle.tag, zelle.pause);
    }
    m_Daten.m_Aufsicht.SetLehrer(lehrer);
    return true;
}

void CPaEingabe::LehrerGang(const CPaZelle& zelle, std::string_view text)
{
    CGang* gang = text.empty() ? nullptr : dynamic_cast<CGang*>(TheDaten().FindElement(text, "H", CDaten::kFindExakt));
    if (!m_Daten.LadeZelle(zelle.tag, zelle.pause)) {
        if (gang == nullptr) return;
        if (!m_Daten.FindAufsicht(gang, nullptr, zelle.tag, zelle.pause)) {
            m_Daten.NeueAufsicht(text);
            if (m_Daten.m_Aufsicht.Eintrag() == nullptr) return;
        }
    }
    m_Daten.m_Aufsicht.SetLehrer(gang != nullptr ? m_Daten.Plan().m_pAktLehrer : nullptr);
}

void CPaEingabe::Anlegen(const Zellen& auswahl)
{
    if (CDbTabUser::CheckRecht(kPaEingabeRecht) == 0 || m_Daten.AenderungGesperrt()) return;
    CGang* gang = PaAktGang(m_Daten);
    const bool lehrerSicht = m_Daten.Plan().m_cArt == CPaPlan::kLehrer;
    for (const CPaZelle& zelle : auswahl) {
        if (m_Daten.FindAufsicht(gang, nullptr, zelle.tag, zelle.pause)) continue;
        m_Daten.m_nAktTag = zelle.tag;
        m_Daten.m_nAktPause = zelle.pause;
        m_Daten.NeueAufsicht(lehrerSicht ? "???" : "");
    }
    m_Daten.Plan().Fuellen();
}

void CPaEingabe::Loeschen(const Zellen& auswahl)
{
    if (CDbTabUser::CheckRecht(kPaEingabeRecht) == 0 || m_Daten.AenderungGesperrt()) return;
    CGang* gang = PaAktGang(m_Daten);
    for (const CPaZelle& zelle : auswahl) {
        if (m_Daten.FindAufsicht(gang, nullptr, zelle.tag, zelle.pause)) m_Daten.m_Aufsicht.Loeschen();
    }
    if (gang != nullptr) {
        MarkDokumentGeaendert();
    }
    m_Daten.Plan().Fuellen();
}
