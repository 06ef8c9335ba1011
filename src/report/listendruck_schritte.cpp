#include "report/listendruck_schritte.h"

#include <cmath>
#include <numbers>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/listendruck.h"
#include "report/listendruck_zeichnen.h"
#include "report/zeichenflaeche.h"

namespace {

// Selects the font on the context and takes its character width and line
// height as the list's metrics.
void MetrikNehmen(CListe& liste, const CSchrift* schrift, CSchriftKontext& kontext)
{
    if (schrift == nullptr) return;
    CSchrift auswahl = *schrift;
    auswahl.Select(kontext, 0);
    liste.m_masse.nZeichenBreite = static_cast<std::uint16_t>(auswahl.m_nZeichenBreite);
    liste.m_masse.nZeilenHoehe = static_cast<std::uint16_t>(auswahl.m_nZeilenHoehe);
}

bool KeinDruck(const CListe& liste) { return liste.m_nHtmlModus != 0 || liste.m_bKeinDruck; }

}  // namespace

void SchraegGeometrie(CListeTeil& teil, int zeichenBreite, int zeilenHoehe)
{
    if ((teil.nFlags & liste::kTeilSchraeg) == 0) return;
    const int breite = teil.nSchraegBreiteZeichen;
    const int hoehe = teil.nSchraegHoeheZeichen;
    teil.nSchraegBreite = breite * zeichenBreite;
    teil.nSchraegHoehe = hoehe * zeichenBreite;
    if (breite == 0) {
        teil.nSchraegWinkel = 900;
        teil.nSchraegOffset = 0;
        teil.nSchraegZellHoehe = zeilenHoehe + zeichenBreite;
        return;
    }
    const double verhaeltnis = static_cast<double>(hoehe) / breite;
    const double winkel = std::atan(verhaeltnis);
    teil.nSchraegWinkel = static_cast<int>(winkel * 3600 / (2 * std::numbers::pi));
    teil.nSchraegZellHoehe = static_cast<int>((zeilenHoehe + zeichenBreite) / std::sin(winkel)) + 1;
    teil.nSchraegOffset =
        static_cast<int>(std::cos(winkel) * (zeichenBreite / 2 + zeilenHoehe) / verhaeltnis) + 1;
}

int PreparePrinting(CListe& liste, CSchriftKontext& kontext, const CGeraetMasse& geraet,
                    IDruckFortschritt* fortschritt)
{
    liste.m_nStatus = static_cast<std::uint8_t>(liste.m_nStatus & ~liste::kListeDruckLaeuft);
    MetrikNehmen(liste, liste.m_pSchrift, kontext);
    if (KeinDruck(liste)) return 0;

    TheDruckKopfFussDruck().m_bDruckAktiv = 1;
    CListenMasse& m = liste.m_masse;
    if (liste.m_pLayout != nullptr) {
        // A page size an earlier preparation stored is the printable
        // rectangle, not a region of the caller's: it must not replace the
        // lower limit that leaves room for the footer, and it is taken
        // afresh from the device of this print.
        const CSeitenLayout& alt = *liste.m_pLayout;
        if (m.nSeitenBreite == alt.GetSeitenBreite() && m.nSeitenHoehe == alt.GetSeitenHoehe()) {
            m.nSeitenBreite = 0;
            m.nSeitenHoehe = 0;
        }
        liste.m_pLayout->CalcPage(geraet);
    }
    CListenDruck druck(liste, kontext);
    {
        // The slanted row groups measure in the heading font, as pagination does.
        const CSchrift* kopf = liste.m_pKopfSchrift != nullptr ? liste.m_pKopfSchrift : liste.m_pSchrift;
        CSchrift auswahl = kopf != nullptr ? *kopf : CSchrift();
        auswahl.Select(kontext, 0);
        for (auto& teil : liste.m_teile) SchraegGeometrie(*teil, auswahl.m_nZeichenBreite, auswahl.m_nZeilenHoehe);
    }
    if (!liste.m_zeilen.empty()) {
        const int zeilen = static_cast<int>(liste.m_zeilen.size());
        if (fortschritt != nullptr) fortschritt->Oeffnen(zeilen, LinguaText(6063, 1));
        druck.Seitenumbruch();
        if (fortschritt != nullptr) {
            fortschritt->Setzen(zeilen);
            fortschritt->Schliessen();
        }
    }
    if (liste.m_pLayout != nullptr) {
        if (m.nSeitenBreite == 0) m.nSeitenBreite = liste.m_pLayout->GetSeitenBreite();
        if (m.nSeitenHoehe == 0) m.nSeitenHoehe = liste.m_pLayout->GetSeitenHoehe();
    }
    m.nRechteGrenze = 0;
    m.nClipGrenze = 0;
    const int horizontal = druck.HorizontaleSeiten();
    return horizontal * m.nSeiten;
}

void BeginPrinting(CListe& liste, CSchriftKontext& kontext)
{
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    kopfFuss.m_bDruckAktiv = 1;
    const CSchrift listenSchrift = liste.m_pSchrift != nullptr ? *liste.m_pSchrift : CSchrift();
    kopfFuss.Begin(listenSchrift, static_cast<int>(liste.m_nFlags & (liste::kSeitenNrUntenRechts |
                                                                      liste::kOhneFusszeile)));
    if (liste.m_pKopfSchrift == nullptr) liste.m_pKopfSchrift = liste.m_pSchrift;
    CSchrift kopf = liste.m_pKopfSchrift != nullptr ? *liste.m_pKopfSchrift : listenSchrift;
    kopf.Select(kontext, CSchrift::kSelectAnmelden);
    kopfFuss.SetUeberschriftSchrift(kopf);
    kopfFuss.m_strTitel = liste.m_strTitel;
    MetrikNehmen(liste, liste.m_pSchrift, kontext);
    liste.m_nStatus |= liste::kListeDruckLaeuft;
}

void PrintPage(CListe& liste, CZeichenflaeche& flaeche, int seite)
{
    MetrikNehmen(liste, liste.m_pSchrift, flaeche);
    MetrikNehmen(liste, liste.m_pKopfSchrift, flaeche);
    if (!liste.m_teile.empty()) CListenZeichnen(liste, flaeche).DrawPage(seite);
    if ((liste.m_nFlags & liste::kSeitenNrUntenRechts) != 0) {
        TheDruckKopfFussDruck().DrawPageNumber(seite, liste.m_masse.nSeitenBreite, liste.m_masse.nSeitenHoehe,
                                               flaeche);
    }
}

void EndPrinting(CListe& liste, CSchriftKontext* kontext)
{
    const bool druckLief = (liste.m_nStatus & liste::kListeDruckLaeuft) != 0;
    liste.Reset();
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    if (KeinDruck(liste)) {
        if (liste.m_pHtml) EndListeHtml(liste);
    } else if (druckLief && kopfFuss.m_bDruckAktiv != 0 && kontext != nullptr && liste.m_pSchrift != nullptr) {
        CSchrift schrift = *liste.m_pSchrift;
        schrift.Select(*kontext, CSchrift::kSelectAbmelden);
    }
    liste.m_bKeinDruck = false;
    liste.m_nStatus = static_cast<std::uint8_t>(liste.m_nStatus & ~liste::kListeDruckLaeuft);
    kopfFuss.EndeDruck();
}

std::optional<int> SetOrientation(const CSeitenLayout& layout, int geraetOrientierung)
{
    constexpr int kHoch = 1;
    constexpr int kQuer = 2;
    const int gewuenscht = layout.IsQuerformat() ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat;
    if (gewuenscht == geraetOrientierung) return std::nullopt;
    return layout.IsQuerformat() ? kQuer : kHoch;
}
