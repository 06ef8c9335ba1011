#include "timetable/belegungsbericht.h"

#include <algorithm>
#include <cstdio>

#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

bool BelegungMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

// The minutes of the layout's day `tag` in minute mode.
int BelegungTagesMinuten(const CStpLayout& layout, int tag)
{
    const auto& tage = layout.m_Minuten.aTage;
    if (tag < 0 || static_cast<std::size_t>(tag) >= tage.size()) return 0;
    return std::max(0, tage[static_cast<std::size_t>(tag)].nBis - tage[static_cast<std::size_t>(tag)].nVon);
}

}  // namespace

void CBelegungsBericht::Zaehler::Addiere(const Zaehler& z)
{
    nGanz += z.nGanz;
    nHalb += z.nHalb;
    nZeit += z.nZeit;
    nVerfuegbar += z.nVerfuegbar;
    nGeplant += z.nGeplant;
}

CBelegungsBericht::CBelegungsBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift)
    : CStpListenBericht(layout, 19013, 6, seite, schrift)
{
}

bool CBelegungsBericht::MitJahr() const { return m_pLayout->GetStp().HatFlag(CStp::kJahr91); }

void CBelegungsBericht::Aufbauen()
{
    Beginn(0);
    BerichtsTageBestimmen();
    const CStp& stp = m_pLayout->GetStp();
    const bool minuten = BelegungMinutenModus();

    const int titelGruppe = Teil(1, 0xF7000004);
    SetTeilFormat(titelGruppe, 0, 1, 0xF7000003);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, 15, 8);
    SetText(titel, LinguaText(19013, 5));

    const int r1 = Teil(1, 0xF7000008);
    const int r2 = Teil(1, 0xF7000008);
    m_nRumpf = Teil(1, 0xF7000001);
    if (stp.m_nZeilenKopfStil == 2) SetTeilFormat(r2, 6, 12, 0xF7000200);
    if (stp.m_nZeilenKopfStil == 3) SetTeilFormat(r2, 0, 12, 0xF7000200);
    SetTeilFormat(m_nRumpf, 3, 0, 0xF7000030);

    // One column: its cells in both heading groups and the body; returns the body cell.
    struct Spalte {
        int r1, r2, b;
    };
    auto spalte = [&](std::uint32_t alle) {
        Spalte s{NeueZelle(r1), NeueZelle(r2), NeueZelle(m_nRumpf)};
        if (alle != 0) {
            SetZellFormat(s.r1, 0, alle);
            SetZellFormat(s.r2, 0, alle);
            SetZellFormat(s.b, 0, alle);
        }
        return s;
    };

    Spalte s = spalte(0x40000);
    SetText(s.r2, LinguaText(1001, 2));
    m_nName = s.b;
    s = spalte(0x20000);
    SetText(s.r2, LinguaText(1002, 2));
    m_nLangname = s.b;

    // A value column: its heading text in R2 and the formats of R2 and the body.
    auto wertSpalte = [&](int text, int zeile, std::uint32_t kopf, std::uint32_t rumpf) {
        Spalte w = spalte(0);
        SetText(w.r2, LinguaText(text, zeile));
        SetZellFormat(w.r2, 0, kopf);
        SetZellFormat(w.b, 0, rumpf);
        return w;
    };
    s = wertSpalte(6036, 2, 0x41000, 0x41000);
    SetText(s.r1, "   " + LinguaText(19007, 4), 0xFB000001);
    m_aPeriode[0] = s.b;
    m_aPeriode[1] = wertSpalte(16006, 2, 0x41000, 0x41000).b;
    m_aPeriode[2] = wertSpalte(16007, 2, 0x41000, 0x41000).b;
    m_aPeriode[3] = minuten ? 0 : wertSpalte(16007, 4, 0x41000, 0xC1000).b;
    s = wertSpalte(16008, 2, 0x21000, 0x21000);
    SetZellFormat(s.r1, 0, 0x20000);
    m_aPeriode[4] = s.b;

    m_aWoche = {};
    if (!MitJahr()) return;
    const CZeitbereich& bereich = m_pLayout->GetZeitraum();
    s = wertSpalte(16006, 2, 0x41000, 0x41000);
    SetText(s.r1,
            "   " + bereich.VonTextLang() + " - " + bereich.BisTextLang() + "  (" +
                std::to_string(bereich.m_nSchultage) + " " + LinguaText(6048, 5) + ")",
            0xFB000001);
    m_aWoche[0] = s.b;
    m_aWoche[1] = wertSpalte(16007, 2, 0x41000, 0x41000).b;
    m_aWoche[2] = minuten ? 0 : wertSpalte(16007, 4, 0x41000, 0xC1000).b;
    s = wertSpalte(16008, 2, 0x1000, 0x1000);
    m_aWoche[3] = s.b;
}

void CBelegungsBericht::Abschliessen()
{
    m_SummePeriode = {};
    m_SummeWoche = {};
    if (m_pLayout->GetStp().HatFlag(CStp::kSeitenbreite)) SetAufSeitenbreite(true);
    CStpEl* vorher = m_pLayout->m_pElement;
    JedesElement([this](CStpEl& element) { ElementZeile(element); });
    // The total line; the name cell is the report's own (never cell 0).
    SetText(m_nName, LinguaText(6062, 1), 0xFB000001);
    SchreibeWerte(m_SummePeriode, kPeriode);
    SchreibeWerte(m_SummeWoche, kWoche);
    NeueZeile(m_nRumpf, 0xFE000021);

    m_pLayout->m_pElement = vorher;
    SetZeitraum(m_nErsterTag, m_nLetzterTag);
}

void CBelegungsBericht::ElementZeile(CStpEl& element)
{
    SetZeitraum(m_nErsterTag, m_nLetzterTag);
    SetText(m_nName, element.m_strName);
    SetText(m_nLangname, element.m_strLangname);

    m_Periode = {};
    const std::uint8_t flags = element.m_nStpFlags;
    element.m_nStpFlags = static_cast<std::uint8_t>(flags | CStpEl::kOhnePeriodenKopien);
    ZaehleZellen(m_Periode, kPeriode);
    element.m_nStpFlags = flags;
    m_Periode.nGeplant = element.SummeWochenstunden(3);
    m_SummePeriode.Addiere(m_Periode);
    SchreibeWerte(m_Periode, kPeriode);

    m_Woche = {};
    if (MitJahr()) {
        for (int start = m_nErsterTag; start > 0 && start <= m_nLetzterTag; start += 7) {
            m_nWochenStart = start;
            SetZeitraum(start, std::min(start + 6, m_nLetzterTag));
            ZaehleZellen(m_Woche, kWoche);
        }
        SetZeitraum(m_nErsterTag, m_nLetzterTag);
    }
    m_SummeWoche.Addiere(m_Woche);
    SchreibeWerte(m_Woche, kWoche);
    NeueZeile(m_nRumpf, 0xFE000001);
}

void CBelegungsBericht::ZaehleZellen(Zaehler& zaehler, int modus)
{
    if (modus == kWoche && !MitJahr()) return;
    CStpLayout& layout = *m_pLayout;
    const CStpEl* element = layout.m_pElement;
    const bool minuten = BelegungMinutenModus();
    const CStp& stp = layout.GetStp();
    if (minuten) {
        if (modus == kPeriode) {
            for (int tag = stp.m_nErsterTag; tag <= stp.m_nLetzterTag; ++tag)
                zaehler.nVerfuegbar += BelegungTagesMinuten(layout, tag);
        } else {
            const int bis = layout.GetZeitraum().m_Bis.GetTag();
            for (int tagNr = layout.GetZeitraum().m_Von.GetTag(); tagNr > 0 && tagNr <= bis; ++tagNr) {
                const int wochentag = CDatum::FromTag(tagNr).GetWochentag();
                if (wochentag >= stp.m_nErsterTag && wochentag <= stp.m_nLetzterTag)
                    zaehler.nVerfuegbar += BelegungTagesMinuten(layout, wochentag);
            }
        }
    }
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int wochenEnde = layout.GetZeitraum().m_Bis.GetTag();
    for (int spalte = 1; spalte <= layout.m_nSpalten; ++spalte) {
        for (int zeile = 1; zeile <= layout.m_nZeilen; ++zeile) {
            CStpZelle* zelle = layout.GetCell(zeile, spalte);
            if (zelle == nullptr) continue;
            if (modus == kWoche) {
                const CZrStunde* slot = TheZeitraster().GetStunde(zelle->m_nStunde);
                const int tag = m_nWochenStart + (slot != nullptr ? slot->m_nTag : 1) - 1;
                const CSjTag* kalender = jahr.GetTagRecord(tag);
                // A day past the counted week's end (the last week is cut
                // at the report's last day) ends the column as well.
                if (kalender == nullptr || (kalender->m_nFlags & 0x07) != 0 || tag > wochenEnde) break;
            }
            layout.m_pAktZelle = zelle;
            if (minuten) {
                if (!zelle->m_apStd.empty() && zelle->m_apStd.front() != nullptr)
                    zaehler.nGanz += zelle->m_apStd.front()->m_nLaenge * 5;
                continue;
            }
            const CZrStunde* slot = TheZeitraster().GetStunde(zelle->m_nStunde);
            const int laenge = slot != nullptr ? slot->m_nMinuten : 0;
            if (!zelle->m_apUnt.empty()) {
                const bool halb = zelle->m_apStd.size() == 1 && zelle->m_apStd.front() != nullptr &&
                                  zelle->m_apStd.front()->IstHalb();
                if (halb) {
                    zaehler.nHalb += 1;
                    zaehler.nZeit += laenge;
                } else {
                    zaehler.nGanz += 1;
                    zaehler.nZeit += 2 * laenge;
                }
            }
            if (element == nullptr || !ZelleGesperrt(*zelle, *element)) zaehler.nVerfuegbar += 1;
        }
    }
}

std::string CBelegungsBericht::StundenText(Zaehler& zaehler)
{
    while (zaehler.nHalb > 1) {
        zaehler.nGanz += 1;
        zaehler.nHalb -= 2;
    }
    std::string text = std::to_string(zaehler.nGanz);
    if (zaehler.nHalb == 1) text += ".5";
    return text;
}

void CBelegungsBericht::SchreibeWerte(Zaehler& zaehler, int modus)
{
    if (modus == kWoche && !MitJahr()) return;
    const std::string stunden = StundenText(zaehler);
    const int auslastung =
        zaehler.nVerfuegbar < 1 ? 0 : (zaehler.nGanz + zaehler.nHalb) * 100 / zaehler.nVerfuegbar;
    const std::string prozent = std::to_string(auslastung) + " %";
    const bool minuten = BelegungMinutenModus();
    if (modus == kPeriode) {
        SetText(m_aPeriode[4], prozent);
        if (minuten) {
            SetText(m_aPeriode[0], MinutesToText(zaehler.nGeplant));
            SetText(m_aPeriode[1], MinutesToText(zaehler.nVerfuegbar));
            SetText(m_aPeriode[2], MinutesToText(zaehler.nGanz));
            return;
        }
        SetZeit(m_aPeriode[0], zaehler.nGeplant);
        SetZeit(m_aPeriode[1], zaehler.nVerfuegbar);
        SetText(m_aPeriode[2], stunden);
        if (m_aPeriode[3] != 0) SetZeit(m_aPeriode[3], zaehler.nZeit / 2);
        return;
    }
    SetText(m_aWoche[3], prozent);
    if (minuten) {
        const std::string leer(10, ' ');
        SetText(m_aWoche[0], leer + MinutesToText(zaehler.nVerfuegbar));
        SetText(m_aWoche[1], leer + MinutesToText(zaehler.nGanz));
        return;
    }
    SetZeit(m_aWoche[0], zaehler.nVerfuegbar);
    SetText(m_aWoche[1], stunden);
    if (m_aWoche[2] != 0) SetZeit(m_aWoche[2], zaehler.nZeit / 2);
}
