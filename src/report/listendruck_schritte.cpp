#include "report/listendruck_schritte.h"

#include <memory>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/seitenlayout.h"
#include "report/druckbild.h"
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
        // rectangle of that device: it is taken afresh from this one.
        if (m.bSeiteVonVorbereitung) {
            m.nSeitenBreite = 0;
            m.nSeitenHoehe = 0;
            m.bSeiteVonVorbereitung = false;
        }
        liste.m_pLayout->CalcPage(geraet);
    }
    CListenDruck druck(liste, kontext);
    if (!liste.m_zeilen.empty()) druck.Seitenumbruch(0, fortschritt);
    if (liste.m_pLayout != nullptr && m.nSeitenBreite == 0 && m.nSeitenHoehe == 0) {
        m.nSeitenBreite = liste.m_pLayout->GetSeitenBreite();
        m.nSeitenHoehe = liste.m_pLayout->GetSeitenHoehe();
        m.bSeiteVonVorbereitung = true;
    }
    m.nRechteGrenze = 0;
    m.nClipGrenze = 0;
    const int horizontal = druck.HorizontaleSeiten();
    return horizontal * m.nSeiten;
}

int PreparePrinting(CListe& liste, const CGeraetMasse& geraet, IDruckFortschritt* fortschritt)
{
    CSchrift schrift = liste.m_pSchrift != nullptr ? *liste.m_pSchrift : CSchrift();
    const std::unique_ptr<CSchriftKontext> kontext = schrift.CreateInfoDC();
    return PreparePrinting(liste, *kontext, geraet, fortschritt);
}

void BeginPrinting(CListe& liste, CSchriftKontext& kontext, IDruckBild* bild)
{
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    kopfFuss.m_bDruckAktiv = 1;
    liste.m_pBild = bild;
    if (bild != nullptr) bild->Vorbereiten();
    const CSchrift listenSchrift = liste.m_pSchrift != nullptr ? *liste.m_pSchrift : CSchrift();
    // The header of a list never carries the page number: the pages pass
    // page number 0 to it, so a list's number goes to the corner (list
    // flag 1) or nowhere.
    const int modus = static_cast<int>(liste.m_nFlags & liste::kOhneFusszeile) |
                      CDruckKopfFussDruck::kSeitenNummerInEcke;
    kopfFuss.Begin(listenSchrift, modus);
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
    CListenZeichnen zeichnen(liste, flaeche);
    if (!liste.m_teile.empty()) zeichnen.DrawPage(seite);
    if ((liste.m_nFlags & liste::kSeitenNrUntenRechts) != 0) {
        // At the corner of the printable rectangle, whatever the page moved.
        zeichnen.UrsprungSetzen();
        int breite = liste.m_masse.nSeitenBreite;
        int hoehe = liste.m_masse.nSeitenHoehe;
        if (liste.m_pLayout != nullptr) {
            breite = liste.m_pLayout->GetSeitenBreite();
            hoehe = liste.m_pLayout->GetSeitenHoehe();
        }
        TheDruckKopfFussDruck().DrawPageNumber(seite, breite, hoehe, flaeche);
    }
}

bool EndPrinting(CListe& liste, CSchriftKontext* kontext)
{
    const bool druckLief = (liste.m_nStatus & liste::kListeDruckLaeuft) != 0;
    liste.Reset();
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    bool gespeichert = true;
    if (KeinDruck(liste)) {
        if (liste.m_pHtml) gespeichert = EndListeHtml(liste);
    } else if (druckLief && kopfFuss.m_bDruckAktiv != 0 && kontext != nullptr && liste.m_pSchrift != nullptr) {
        CSchrift schrift = *liste.m_pSchrift;
        schrift.Select(*kontext, CSchrift::kSelectAbmelden);
    }
    liste.m_bKeinDruck = false;
    liste.m_nStatus = static_cast<std::uint8_t>(liste.m_nStatus & ~liste::kListeDruckLaeuft);
    kopfFuss.EndeDruck();
    return gespeichert;
}

std::optional<int> SetOrientation(const CSeitenLayout& layout, int geraetOrientierung)
{
    constexpr int kHoch = 1;
    constexpr int kQuer = 2;
    const int gewuenscht = layout.IsQuerformat() ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat;
    if (gewuenscht == geraetOrientierung) return std::nullopt;
    return layout.IsQuerformat() ? kQuer : kHoch;
}
