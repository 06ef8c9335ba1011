#include "timetable/fachstundenbericht.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "base/minutentext.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "base/zeitbereich.h"
#include "model/aktuelleperiode.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

// The length in minutes of the time grid's first period.
int FachErsteStundenLaenge()
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(1);
    return def != nullptr ? def->m_nMinuten : 0;
}

// The lesson's placements counted week by week over the days: whole
// placements as units, two halves making a unit; in the minute timetable the
// placements' 5-minute steps.
void FachJahrWerte(CUnt& unt, int von, int bis, int& einheiten, bool& halb)
{
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    einheiten = 0;
    int halbe = 0;
    std::vector<CUntStd*> stunden;
    for (int tag = von; tag > 0 && tag <= bis; tag += 7) {
        CZeitbereich woche;
        woche.m_Von = CDatum::FromTag(tag);
        woche.m_Bis = CDatum::FromTag(std::min(tag + 6, bis));
        woche.SetAllWeekTypes();
        woche.Recount();
        unt.CollectStunden(&woche, stunden);
        for (const CUntStd* std : stunden) {
            if (minuten)
                einheiten += std->m_nLaenge;
            else if (std->IstHalb())
                ++halbe;
            else
                ++einheiten;
        }
    }
    einheiten += halbe / 2;
    halb = halbe % 2 != 0;
}

// "%d" of half periods, ".5" for an odd half; negative values keep their sign.
std::string FachHalbeText(int halbe)
{
    std::string text = halbe < 0 ? "-" : "";
    const int betrag = halbe < 0 ? -halbe : halbe;
    return text + HalvesText(0, betrag);
}

}  // namespace

CFachStundenBericht::CFachStundenBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift)
    : CStpListenBericht(layout, 19017, 6, seite, schrift)
{
}

CFachStundenBericht::~CFachStundenBericht() = default;

bool CFachStundenBericht::MitJahr() const { return m_pLayout->GetStp().HatFlag(CStp::kJahr94); }

void CFachStundenBericht::Reset()
{
    m_apUnt.clear();
    m_apZeilen.clear();
    CStpListenBericht::Reset();
}

void CFachStundenBericht::Aufbauen()
{
    Beginn(0);
    const CStp& stp = m_pLayout->GetStp();
    const bool jahr = MitJahr();
    const int einstellung = stp.m_nZeitenProZeile;
    m_nZeiten = TheMinutenEinstellungen().m_bMinutenModus ? 2 : 3;
    if (einstellung >= 1 && einstellung <= 10) m_nZeiten = jahr ? std::min(einstellung, 6) : einstellung;
    if (jahr && einstellung == 0) m_nZeiten = 0;
    BerichtsTageBestimmen();

    const int titelGruppe = Teil(0, 0xF7000004);
    SetTeilFormat(titelGruppe, 0, 0, 0xF7000003);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, 30, 8);
    SetText(titel, LinguaText(19017, 5));

    const int kopf = Teil(1, 0xF7000004);
    SetTeilFormat(kopf, 1, 1, 0xF7000003);
    m_nKurz = NeueZelle(kopf);
    SetZellFormat(m_nKurz, 200, 6);
    m_nLang = NeueZelle(kopf);
    SetZellFormat(m_nLang, 150, 2);

    const int r1 = Teil(1, 0xF7000008);
    const int r2 = Teil(1, 0xF7000008);
    const int r3 = Teil(1, 0xF7000008);
    m_nRumpf = Teil(1, 0xF7000001);
    SetTeilFormat(m_nRumpf, stp.m_nPlaeneProSeite94, 0, 0xF7000050);
    if (stp.m_nZeilenKopfStil == 2) SetTeilFormat(r3, 5, 10, 0xF7000200);
    if (stp.m_nZeilenKopfStil == 3) SetTeilFormat(r3, 0, 10, 0xF7000200);

    struct Spalte {
        int r1, r2, r3, b;
    };
    bool erste = true;
    // A column: cells in the three heading groups and the body, with the
    // formats of the heading cells and of the body cell.
    auto spalte = [&](std::uint32_t kopfFormat, std::uint32_t rumpfFormat) {
        const std::uint32_t neu = erste ? 1 : 0;
        erste = false;
        Spalte s{NeueZelle(r1, neu), NeueZelle(r2, neu), NeueZelle(r3, neu), NeueZelle(m_nRumpf, neu)};
        for (int zelle : {s.r1, s.r2, s.r3})
            if (kopfFormat != 0) SetZellFormat(zelle, 0, kopfFormat);
        if (rumpfFormat != 0) SetZellFormat(s.b, 0, rumpfFormat);
        return s;
    };
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;

    Spalte s = spalte(0x40000, 0x40000);
    SetText(s.r2, LinguaText(6023, 1));
    m_nFach = s.b;
    s = spalte(0x40000, 0x40000);
    SetText(s.r1, LinguaText(50262, 5));
    SetText(s.r2, LinguaText(50262, 6));
    m_nUnt = s.b;
    s = spalte(0x20000, 0x20000);
    const std::vector<CStpEl*>& auswahl = m_pLayout->m_apAuswahl;
    const bool klassen = !auswahl.empty() && auswahl.front() != nullptr && auswahl.front()->m_cArt == 'K';
    SetText(s.r2, klassen ? LinguaText(6021, 1) : LinguaText(6020, 1));
    m_nPartner = s.b;
    s = spalte(0, minuten ? 0xC1000 : 0x41000);
    SetText(s.r1, LinguaText(19018, 1), 0xFB000001);
    SetText(s.r2, LinguaText(19018, 2), 0xFB000001);
    SetText(s.r3, LinguaText(19018, 4));
    SetZellFormat(s.r3, 0, 0x40000);
    m_nSoll = s.b;
    s = spalte(0x40000, minuten ? 0xC1000 : 0x41000);
    SetText(s.r3, LinguaText(19018, 5));
    m_nVpl = s.b;
    m_nZeit = 0;
    if (m_nZeiten > 0) {
        s = spalte(0x20000, 0x20000);
        SetText(s.r2, LinguaText(6058, 6));
        m_nZeit = s.b;
    }

    m_aJahr = {};
    if (!jahr) return;
    const CZeitbereich& bereich = m_pLayout->GetZeitraum();
    // A year column: R2 and R3 texts (R2 text over the following cells) and formats.
    auto jahrSpalte = [&](int text2, int zeile2, std::uint32_t format2, std::uint32_t format3, std::uint32_t formatB) {
        Spalte j = spalte(0, formatB);
        if (text2 != 0) SetText(j.r2, LinguaText(text2, zeile2), format2 == 0 ? 0xFB000001 : 0);
        if (format2 != 0) SetZellFormat(j.r2, 0, format2);
        SetText(j.r3, LinguaText(50266, format3 == 0x41000 && formatB != 0x41000 ? 3 : 2));
        SetZellFormat(j.r3, 0, format3);
        return j;
    };
    s = jahrSpalte(50266, 1, 0, 0x41000, 0x41000);
    SetText(s.r1, bereich.VonTextLang() + "-" + bereich.BisTextLang(), 0xFB000001);
    m_aJahr[0] = s.b;
    m_aJahr[1] = jahrSpalte(0, 0, 0x40000, 0x41000, 0xC1000).b;
    if (!minuten) m_aJahr[2] = jahrSpalte(50264, 1, 0, 0x41000, 0x41000).b;
    s = jahrSpalte(0, 0, 0x40000, 0x41000, 0xC1000);
    if (minuten) SetText(s.r2, LinguaText(50264, 2));
    m_aJahr[3] = s.b;
    if (!minuten) m_aJahr[4] = jahrSpalte(6514, 1, 0, 0x41000, 0x41000).b;
    s = jahrSpalte(0, 0, 0, 0x41000, 0x81000);
    if (minuten) SetText(s.r2, LinguaText(6514, 1));
    m_aJahr[5] = s.b;
}

void CFachStundenBericht::Abschliessen()
{
    SetFixSpalten(3);
    if (m_pLayout->GetStp().HatFlag(CStp::kSeitenbreite)) SetAufSeitenbreite(true);
    CStpEl* vorher = m_pLayout->m_pElement;
    JedesElement([this](CStpEl& element) { Element(element); });
    m_pLayout->m_pElement = vorher;
    SetZeitraum(m_nErsterTag, m_nLetzterTag);
}

void CFachStundenBericht::Element(CStpEl& element)
{
    SetZeitraum(m_nErsterTag, m_nLetzterTag);
    AddHtmlIndex(element.m_strName, element.m_strLangname, 0);
    SammleUnterrichte(element);
    BildeZeilen(element);
    Ordnen();
    Ausgeben(element);
}

void CFachStundenBericht::SammleUnterrichte(CStpEl& element)
{
    m_apUnt.clear();
    m_apZeilen.clear();
    const CZeitbereich bereich = m_pLayout->GetZeitraum();
    std::vector<CUnt*> unterrichte;
    element.GetUnterrichteMitKlasse(unterrichte, &bereich, 1);
    const bool kurz = m_nLetzterTag - m_nErsterTag < 7;
    const int laenge = FachErsteStundenLaenge();
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    for (CUnt* unt : unterrichte) {
        if (unt == nullptr) continue;
        if (!(GetPeriodenZahl() < 2 || MitJahr() || unt->m_nPeriode == AktuellePeriode() || kurz)) continue;
        auto eintrag = std::make_unique<CFachStundenUnt>();
        eintrag->pUnt = unt;
        FachJahrWerte(*unt, m_nErsterTag, m_nLetzterTag, eintrag->nJahrEinheiten, eintrag->bJahrHalb);
        std::vector<CUntStd*> stunden;
        unt->CollectStunden(&bereich, stunden);
        for (CUntStd* std : stunden) {
            if (!minuten && m_pLayout->FindHourIndex(std->m_nStunde) == 0) continue;
            eintrag->aStunden.push_back(static_cast<std::uint16_t>(std->m_nStunde));
            eintrag->apStd.push_back(std);
        }
        // Gap: a lesson keeps no required yearly periods, so its weekly periods over the range's school weeks stand for them.
        const int halbeProWoche = 2 * unt->m_nStunden - ((unt->m_nFlags & CUnt::kHalbeStunde) != 0 ? 1 : 0);
        eintrag->nSollJahrStd = halbeProWoche * bereich.m_nSchulwochen / 2;
        eintrag->nSollJahrZeit = laenge > 0 ? eintrag->nSollJahrStd * laenge / 5 : 0;
        m_apUnt.push_back(std::move(eintrag));
    }
}

void CFachStundenBericht::BildeZeilen(CStpEl& element)
{
    const bool klasse = element.m_cArt == 'K';
    for (const auto& eintrag : m_apUnt) {
        CUnt& unt = *eintrag->pUnt;
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            auto* fa = dynamic_cast<CFa*>(zeile.GetElement(unt, 'F'));
            if (fa == nullptr) continue;
            std::vector<CKla*> klassenDerZeile;
            zeile.GetKlassen(unt, klassenDerZeile);
            CElement* lehrer = zeile.GetElement(unt, 'L');
            // The line concerns the element: its class, its teacher, or any
            // line of a lesson of another kind of element.
            if (klasse) {
                if (std::find(klassenDerZeile.begin(), klassenDerZeile.end(), &element) == klassenDerZeile.end())
                    continue;
                NeueZeileFuer(*eintrag, fa->m_strName, lehrer != nullptr ? lehrer->m_strName : std::string(),
                              fa->m_strFachgruppe);
                continue;
            }
            if (element.m_cArt == 'L' && lehrer != &element) continue;
            for (CKla* kla : klassenDerZeile)
                if (kla != nullptr) NeueZeileFuer(*eintrag, fa->m_strName, kla->m_strName, fa->m_strFachgruppe);
        }
    }
}

void CFachStundenBericht::NeueZeileFuer(const CFachStundenUnt& eintrag, std::string fach, std::string partner,
                                        std::string gruppe)
{
    CFachStundenZeile* zeile = nullptr;
    for (const auto& z : m_apZeilen)
        if (z->pUnt == eintrag.pUnt && z->strFach == fach && z->strPartner == partner && z->strGruppe == gruppe)
            zeile = z.get();
    if (zeile == nullptr) {
        m_apZeilen.push_back(std::make_unique<CFachStundenZeile>());
        zeile = m_apZeilen.back().get();
        zeile->strFach = std::move(fach);
        zeile->strPartner = std::move(partner);
        zeile->strGruppe = std::move(gruppe);
        zeile->pUnt = eintrag.pUnt;
        zeile->nEinheiten = eintrag.nJahrEinheiten;
        zeile->nHalbe = eintrag.bJahrHalb ? 1 : 0;
        zeile->nSollJahrStd = eintrag.nSollJahrStd;
        zeile->nSollJahrZeit = eintrag.nSollJahrZeit;
        const CUnt& unt = *eintrag.pUnt;
        if (TheMinutenEinstellungen().m_bMinutenModus) {
            zeile->nSollWoche = unt.m_pMinStd != nullptr ? unt.m_pMinStd->m_nMinuten / 5 : 0;
        } else {
            zeile->nSollWoche = 2 * unt.m_nStunden - ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 ? 1 : 0);
        }
    }
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        // Each placement once, by day and start, with its 5-minute steps.
        for (CUntStd* std : eintrag.apStd) {
            if (std::find(zeile->apStd.begin(), zeile->apStd.end(), std) != zeile->apStd.end()) continue;
            const auto it = std::upper_bound(zeile->apStd.begin(), zeile->apStd.end(), std, [](const CUntStd* a, const CUntStd* b) {
                return std::pair{a->m_nTag, a->m_nBeginn} < std::pair{b->m_nTag, b->m_nBeginn};
            });
            zeile->apStd.insert(it, std);
            zeile->nVplWoche += std->m_nLaenge;
        }
        return;
    }
    for (std::size_t i = 0; i < eintrag.aStunden.size(); ++i) {
        const std::uint16_t stunde = eintrag.aStunden[i];
        const auto it = std::lower_bound(zeile->aStunden.begin(), zeile->aStunden.end(), stunde);
        if (it != zeile->aStunden.end() && *it == stunde) continue;
        const auto pos = it - zeile->aStunden.begin();
        zeile->aStunden.insert(it, stunde);
        zeile->apStd.insert(zeile->apStd.begin() + pos, eintrag.apStd[i]);
        zeile->nVplWoche += eintrag.apStd[i]->IstHalb() ? 1 : 2;
    }
}

void CFachStundenBericht::Ordnen()
{
    auto& zeilen = m_apZeilen;
    for (auto& z : zeilen) {
        z->bLetzteFach = true;
        z->bMehrere = false;
        z->bLetzteGruppe = false;
        z->bZaehlt = true;
    }
    auto schluessel = [](const CFachStundenZeile& z) { return z.strGruppe + "zz" + z.strFach + "  " + z.strPartner; };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const auto& a, const auto& b) {
        const std::string ka = schluessel(*a);
        const std::string kb = schluessel(*b);
        if (ka != kb) return ka < kb;
        if (a->pUnt->m_nNummer != b->pUnt->m_nNummer) return a->pUnt->m_nNummer < b->pUnt->m_nNummer;
        return a->pUnt->m_nPeriode < b->pUnt->m_nPeriode;
    });
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        CFachStundenZeile& a = *zeilen[i];
        CFachStundenZeile& b = *zeilen[i + 1];
        if (a.strGruppe == b.strGruppe && !a.strGruppe.empty()) {
            a.bLetzteGruppe = false;
            b.bLetzteGruppe = true;
        }
        if (a.strFach == b.strFach) {
            a.bMehrere = b.bMehrere = true;
            a.bLetzteFach = false;
            b.bLetzteFach = true;
        }
    }
    // A lesson seen in an earlier line of another subject is shown in
    // parentheses; in an earlier line of its own subject it is not added again.
    std::set<CUnt*> gesehen;
    std::set<CUnt*> imFach;
    for (auto& z : zeilen) {
        z->bSchonImFach = imFach.count(z->pUnt) != 0;
        z->bSchonOben = !z->bSchonImFach && gesehen.count(z->pUnt) != 0;
        gesehen.insert(z->pUnt);
        imFach.insert(z->pUnt);
        if (z->bLetzteFach) imFach.clear();
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool andereGruppe = i + 1 == zeilen.size() || zeilen[i + 1]->strGruppe != zeilen[i]->strGruppe;
        if (andereGruppe && !zeilen[i]->strGruppe.empty()) zeilen[i]->bLetzteGruppe = true;
    }
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        CFachStundenZeile& a = *zeilen[i];
        CFachStundenZeile& b = *zeilen[i + 1];
        if (a.pUnt->m_nNummer != b.pUnt->m_nNummer || a.strFach != b.strFach) continue;
        if (!b.bSchonOben) {
            a.bZaehlt = false;
            b.bZaehlt = true;
        }
        b.nSollJahrStd = std::max(a.nSollJahrStd, b.nSollJahrStd);
        b.nSollJahrZeit = std::max(a.nSollJahrZeit, b.nSollJahrZeit);
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i]->bSchonOben) continue;
        std::size_t ende = i + 1;
        while (ende < zeilen.size() && zeilen[ende]->pUnt == zeilen[i]->pUnt) ++ende;
        int soll = 0;
        int vpl = 0;
        for (std::size_t j = i; j < ende; ++j) {
            soll = std::max(soll, zeilen[j]->nSollWoche);
            vpl = std::max(vpl, zeilen[j]->nVplWoche);
        }
        for (std::size_t j = i; j < ende; ++j) {
            zeilen[j]->nMaxSoll = soll;
            zeilen[j]->nMaxVpl = vpl;
        }
    }
}

void CFachStundenBericht::Ausgeben(const CStpEl& element)
{
    SetText(m_nKurz, element.m_strName);
    SetText(m_nLang, element.m_strLangname);
    m_Gesamt = CFachStundenZeile{};
    m_Gesamt.strFach = LinguaText(6062, 2);
    CFachStundenZeile fach;
    CFachStundenZeile gruppe;
    std::uint32_t f = 0xFE000010;
    for (const auto& zeile : m_apZeilen) {
        f |= 0xFE000100;
        SchreibeZeile(*zeile, kUnterricht, f);
        fach.Addiere(*zeile, CFachStundenZeile::kSollJahr | CFachStundenZeile::kOhneGezeigte |
                                 CFachStundenZeile::kJeUnterricht);
        std::uint32_t l = f | 0xFE000001 | (zeile->bLetzteFach ? 0xFE000040 : 0);
        NeueZeile(m_nRumpf, l);
        l &= ~0x10U;
        if (zeile->bLetzteFach && zeile->bMehrere) {
            fach.strFach = zeile->strFach;
            l |= 0xFE000100;
            SchreibeZeile(fach, kFachSumme, l);
            NeueZeile(m_nRumpf, l | 0xFE000041);
        }
        if (zeile->bLetzteFach) {
            m_Gesamt.Addiere(fach, CFachStundenZeile::kSollJahr | CFachStundenZeile::kOhneGezeigte);
            gruppe.Addiere(fach, CFachStundenZeile::kSollJahr);
            fach.Leeren();
        }
        if (zeile->bLetzteGruppe) {
            gruppe.strFach = zeile->strFach;
            gruppe.strGruppe = zeile->strGruppe;
            l |= 0xFE000128;
            SchreibeZeile(gruppe, kGruppenSumme, l);
            NeueZeile(m_nRumpf, l | 0xFE000041);
            gruppe.Leeren();
        }
        f = 0;
    }
    SchreibeZeile(m_Gesamt, kGesamtSumme, f);
    NeueZeile(m_nRumpf, (f & ~0x100U) | 0xFE000021);
}

void CFachStundenBericht::SchreibeZeile(CFachStundenZeile& zeile, int modus, std::uint32_t& flags)
{
    const std::uint32_t klammer = modus == kUnterricht && zeile.bSchonOben ? 8 : 0;
    const std::string summe = LinguaText(6062, 2);
    switch (modus) {
    case kUnterricht: {
        SetText(m_nFach, zeile.strFach);
        SetText(m_nPartner, zeile.strPartner);
        const int nummer = zeile.pUnt != nullptr ? zeile.pUnt->m_nNummer : 0;
        char text[32];
        if (GetPeriodenZahl() >= 2 && zeile.pUnt != nullptr)
            std::snprintf(text, sizeof text, "%d/%d", nummer, zeile.pUnt->m_nPeriode + 1);
        else
            std::snprintf(text, sizeof text, "%d", nummer);
        SetText(m_nUnt, text, klammer);
        break;
    }
    case kFachSumme:
        SetText(m_nFach, zeile.strFach);
        SetText(m_nUnt, summe);
        break;
    case kGruppenSumme:
        SetText(m_nFach, zeile.strGruppe);
        SetText(m_nUnt, summe);
        SetText(m_nPartner, LinguaText(11100, 2));
        break;
    default:
        SetText(m_nFach, summe);
        break;
    }
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    if (minuten) {
        SetZeit(m_nSoll, static_cast<long long>(zeile.nSollWoche) * 5, klammer);
        SetZeit(m_nVpl, static_cast<long long>(zeile.nVplWoche) * 5, klammer);
    } else {
        SetText(m_nSoll, "    " + FachHalbeText(zeile.nSollWoche), klammer);
        SetText(m_nVpl, "    " + FachHalbeText(zeile.nVplWoche), klammer);
    }

    if (modus == kUnterricht && m_nZeit != 0) {
        const CZeitraster& raster = TheZeitraster();
        // The times of the line: slot labels, in the minute timetable the
        // day, ":" and the placement's span.
        std::vector<std::string> texte;
        if (minuten) {
            for (const CUntStd* std : zeile.apStd) {
                if (std == nullptr || !std->HatTag()) continue;
                const CZrTagDef* tag = raster.GetTagDef(std->m_nTag);
                const int beginn = CStpLayout::MinuteVon(*std);
                texte.push_back((tag != nullptr ? tag->m_strKurz : std::string()) + ":" +
                                MinutesToText16(static_cast<std::int16_t>(beginn)) + "-" +
                                MinutesToText16(static_cast<std::int16_t>(beginn + CStpLayout::MinutenLaenge(*std))));
            }
        } else {
            for (const std::uint16_t stunde : zeile.aStunden) {
                const CZrStunde* slot = raster.GetStunde(stunde);
                if (slot != nullptr) texte.push_back(raster.GetStundenText(slot->m_nTag, slot->m_nPeriode));
            }
        }
        // Nine blanks stand in the time cell of a line without times.
        std::string zeiten;
        int imText = 0;
        for (const std::string& text : texte) {
            if (imText == m_nZeiten) {
                SetText(m_nZeit, zeiten);
                NeueZeile(m_nRumpf, flags | 0xFE000001, 1);
                flags = 0;
                zeiten.clear();
                imText = 0;
            }
            if (imText > 0) zeiten += ", ";
            zeiten += text;
            ++imText;
        }
        SetText(m_nZeit, zeiten.empty() ? std::string(9, ' ') : zeiten);
    }

    if (!MitJahr()) return;
    SetZeit(m_aJahr[0], zeile.nSollJahrStd, klammer);
    SetZeit(m_aJahr[1], static_cast<long long>(zeile.nSollJahrZeit) * 5, klammer);
    zeile.nEinheiten += zeile.nHalbe / 2;
    zeile.nHalbe %= 2;
    const int laenge = FachErsteStundenLaenge();
    if (m_aJahr[2] != 0) SetText(m_aJahr[2], HalvesText(zeile.nEinheiten, zeile.nHalbe), klammer);
    const int geplantZeit = minuten ? 5 * zeile.nEinheiten : laenge * zeile.nEinheiten + laenge * zeile.nHalbe / 2;
    SetZeit(m_aJahr[3], geplantZeit, klammer);
    if (modus == kUnterricht && GetPeriodenZahl() >= 2) return;
    if (m_aJahr[4] != 0) SetText(m_aJahr[4], FachHalbeText(2 * zeile.nEinheiten + zeile.nHalbe - 2 * zeile.nSollJahrStd), klammer);
    SetZeit(m_aJahr[5], geplantZeit - static_cast<long long>(zeile.nSollJahrZeit) * 5, klammer);
}
