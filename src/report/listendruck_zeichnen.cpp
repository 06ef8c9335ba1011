#include "report/listendruck_zeichnen.h"

#include <algorithm>

#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"
#include "report/druckbild.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/zeichenflaeche.h"

namespace {

// The background of printed pages, filled under texts drawn over rules.
constexpr std::uint32_t kHintergrund = 0xffffff;

CListeZelle* ZelleZeichnen(const CListeGruppe& gruppe, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= gruppe.zellen.size()) return nullptr;
    return gruppe.zellen[static_cast<std::size_t>(index)].get();
}

bool Gerahmt(const CListeTeil& teil) { return (teil.nFlags & liste::kTeilGerahmt) != 0; }

}  // namespace

CSchrift ListenTextSchrift(const CListeZelle& zelle, const CListeZellText& text, const CSchrift* listenSchrift)
{
    CSchrift schrift = zelle.pSchrift ? *zelle.pSchrift : listenSchrift != nullptr ? *listenSchrift : CSchrift();
    schrift.SetFlag(CSchrift::kDurchgestrichen, (text.nFlags & liste::kTextDurchgestrichen) != 0);
    if ((text.nFlags2 & liste::kText2Farbe) != 0) {
        schrift.m_TextFarbe = text.nTextFarbe;
        schrift.m_HintergrundFarbe = text.nHinterFarbe;
        schrift.SetFlag(CSchrift::kFarbe, true);
    }
    if (!text.strFace.empty()) {
        schrift.m_sFaceName = text.strFace;
    } else if (schrift.m_sFaceName == "Symbol") {
        schrift.m_sFaceName = CZeichenMittel::Get().DefaultFace();
    }
    const bool fett = (text.nFlags & liste::kTextFett) != 0 ||
                      (zelle.nExtra & (liste::kExtraFett | liste::kExtraFettSpalte)) != 0;
    schrift.m_nGewicht = static_cast<std::int16_t>(fett ? 700 : 400);
    schrift.SetFlag(CSchrift::kKursiv, (text.nFlags & liste::kTextKursiv) != 0 ||
                                           (zelle.nStil & (liste::kStilKursiv | liste::kStilKursivSpalte)) != 0);
    schrift.SetFlag(CSchrift::kUnterstrichen,
                    (text.nFlags & liste::kTextUnterstrichen) != 0 ||
                        (zelle.nExtra & (liste::kExtraUnterstrichen | liste::kExtraUnterstrichenSpalte)) != 0);
    if ((text.nFlags & liste::kTextZentriert) != 0 ||
        (zelle.nStil & liste::kStilZentriertSpalte) != 0 || (zelle.nRegel & liste::kRegelZentriert) != 0) {
        schrift.m_nAusrichtung = CSchrift::kZentriert;
    } else if ((text.nFlags & liste::kTextRechts) != 0 || (zelle.nStil & liste::kStilRechtsSpalte) != 0 ||
               (zelle.nRegel & liste::kRegelRechtsbuendig) != 0) {
        schrift.m_nAusrichtung = CSchrift::kRechts;
    } else {
        schrift.m_nAusrichtung = CSchrift::kLinks;
    }
    return schrift;
}

CListenZeichnen::CListenZeichnen(CListe& liste, CZeichenflaeche& flaeche)
    : m_Liste(liste), m_Flaeche(flaeche), m_Druck(liste, flaeche), m_nStift(std::max(CZeichenMittel::Get().W1(), 1))
{
}

bool CListenZeichnen::AufSeitenbreite() const { return m_Liste.m_nAufSeitenbreite != 0; }

void CListenZeichnen::BreitenZuruecksetzen(CListeGruppe& gruppe) const
{
    // Only a list fitted to the page width measures its cells again.
    if (AufSeitenbreite()) CListenDruck::BreitenZuruecksetzen(gruppe);
}

bool CListenZeichnen::ZelleAufSeite(int index, int hSeite) const
{
    if (m_Liste.m_masse.nHSeiten <= 1 || index < m_Liste.m_nFixSpalten) return true;
    return hSeite < 0 || hSeite == m_Liste.m_masse.nHSeite;
}

void CListenZeichnen::DrawPage(int seite, int optionen)
{
    CListenMasse& m = m_Liste.m_masse;
    if (m_Liste.m_pLayout != nullptr) {
        if (m.nSeitenBreite == 0) m.nSeitenBreite = m_Liste.m_pLayout->GetSeitenBreite();
        if (m.nSeitenHoehe == 0) m.nSeitenHoehe = m_Liste.m_pLayout->GetSeitenHoehe();
    }
    const auto [vertikal, horizontal] = CListenDruck::SeiteAufteilen(seite, m.nSeiten);
    m.nHSeite = horizontal - 1;
    m.nY = 0;
    if (m_Liste.m_pBild != nullptr && (optionen & kOhneBild) == 0) m_Liste.m_pBild->Zeichnen(m_Flaeche);

    int blockStart = -1;
    int letzte = -1;
    const int anzahl = static_cast<int>(m_Liste.m_zeilen.size());
    for (int i = 0; i < anzahl; ++i) {
        CListeZeile& z = *m_Liste.m_zeilen[static_cast<std::size_t>(i)];
        // A heading change of the next page's first line is not this page's.
        if (z.nSeite > vertikal) break;
        m_Liste.m_nZeilenZaehler = static_cast<std::uint16_t>(z.nNummer);
        if ((z.nFlags & liste::kZeileKopfWechsel) != 0) CListenDruck::KopfZeilenWaehlen(m_Liste, z.nNummer);
        if (z.nSeite < vertikal) continue;
        const bool seitenAnfang = (z.nFlags & liste::kZeileSeitenAnfang) != 0;
        if (seitenAnfang || (z.nFlags & liste::kZeileTeilKopfVor) != 0) {
            if (blockStart >= 0) BlockZeichnen(blockStart, letzte);
            CListeTeil& teil = m_Liste.TeilAt(z.nTeil);
            if (seitenAnfang) SeiteBeginnen(teil, optionen);
            else TeilKoepfe(teil);
            blockStart = i;
        } else if (blockStart < 0) {
            blockStart = i;
        }
        letzte = i;
    }
    if (blockStart >= 0) BlockZeichnen(blockStart, letzte);

    if (m_Liste.m_nHtmlModus == 0 && (optionen & kOhneFuss) == 0) {
        m.nY -= m.nZeilenHoehe / 2;
        TheDruckKopfFussDruck().DrawFooter(m_Flaeche, m.nY, m.nSeitenBreite);
    }
}

void CListenZeichnen::UrsprungSetzen()
{
    // The top left corner of the printable rectangle: the margins' offsets
    // within the device's printable area.
    CPoint ursprung{0, 0};
    if (m_Liste.m_pLayout != nullptr) {
        m_Liste.m_pLayout->SetOrigin(0, 0);
        ursprung = m_Liste.m_pLayout->GetUrsprung();
    }
    m_Flaeche.SetUrsprung(ursprung);
}

void CListenZeichnen::SeiteBeginnen(CListeTeil& teil, int optionen)
{
    CListenMasse& m = m_Liste.m_masse;
    if ((optionen & kUrsprungBehalten) == 0) UrsprungSetzen();
    m.nY = 0;
    if (m_Liste.m_nHtmlModus == 0 && (optionen & kOhneKopf) == 0) {
        TheDruckKopfFussDruck().DrawHeader(m_Flaeche, m.nSeitenBreite, 0);
        m.nY = -(7 * m.nZeilenHoehe / 3);
    }
    CListeTeil& teil0 = m_Liste.TeilAt(0);
    TeilKoepfe(teil0);
    if (&teil != &teil0) TeilKoepfe(teil);
}

void CListenZeichnen::TeilKoepfe(CListeTeil& teil)
{
    const auto kopf = [this](CListeGruppe& gruppe) {
        BreitenZuruecksetzen(gruppe);
        if (gruppe.pZeile == nullptr) return;
        m_Druck.ZeileMessen(*gruppe.pZeile, gruppe);
        ZeileZeichnen(*gruppe.pZeile, 0, gruppe);
    };
    for (auto& gruppe : teil.spaltenGruppen) kopf(*gruppe);
    if (teil.pTitel) kopf(*teil.pTitel);
    if (!teil.pRumpf) return;
    BreitenZuruecksetzen(*teil.pRumpf);
    for (auto& gruppe : teil.zeilenGruppen) {
        if (gruppe->pZeile != nullptr) m_Druck.ZeileMessen(*gruppe->pZeile, *teil.pRumpf);
    }
}

void CListenZeichnen::BlockZeichnen(int a, int b)
{
    CListenMasse& m = m_Liste.m_masse;
    const CListeTeil& teil = m_Liste.TeilAt(m_Liste.m_zeilen[static_cast<std::size_t>(a)]->nTeil);
    const int seitenBreite = m.nSeitenBreite;
    const int rand = 3 * m.nGrossAbstand;
    if (teil.nSpalten <= 1) {
        m.nRechteGrenze = seitenBreite;
        m.nClipGrenze = seitenBreite - rand;
        SpalteZeichnen(a, b, 0);
    } else {
        const int breite = (seitenBreite + rand) / teil.nSpalten;
        const int oben = m.nY;
        int unten = m.nY;
        for (int k = 0; k < teil.nSpalten; ++k) {
            m.nXOffset = k * breite;
            m.nRechteGrenze = (k + 1) * breite - rand;
            m.nClipGrenze = m.nRechteGrenze - rand;
            m.nY = oben;
            SpalteZeichnen(a, b, k);
            unten = std::min(unten, m.nY);
        }
        m.nY = unten;
    }
    m.nSeitenBreite = seitenBreite;
    m.nRechteGrenze = seitenBreite;
    m.nXOffset = 0;
}

void CListenZeichnen::SpalteZeichnen(int a, int b, int spalte)
{
    CListenMasse& m = m_Liste.m_masse;
    auto& zeilen = m_Liste.m_zeilen;
    CListeTeil& teil = m_Liste.TeilAt(zeilen[static_cast<std::size_t>(a)]->nTeil);
    if (!teil.pRumpf) return;
    CListeGruppe& rumpf = *teil.pRumpf;
    const bool gerahmt = Gerahmt(teil);

    m_Ueberlauf.clear();
    if (gerahmt) m.nY += m_nStift - m.nGrossAbstand;
    const int oben = m.nY;
    BreitenZuruecksetzen(rumpf);
    teil.nSichtbar = zeilen[static_cast<std::size_t>(a)]->nSichtbar;
    for (auto& gruppe : teil.zeilenGruppen) {
        if (gruppe->pZeile == nullptr) continue;
        gruppe->pZeile->nSichtbar = teil.nSichtbar;
        m_Druck.ZeileMessen(*gruppe->pZeile, rumpf);
    }

    // The lines of this column; each is measured against its own band.
    std::vector<CListeZeile*> spalteZeilen;
    for (int i = a; i <= b; ++i) {
        CListeZeile& z = *zeilen[static_cast<std::size_t>(i)];
        if (z.nSpalte != spalte || z.pGruppe == nullptr) continue;
        m_Druck.ZeileMessen(z, *z.pGruppe);
        spalteZeilen.push_back(&z);
    }

    // The row groups' lines in the body band's columns.
    for (std::size_t g = 0; g < teil.zeilenGruppen.size(); ++g) {
        CListeZeile* zeile = teil.zeilenGruppen[g]->pZeile;
        if (zeile == nullptr) {
            m.nY -= m.nZeilenHoehe;
            continue;
        }
        const std::uint8_t flags = zeile->nFlags;
        if (!gerahmt && g + 1 == teil.zeilenGruppen.size()) zeile->nFlags |= liste::kZeileEinfachUnten;
        ZeileZeichnen(*zeile, kImBlock, rumpf);
        zeile->nFlags = flags;
    }
    if (gerahmt && !teil.zeilenGruppen.empty()) RegelQuer(teil, true);

    int zaehler = 0;
    for (std::size_t n = 0; n < spalteZeilen.size(); ++n) {
        CListeZeile& z = *spalteZeilen[n];
        ZeileZeichnen(z, kImBlock | (n == 0 ? kErsteZeile : 0), *z.pGruppe);
        if (n + 1 == spalteZeilen.size()) break;
        if ((z.nFlags & liste::kZeileDoppelUnten) != 0) {
            if (gerahmt) RegelQuer(teil, true);
            zaehler = 0;
            continue;
        }
        const bool einfach = (z.nFlags & liste::kZeileEinfachUnten) != 0;
        if (!einfach) ++zaehler;
        const bool intervall = rumpf.nTrennIntervall > 0 && zaehler >= rumpf.nTrennIntervall &&
                               (z.nFlags2 & liste::kZeileWeiter) == 0;
        // An unframed part drew the line's own rule below with the line: a
        // second rule across would double it and take room the pagination
        // did not leave.
        if (einfach && !gerahmt) {
            zaehler = 0;
        } else if (intervall || einfach) {
            RegelQuer(teil, false);
            zaehler = 0;
        }
    }

    if (gerahmt && m_Liste.m_nHtmlModus == 0) {
        m.nY -= m.nGrossAbstand + m.nKleinAbstand;
        const CStift& stift = CZeichenMittel::Get().Stift1();
        const CRect aussen{m.nXOffset, oben, m.nGrossAbstand + rumpf.nRechts, m.nY};
        const int k = m.nKleinAbstand;
        m_Flaeche.Rechteck(aussen, stift);
        m_Flaeche.Rechteck({aussen.left + k, aussen.top - k, aussen.right - k, aussen.bottom + k}, stift);
        SenkrechteRegeln(teil, oben);
        for (CUeberlaufText& u : m_Ueberlauf) {
            m_Flaeche.Fuellen(u.rechteck, kHintergrund);
            u.schrift.DrawText(m_Flaeche, u.rechteck, u.text, u.optionen);
        }
        m_Ueberlauf.clear();
    }
    BreitenZuruecksetzen(rumpf);
}

void CListenZeichnen::RegelQuer(const CListeTeil& teil, bool doppelt)
{
    CListenMasse& m = m_Liste.m_masse;
    if (!teil.pRumpf) return;
    const CStift& stift = CZeichenMittel::Get().Stift1();
    const int von = m.nKleinAbstand + m.nXOffset;
    const int bis = teil.pRumpf->nRechts + m.nGrossAbstand - m.nKleinAbstand;
    const int y = m.nY - 4 * m_nStift;
    m_Flaeche.Linie({von, y}, {bis, y}, stift);
    if (doppelt) {
        m_Flaeche.Linie({von, y - 2 * m_nStift}, {bis, y - 2 * m_nStift}, stift);
        m.nY -= m.nGrossAbstand;
    } else {
        m.nY -= m.nKleinAbstand;
    }
}

void CListenZeichnen::SenkrechteRegeln(CListeTeil& teil, int oben)
{
    const CListenMasse& m = m_Liste.m_masse;
    std::vector<bool> gezogen(400, false);
    int y = oben;
    for (std::size_t g = 0; g < teil.zeilenGruppen.size(); ++g) {
        const CListeGruppe& gruppe = *teil.zeilenGruppen[g];
        BandRegeln(teil, gruppe, y, g == 0, gezogen);
        if (gruppe.pZeile != nullptr) y -= m_Druck.ZeilenHoehe(*gruppe.pZeile);
        else y -= teil.nSchraegHoehe;
        if (g == 0) y -= m.nGrossAbstand;
    }
    if (!teil.zeilenGruppen.empty()) y -= m.nGrossAbstand;
    BandRegeln(teil, *teil.pRumpf, teil.zeilenGruppen.empty() ? oben : y, false, gezogen);
}

void CListenZeichnen::BandRegeln(const CListeTeil& teil, const CListeGruppe& band, int oben, bool ersteGruppe,
                                 std::vector<bool>& gezogen)
{
    const CListenMasse& m = m_Liste.m_masse;
    const CListeGruppe& rumpf = *teil.pRumpf;
    const CStift& stift = CZeichenMittel::Get().Stift1();
    const bool schraeg = (teil.nFlags & liste::kTeilSchraeg) != 0 && band.nArt == 8;
    const int unten = m.nY;
    const int anzahl = std::min<int>(static_cast<int>(band.zellen.size()) - 1, 399);
    for (int i = 0; i < anzahl; ++i) {
        if (gezogen[static_cast<std::size_t>(i)]) continue;
        const CListeZelle& zelle = *band.zellen[static_cast<std::size_t>(i)];
        const CListeZelle* spalte = ZelleZeichnen(rumpf, i);
        if (spalte == nullptr || spalte->nBreite == 0 || !ZelleAufSeite(i, spalte->nHSeite)) continue;
        const bool doppelt = (zelle.nRegel & liste::kRegelSenkrechtDoppelt) != 0;
        if (!doppelt && (zelle.nRegel & liste::kRegelSenkrecht) == 0) continue;
        const int x = spalte->nX + spalte->nTextBreite + m_nStift + spalte->nAbstand * m.nZeichenBreite / 2;
        if ((m.nClipGrenze != 0 && x >= m.nClipGrenze) || x >= rumpf.nRechts) continue;
        const auto ziehen = [&](int dx) {
            if (schraeg) {
                // Slanted rules run along the slanted texts of the band.
                const int bandUnten = oben - band.nHoehe - (ersteGruppe ? 4 * m_nStift : 0);
                const bool schraegBand = (band.nFlags & liste::kGruppeSchraeg) != 0;
                m_Flaeche.Linie({x + dx + teil.nSchraegBreite, oben},
                                {x + dx + (schraegBand ? 0 : teil.nSchraegBreite), bandUnten}, stift);
            } else {
                m_Flaeche.Linie({x + dx, oben}, {x + dx, unten}, stift);
            }
        };
        ziehen(0);
        if (doppelt) ziehen(2 * m_nStift);
        if (!schraeg) gezogen[static_cast<std::size_t>(i)] = true;
    }
}

void CListenZeichnen::ZeileZeichnen(CListeZeile& zeile, int flags, CListeGruppe& zeichenBand)
{
    CListenMasse& m = m_Liste.m_masse;
    const CListeGruppe& band = zeile.pGruppe != nullptr ? *zeile.pGruppe : zeichenBand;
    m_Druck.BandAnordnen(zeichenBand, false);
    m.nY -= band.nLeerVor * m.nZeilenHoehe;
    for (const CListeZellText& text : zeile.texte) ZellTextZeichnen(zeile, text, flags, zeichenBand);
    m.nY -= std::max(band.nHoehe, zeichenBand.nHoehe);

    const bool gerahmt = zeichenBand.pTeil != nullptr && Gerahmt(*zeichenBand.pTeil);
    if (!gerahmt) {
        const CStift& stift = CZeichenMittel::Get().Stift1();
        const int von = zeichenBand.nUnterStart;
        const int bis = zeichenBand.nUnterEnde;
        if ((zeile.nFlags & liste::kZeileDoppelUnten) != 0) {
            m_Flaeche.Linie({von, m.nY - 3 * m_nStift}, {bis, m.nY - 3 * m_nStift}, stift);
            m_Flaeche.Linie({von, m.nY - 5 * m_nStift}, {bis, m.nY - 5 * m_nStift}, stift);
            m.nY -= 2 * m_nStift + m.nGrossAbstand;
        } else if ((zeile.nFlags & liste::kZeileEinfachUnten) != 0) {
            m_Flaeche.Linie({von, m.nY - 3 * m_nStift}, {bis, m.nY - 3 * m_nStift}, stift);
            m.nY -= m.nKleinAbstand;
        }
    }
    m.nY -= band.nLeerNach * m.nZeilenHoehe;
}

void CListenZeichnen::ZellTextZeichnen(const CListeZeile& zeile, const CListeZellText& text, int flags,
                                       CListeGruppe& band)
{
    CListenMasse& m = m_Liste.m_masse;
    CListeZelle* zelle = ZelleZeichnen(band, text.nZelle);
    if (zelle == nullptr) return;
    if (zelle->nBreite == 0 && m_Liste.m_nHtmlModus == 0) return;
    if (!ZelleAufSeite(text.nZelle, zelle->nHSeite)) return;
    const CListeTeil* teil = band.pTeil;
    const CListeGruppe* eigenes = zeile.pGruppe;
    int x = zelle->nX;
    if (teil != nullptr && (teil->nFlags & liste::kTeilSchraeg) != 0 && eigenes != nullptr && eigenes->nArt == 8 &&
        eigenes->nIndex < teil->nSchraegIndex) {
        x += teil->nSchraegBreite;
    }

    std::string inhalt = text.strText;
    if ((flags & kErsteZeile) != 0 && inhalt.empty() && (zelle->nFormat & liste::kFormatUebertrag) != 0) {
        inhalt = text.strUebertrag;
    }

    CSchrift schrift = ListenTextSchrift(*zelle, text, m_Liste.m_pSchrift);
    schrift.Select(m_Flaeche, 0);
    const int zeilenHoehe = schrift.m_nZeilenHoehe > 0 ? schrift.m_nZeilenHoehe : m.nZeilenHoehe;
    int y = m.nY;
    if (zelle->nY1 == 0) y += zeilenHoehe - band.nHoehe;
    if (zelle->nFixPos != 0) {
        if ((zelle->nExtra & liste::kExtraFixPosEinheit) != 0) x = zelle->nFixPos * 4;
        else if (zelle->nFixPos > 0) x = zelle->nFixPos * m.nZeichenBreite;
        else x = m.nSeitenBreite + zelle->nFixPos * m.nZeichenBreite;
    }
    if (zelle->nY1 > 0) {
        y -= (zelle->nY1 - 1) * m.nZeilenHoehe;
        x = zelle->nX1 * m.nZeichenBreite;
        band.nHoehe = static_cast<std::uint16_t>(std::max<int>(band.nHoehe, zelle->nY1 * m.nZeilenHoehe));
    }
    if ((text.nFlags & liste::kTextHoch) != 0) y += m.nZeilenHoehe / 2;

    // A box or a line instead of the text.
    const bool kasten = (zelle->nFormat & liste::kFormatRahmen) != 0;
    const bool waagrecht = (zelle->nRegel & liste::kRegelWaagrechteLinie) != 0;
    const bool senkrecht = (zelle->nRegel & liste::kRegelSenkrechteLinie) != 0;
    if (kasten || waagrecht || senkrecht) {
        const CPoint von{x + m.nZeichenBreite / 2, y - m.nZeilenHoehe / 2};
        const CPoint bis{von.x + (zelle->nX2 - zelle->nX1) * m.nZeichenBreite,
                         von.y - (zelle->nY2 - zelle->nY1) * m.nZeilenHoehe};
        const CStift& stift = CZeichenMittel::Get().Stift1();
        if (kasten) m_Flaeche.Rechteck({von.x, von.y, bis.x, bis.y}, stift);
        else if (waagrecht) m_Flaeche.Linie(von, {bis.x, von.y}, stift);
        else m_Flaeche.Linie(von, {von.x, bis.y}, stift);
        band.nHoehe = static_cast<std::uint16_t>(std::max<int>(band.nHoehe, zelle->nY2 * m.nZeilenHoehe));
        return;
    }
    if (inhalt == "~") inhalt = " ";

    const bool ueberlauf = (text.nFlags & liste::kTextUeberlauf) != 0;
    CRect rechteck{x, y, x + zelle->nTextBreite, y - zeilenHoehe};
    if (ueberlauf) {
        // A row-group text spans the body columns the preparation gave its cell.
        const CListeZelle* eigeneZelle = eigenes != nullptr && eigenes != &band ? ZelleZeichnen(*eigenes, text.nZelle) : nullptr;
        rechteck.right = x + (eigeneZelle != nullptr ? eigeneZelle->nUeberBreite : zelle->nUeberBreite);
        if (m.nRechteGrenze != 0) rechteck.right = std::min(rechteck.right, m.nRechteGrenze);
        rechteck.right = std::min<int>(rechteck.right, band.nRechts);
        schrift.m_nAusrichtung = CSchrift::kLinks;
    }
    int optionen = CSchrift::kDtGrundlinie;
    if ((zelle->nRegel & liste::kRegelRechtsbuendig) != 0 && !ueberlauf) optionen |= CSchrift::kDtRechts;
    if ((zelle->nStil & liste::kStilKuerzenOhnePunkte) == 0) optionen |= CSchrift::kDtKuerzenPunkte;
    if (schrift.HasFlag(CSchrift::kFarbe)) optionen |= CSchrift::kDtFuellungTiefer;

    if ((band.nFlags & liste::kGruppeSchraeg) != 0 && teil != nullptr) {
        // The slanted row group: rotated or vertical texts.
        optionen &= ~(CSchrift::kDtGrundlinie | CSchrift::kDtRechts);
        schrift.m_nAusrichtung = CSchrift::kLinks;
        if (teil->nSchraegBreite != 0) {
            schrift.m_nDrehung = teil->nSchraegWinkel;
            rechteck = {x + teil->nSchraegOffset, y, x + 2 * teil->nSchraegOffset + teil->nSchraegBreite,
                        y - teil->nSchraegHoehe};
        } else {
            schrift.SetFlag(CSchrift::kVertikal, true);
            rechteck.bottom = y - teil->nSchraegHoehe;
            if (rechteck.right - rechteck.left > 2 * m.nZeilenHoehe) {
                const int mitte = (rechteck.left + rechteck.right) / 2;
                rechteck.left = mitte - m.nZeilenHoehe;
                rechteck.right = mitte + m.nZeilenHoehe;
            }
        }
    }
    schrift.DrawText(m_Flaeche, rechteck, inhalt, optionen);
    if (ueberlauf) m_Ueberlauf.push_back({schrift, rechteck, inhalt, optionen});
}
