#include "report/listendruck.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "base/zeichenmittel.h"
#include "report/druckfortschritt.h"
#include "report/liste.h"

namespace {

CListeZelle* Zelle(const CListeGruppe& gruppe, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= gruppe.zellen.size()) return nullptr;
    return gruppe.zellen[static_cast<std::size_t>(index)].get();
}

bool IstTrenner(std::string_view zeichen) { return zeichen == " " || zeichen == "," || zeichen == "."; }

// Every band of the part: column groups, title, body, row groups.
template <typename F>
void FuerJedesBand(CListeTeil& teil, F&& f)
{
    for (auto& g : teil.spaltenGruppen) f(*g);
    if (teil.pTitel) f(*teil.pTitel);
    if (teil.pRumpf) f(*teil.pRumpf);
    for (auto& g : teil.zeilenGruppen) f(*g);
}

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

std::pair<int, int> CListenDruck::SeiteAufteilen(int seite, int vertikaleSeiten)
{
    if (vertikaleSeiten <= 0) return {seite, 1};
    return {(seite - 1) % vertikaleSeiten + 1, (seite - 1) / vertikaleSeiten + 1};
}

void CListenDruck::BreitenZuruecksetzen(CListeGruppe& gruppe)
{
    for (auto& zelle : gruppe.zellen) {
        zelle->nBreite = 0;
        zelle->nTextBreite = 0;
        zelle->nUeberBreite = 0;
    }
}

void CListenDruck::KopfZeilenWaehlen(CListe& liste, int nummer)
{
    for (auto& teil : liste.m_teile) {
        for (auto& kopf : teil->kopfZeilen) {
            if (kopf->nNummer == nummer && kopf->pGruppe != nullptr) kopf->pGruppe->pZeile = kopf.get();
        }
    }
}

void CListenDruck::KopfHoeheBerechnen(CListeTeil& teil)
{
    const CListenMasse& m = m_Liste.m_masse;
    int hoehe = 0;
    for (auto& gruppe : teil.spaltenGruppen) {
        if (gruppe->pZeile != nullptr) hoehe += ZeilenHoehe(*gruppe->pZeile);
    }
    for (auto& gruppe : teil.zeilenGruppen) {
        int h = m.nZeilenHoehe;
        if ((gruppe->nFlags & liste::kGruppeSchraeg) != 0) h = teil.nSchraegHoehe;
        else if (gruppe->pZeile != nullptr) h = ZeilenHoehe(*gruppe->pZeile);
        gruppe->nHoehe = static_cast<std::uint16_t>(h);
        hoehe += h;
    }
    const bool gerahmt = (teil.nFlags & liste::kTeilGerahmt) != 0;
    // An unframed part draws its last row group's line with a single rule below.
    if (!gerahmt && !teil.zeilenGruppen.empty() && teil.zeilenGruppen.back()->pZeile != nullptr) {
        hoehe += m.nKleinAbstand;
    }
    if (teil.pTitel && teil.pTitel->pZeile != nullptr) hoehe += ZeilenHoehe(*teil.pTitel->pZeile);
    if (gerahmt) hoehe += m.nKleinAbstand + 3 * m.nGrossAbstand - m_nStift;
    if (teil.pTitel) BreitenZuruecksetzen(*teil.pTitel);
    teil.nKopfHoehe = static_cast<std::uint16_t>(std::max(hoehe, 0));
    teil.nEintraegeSeiteNr = -1;
}

void CListenDruck::LayoutVorbereiten()
{
    CListenMasse& m = m_Liste.m_masse;
    CSchrift kopf;
    if (m_Liste.m_pKopfSchrift != nullptr) kopf = *m_Liste.m_pKopfSchrift;
    else if (m_Liste.m_pSchrift != nullptr) kopf = *m_Liste.m_pSchrift;
    kopf.Select(m_Kontext, 0);
    m.nZeichenBreite = static_cast<std::uint16_t>(kopf.m_nZeichenBreite);
    m.nZeilenHoehe = static_cast<std::uint16_t>(kopf.m_nZeilenHoehe);
    m_nStift = std::max(CZeichenMittel::Get().W1(), 1);
    m.nKleinAbstand = static_cast<std::uint16_t>(2 * m_nStift);
    m.nGrossAbstand = static_cast<std::uint16_t>(4 * m_nStift);
    m_nKopfBlock = 7 * m.nZeilenHoehe / 3;
    m.nSeiten = 0;
    m_Liste.m_nZeilenZaehler = 1;
    // One and a half lines above the bottom of the printable rectangle (the
    // bottom margin excluded): the room below is the footer's.
    int unten = m.nSeitenHoehe;
    if (m_Liste.m_pLayout != nullptr) unten = m_Liste.m_pLayout->GetSeitenHoehe();
    m_nBerechneteGrenze = unten + 3 * m.nZeilenHoehe / 2;
    // A page height a caller stored on the list (a region of its page)
    // replaces it; the printable rectangle an earlier preparation stored
    // does not, so that every pagination leaves the footer its room.
    const bool region = m.nSeitenHoehe < 0 && !m.bSeiteVonVorbereitung;
    m.nUntereGrenze = region ? m.nSeitenHoehe : m_nBerechneteGrenze;
    if (m.nZeichenBreite > 0) {
        m.nZeichenProSeite = static_cast<std::uint16_t>(std::max(m.nSeitenBreite / m.nZeichenBreite - 1, 0));
    }

    KopfZeilenWaehlen(m_Liste, 1);
    for (auto& teil : m_Liste.m_teile) {
        SchraegGeometrie(*teil, m.nZeichenBreite, m.nZeilenHoehe);
        FuerJedesBand(*teil, [this](CListeGruppe& gruppe) {
            for (auto& zelle : gruppe.zellen) {
                if (zelle->pSchrift) zelle->pSchrift->Select(m_Kontext, 0);
            }
        });
        if (teil->pRumpf) BreitenZuruecksetzen(*teil->pRumpf);
        KopfHoeheBerechnen(*teil);
    }
}

int CListenDruck::ZeilenHoehe(const CListeZeile& zeile) const
{
    const CListenMasse& m = m_Liste.m_masse;
    int hoehe = 0;
    bool erste = true;
    if (zeile.pGruppe != nullptr) {
        for (const CListeZellText& text : zeile.texte) {
            const CListeZelle* zelle = Zelle(*zeile.pGruppe, text.nZelle);
            if (zelle == nullptr) continue;
            int beitrag = zelle->pSchrift ? zelle->pSchrift->m_nZeilenHoehe : m.nZeilenHoehe;
            const int reihe = std::max(zelle->nY1, zelle->nY2);
            if (reihe > 0) beitrag += (reihe - 1) * m.nZeilenHoehe;
            if (erste) hoehe = beitrag;
            else hoehe = std::max(hoehe, beitrag - 1);
            erste = false;
        }
        if ((zeile.pGruppe->nFlags & liste::kGruppeSchraeg) != 0 && zeile.pGruppe->pTeil != nullptr) {
            hoehe = zeile.pGruppe->pTeil->nSchraegHoehe;
        }
    }
    if (hoehe == 0) hoehe = m.nZeilenHoehe;
    return hoehe + RegelRaum(zeile) + (zeile.nLeerVor + zeile.nLeerNach) * m.nZeilenHoehe;
}

int CListenDruck::RegelRaum(const CListeZeile& zeile) const
{
    const CListenMasse& m = m_Liste.m_masse;
    if ((zeile.nFlags & liste::kZeileDoppelUnten) != 0) {
        const CListeTeil* teil = zeile.pGruppe != nullptr ? zeile.pGruppe->pTeil : nullptr;
        const bool gerahmt = teil != nullptr && (teil->nFlags & liste::kTeilGerahmt) != 0;
        return m.nGrossAbstand + (gerahmt ? 0 : 2 * m_nStift);
    }
    if ((zeile.nFlags & liste::kZeileEinfachUnten) != 0) return m.nKleinAbstand;
    return 0;
}

void CListenDruck::ZeileMessen(CListeZeile& zeile, CListeGruppe& gruppe)
{
    const CListenMasse& m = m_Liste.m_masse;
    const bool schraeg = (gruppe.nFlags & liste::kGruppeSchraeg) != 0;
    for (CListeZellText& text : zeile.texte) {
        CListeZelle* zelle = Zelle(gruppe, text.nZelle);
        if (zelle == nullptr) continue;
        const CSchrift schrift = zelle->pSchrift ? *zelle->pSchrift : CSchrift();
        const int maximum = zelle->nMaxZeichen;
        if (maximum > 0 && !schraeg && Utf8Zeichenzahl(text.strText) > static_cast<std::size_t>(maximum)) {
            if ((zelle->nStil & liste::kStilKuerzenOhnePunkte) != 0) {
                text.strText = std::string(Utf8Anfang(text.strText, static_cast<std::size_t>(maximum)));
            } else {
                text.strText = std::string(Utf8Anfang(text.strText, static_cast<std::size_t>(maximum - 1))) + "..";
            }
        }
        const bool ueberlauf = (text.nFlags & liste::kTextUeberlauf) != 0;
        const auto messen = [&](std::string_view t) { return t.empty() ? 0 : m_Kontext.TextBreite(schrift, t); };
        int breite = 0;
        if (zelle->nBreitenLimit > 0) {
            const int limit = (zelle->nExtra & liste::kExtraLimitEinheit) != 0
                                  ? zelle->nBreitenLimit * 4
                                  : zelle->nBreitenLimit * schrift.m_nZeichenBreite;
            breite = messen(text.strText);
            // An overflowing text is not cut: it widens the limit to its own width.
            while (!ueberlauf && breite > limit + 1 && Utf8Zeichenzahl(text.strText) > 1) {
                const std::size_t anzahl = Utf8Zeichenzahl(text.strText);
                const std::size_t rest = Utf8Anfang(text.strText, anzahl - 1).size();
                const std::string letztes = text.strText.substr(rest);
                text.strText.resize(rest);
                if (!IstTrenner(letztes)) zelle->strText = letztes + zelle->strText;
                breite = messen(text.strText);
            }
        } else if (text.strText.empty()) {
            breite = 0;
        } else if (m_Liste.m_nHtmlModus != 0) {
            breite = static_cast<int>(Utf8Zeichenzahl(text.strText)) * m.nZeichenBreite;
        } else if (schraeg && gruppe.pTeil != nullptr) {
            breite = gruppe.pTeil->nSchraegZellHoehe;
        } else {
            breite = messen(text.strText);
        }
        breite += (breite + 21) / 66 + 1;
        std::uint16_t& gemessen = ueberlauf ? zelle->nUeberBreite : zelle->nTextBreite;
        gemessen = static_cast<std::uint16_t>(std::max<int>(gemessen, breite));
        breite += zelle->nAbstand * m.nZeichenBreite;
        if ((zelle->nRegel & liste::kRegelSenkrecht) != 0) breite += m.nKleinAbstand + m_nStift;
        if ((zelle->nRegel & liste::kRegelSenkrechtDoppelt) != 0) breite += m.nGrossAbstand + m_nStift;
        if (!ueberlauf) zelle->nBreite = static_cast<std::uint16_t>(std::max<int>(zelle->nBreite, breite));
    }
}

void CListenDruck::BandAnordnen(CListeGruppe& gruppe, bool ohneSeiten)
{
    CListenMasse& m = m_Liste.m_masse;
    const CListeTeil* teil = gruppe.pTeil;
    const bool gerahmt = teil != nullptr && (teil->nFlags & liste::kTeilGerahmt) != 0;
    int x = m.nXOffset + (gerahmt ? m.nGrossAbstand + 2 * m.nKleinAbstand : 0);
    gruppe.nUnterStart = gruppe.nUnterEnde = gruppe.nRechts = static_cast<std::uint16_t>(x);
    const int sichtbar = teil != nullptr ? teil->nSichtbar : 999;
    for (int i = 0; i < static_cast<int>(gruppe.zellen.size()); ++i) {
        CListeZelle& zelle = *gruppe.zellen[static_cast<std::size_t>(i)];
        if (i >= sichtbar) {
            zelle.nBreite = 0;
            continue;
        }
        if (!ohneSeiten && m.nHSeiten > 1 && i >= m_Liste.m_nFixSpalten) {
            if (zelle.nHSeite != m.nHSeite) continue;
            x = zelle.nHSeiteX;
        }
        if (zelle.nBreite == 0) continue;
        x += zelle.nX1 * m.nZeichenBreite;
        if (m.nClipGrenze != 0 && x >= m.nClipGrenze) {
            zelle.nBreite = 0;
            continue;
        }
        if ((zelle.nRegel & liste::kRegelUnterStart) != 0) gruppe.nUnterStart = static_cast<std::uint16_t>(x);
        int rechts = x + zelle.nTextBreite;
        if (m.nRechteGrenze != 0 && rechts > m.nRechteGrenze) {
            zelle.nTextBreite = zelle.nBreite = static_cast<std::uint16_t>(std::max(m.nRechteGrenze - x, 0));
            rechts = m.nRechteGrenze;
        }
        gruppe.nRechts = static_cast<std::uint16_t>(std::max<int>(gruppe.nRechts, rechts));
        if ((zelle.nRegel & liste::kRegelUnterEnde) != 0) gruppe.nUnterEnde = static_cast<std::uint16_t>(rechts);
        zelle.nX = static_cast<std::int16_t>(x);
        const int zeilenHoehe = zelle.pSchrift ? zelle.pSchrift->m_nZeilenHoehe : m.nZeilenHoehe;
        if (zeilenHoehe > gruppe.nHoehe + 1) gruppe.nHoehe = static_cast<std::uint16_t>(zeilenHoehe);
        gruppe.nHoehe = static_cast<std::uint16_t>(
            std::max<int>(gruppe.nHoehe, std::max(zelle.nY1, zelle.nY2) * m.nZeilenHoehe));
        x += zelle.nBreite;
    }
    if (gruppe.nUnterEnde == gruppe.nUnterStart) gruppe.nUnterEnde = gruppe.nRechts;
}

int CListenDruck::SpaltenAusgleichen(CListe& liste, int a, int b)
{
    auto& zeilen = liste.m_zeilen;
    if (a < 0 || b < a || static_cast<std::size_t>(b) >= zeilen.size()) return 0;
    const int teilNr = zeilen[static_cast<std::size_t>(a)]->nTeil;
    const CListeTeil& teil = liste.TeilAt(teilNr);
    const int spalten = teil.nSpalten;
    if ((teil.nFlags & liste::kTeilSpaltenOhneAusgleich) != 0 || spalten < 2 || b - a < 2) return b - a + 1;

    // The longest run of this part's lines that pagination put into one column.
    int laengste = 0;
    int lauf = 0;
    const CListeZeile* vorige = nullptr;
    for (int i = a; i <= b; ++i) {
        const CListeZeile& z = *zeilen[static_cast<std::size_t>(i)];
        if (z.nTeil != teilNr) continue;
        lauf = vorige != nullptr && vorige->nSeite == z.nSeite && vorige->nSpalte == z.nSpalte ? lauf + 1 : 1;
        laengste = std::max(laengste, lauf);
        vorige = &z;
    }
    const int ziel = (b - a) / spalten;
    int spalte = 0;
    int zaehler = 0;
    int reihen = 0;
    for (int i = a; i <= b; ++i) {
        CListeZeile& z = *zeilen[static_cast<std::size_t>(i)];
        if (z.nTeil != teilNr) continue;
        ++zaehler;
        const bool gehalten = (z.nFlags2 & liste::kZeileHaltenMitVoriger) != 0;
        if (zaehler > ziel && spalte + 1 < spalten && (!gehalten || zaehler + 1 >= laengste)) {
            ++spalte;
            zaehler = 0;
        }
        z.nSpalte = static_cast<std::int16_t>(spalte);
        reihen = std::max(reihen, zaehler + 1);
    }
    return reihen;
}

int CListenDruck::Seitenumbruch(int optionen, IDruckFortschritt* fortschritt)
{
    LayoutVorbereiten();
    CListenMasse& m = m_Liste.m_masse;
    auto& zeilen = m_Liste.m_zeilen;
    const int anzahl = static_cast<int>(zeilen.size());
    if (anzahl == 0 || m_Liste.m_teile.empty()) return 0;
    if (fortschritt != nullptr) fortschritt->Oeffnen(anzahl, LinguaText(6063, 1));
    const int kopfBlock = (optionen & kOhneKopfBlock) != 0 ? 0 : m_nKopfBlock;
    const int grenze = m.nUntereGrenze;

    int y = 0;
    int spalte = 99;
    int blockStart = 0;
    int trenner = 0;
    int letzterTeil = -1;
    int platziert = 0;
    int seiten = 0;
    int vorigerTeil = -1;

    for (int i = 0; i < anzahl;) {
        CListeZeile& z = *zeilen[static_cast<std::size_t>(i)];
        // 1. The computed flags from the requests; headings in force.
        z.nFlags = static_cast<std::uint8_t>(z.nFlags & ~(liste::kZeileSeitenAnfang | liste::kZeileTeilKopfVor));
        if ((z.nFlags & liste::kZeileUmbruchVor) != 0) z.nFlags |= liste::kZeileSeitenAnfang;
        if ((z.nFlags & liste::kZeileTeilKopfVerlangt) != 0) z.nFlags |= liste::kZeileTeilKopfVor;
        m_Liste.m_nZeilenZaehler = static_cast<std::uint16_t>(z.nNummer);
        if ((z.nFlags & liste::kZeileKopfWechsel) != 0) KopfZeilenWaehlen(m_Liste, z.nNummer);

        // 2. Measure against the part's body band.
        CListeTeil& teil = m_Liste.TeilAt(z.nTeil);
        if (teil.pRumpf) ZeileMessen(z, *teil.pRumpf);
        const int h = ZeilenHoehe(z);
        z.nHoehe = static_cast<std::uint16_t>(h);
        if (vorigerTeil >= 0 && vorigerTeil != z.nTeil && m_Liste.TeilAt(vorigerTeil).nSpalten > 1) {
            SpaltenAusgleichen(m_Liste, blockStart, i - 1);
            blockStart = i;
        }

        // 3. Decide on a new page.
        const CListeTeil& teil0 = m_Liste.TeilAt(0);
        const int eigenerKopf = z.nTeil != 0 && (teil.nFlags & liste::kTeilNurKopfVonTeil0) == 0 ? teil.nKopfHoehe : 0;
        bool neueSeite = false;
        if ((z.nFlags & liste::kZeileKopfWechsel) != 0 && platziert >= 2 && y - 3 * h - teil.nKopfHoehe <= grenze) {
            neueSeite = true;
        } else if (teil.nSpalten > 1) {
            if (y == 0) {
                ++spalte;
                y = -kopfBlock - teil0.nKopfHoehe - eigenerKopf;
            }
            neueSeite = spalte >= teil.nSpalten || (z.nFlags & liste::kZeileUmbruchVor) != 0;
        } else if (y == 0 || (z.nFlags & liste::kZeileUmbruchVor) != 0) {
            neueSeite = true;
        } else if (z.nTeil != letzterTeil || (z.nFlags & liste::kZeileTeilKopfVerlangt) != 0) {
            if (teil.nEintraegeSeiteNr != seiten) {
                teil.nEintraegeSeiteNr = static_cast<std::int16_t>(seiten);
                teil.nEintraegeSeite = 1;
            } else {
                ++teil.nEintraegeSeite;
            }
            if (teil.nMaxEintraege > 0 && teil.nEintraegeSeite == teil.nMaxEintraege + 1) {
                neueSeite = true;
            } else {
                letzterTeil = z.nTeil;
                trenner = 0;
                if (y - teil.nKopfHoehe - 2 * h >= grenze || platziert < 2) {
                    y -= teil.nKopfHoehe;
                    z.nFlags |= liste::kZeileTeilKopfVor;
                } else {
                    neueSeite = true;
                }
            }
        }
        if (neueSeite) {
            y = -kopfBlock - teil0.nKopfHoehe - eigenerKopf;
            spalte = 0;
            trenner = 0;
            letzterTeil = z.nTeil;
            ++seiten;
            z.nFlags |= liste::kZeileSeitenAnfang | liste::kZeileTeilKopfVor;
            platziert = 0;
            teil.nEintraegeSeite = 1;
            teil.nEintraegeSeiteNr = static_cast<std::int16_t>(seiten);
            if (i > blockStart) SpaltenAusgleichen(m_Liste, blockStart, i - 1);
            blockStart = i;
        }

        // 4. Place the line. A line with a rule below has its room in its
        // height and starts the separator count again, as in the drawing;
        // other lines count towards the separator rule.
        y -= h;
        if ((z.nFlags & (liste::kZeileEinfachUnten | liste::kZeileDoppelUnten)) != 0) {
            trenner = 0;
        } else if (teil.pRumpf && teil.pRumpf->nTrennIntervall > 0 && ++trenner >= teil.pRumpf->nTrennIntervall &&
                   (z.nFlags2 & liste::kZeileWeiter) == 0) {
            y -= m.nKleinAbstand;
            trenner = 0;
        }
        ++platziert;

        // 5. Keep rules; a line taken back opens the next page or column.
        bool zurueck = false;
        if (platziert >= 2) {
            if ((z.nFlags2 & liste::kZeileHaltenMitVoriger) == 0) {
                int bedarf = 0;
                for (int n = i + 1; n < anzahl && (zeilen[static_cast<std::size_t>(n)]->nFlags2 &
                                                   liste::kZeileHaltenMitVoriger) != 0;
                     ++n) {
                    bedarf += h;
                }
                zurueck = bedarf > 0 && y - bedarf < grenze;
            }
            if (!zurueck && y - z.nHalten * h < grenze) zurueck = true;
        }
        if (zurueck) {
            y = 0;
            continue;
        }
        z.nSeite = static_cast<std::uint16_t>(seiten);
        z.nSpalte = static_cast<std::int16_t>(teil.nSpalten > 1 ? spalte : 0);
        vorigerTeil = z.nTeil;
        ++i;
        if (fortschritt != nullptr) fortschritt->Setzen(i);
    }
    SpaltenAusgleichen(m_Liste, blockStart, anzahl - 1);
    m.nUntereGrenze = m_nBerechneteGrenze;
    m.nSeiten = seiten;
    if (fortschritt != nullptr) fortschritt->Schliessen();
    return seiten;
}

int CListenDruck::HorizontaleSeiten()
{
    CListenMasse& m = m_Liste.m_masse;
    m.nHSeiten = 1;
    const bool aufSeitenbreite = m_Liste.m_nAufSeitenbreite != 0;
    const int fix = std::max(m_Liste.m_nFixSpalten, 0);
    for (auto& teilZeiger : m_Liste.m_teile) {
        CListeTeil& teil = *teilZeiger;
        teil.nHSeiten = 1;
        if (!teil.pRumpf) continue;
        CListeGruppe& rumpf = *teil.pRumpf;
        for (auto& gruppe : teil.zeilenGruppen) {
            if (gruppe->pZeile != nullptr) ZeileMessen(*gruppe->pZeile, rumpf);
        }
        BandAnordnen(rumpf, true);
        auto& zellen = rumpf.zellen;
        if (!aufSeitenbreite && !zellen.empty()) {
            const int a = static_cast<std::size_t>(fix) < zellen.size() ? zellen[static_cast<std::size_t>(fix)]->nX : 0;
            const bool schraeg = (teil.nFlags & liste::kTeilSchraeg) != 0;
            int verschiebung = 0;
            for (std::size_t i = 0; i < zellen.size(); ++i) {
                CListeZelle& zelle = *zellen[i];
                zelle.bLetzteAufHSeite = false;
                if (static_cast<int>(i) >= fix) {
                    int bedarf = zelle.nBreite;
                    if (schraeg) bedarf = std::max(bedarf, teil.nSchraegOffset + teil.nSchraegBreite);
                    if (zelle.nX - verschiebung + bedarf + m.nGrossAbstand > m.nSeitenBreite &&
                        static_cast<int>(i) > fix && zelle.nX - verschiebung > a) {
                        zellen[i - 1]->bLetzteAufHSeite = true;
                        ++teil.nHSeiten;
                        verschiebung = zelle.nX - a;
                    }
                }
                zelle.nHSeite = static_cast<int>(i) >= fix ? teil.nHSeiten - 1 : 0;
                zelle.nHSeiteX = zelle.nX - (static_cast<int>(i) >= fix ? verschiebung : 0);
            }
            zellen.back()->bLetzteAufHSeite = true;
        }
        // The overflow widths of the row groups' cells.
        for (auto& gruppe : teil.zeilenGruppen) {
            if (gruppe->pZeile == nullptr) continue;
            for (std::size_t i = 0; i < gruppe->zellen.size(); ++i) {
                CListeZelle& zelle = *gruppe->zellen[i];
                if ((zelle.nFormat & liste::kFormatUeberlauf) == 0) continue;
                zelle.nUeberBreite = static_cast<std::uint16_t>(ZeilenGruppenSpanne(*gruppe, static_cast<int>(i)));
            }
        }
        m.nHSeiten = std::max(m.nHSeiten, teil.nHSeiten);
    }
    return m.nHSeiten;
}

int CListenDruck::ZeilenGruppenSpanne(const CListeGruppe& gruppe, int index) const
{
    const CListeZeile& zeile = *gruppe.pZeile;
    const auto& rumpf = gruppe.pTeil->pRumpf->zellen;
    int summe = 0;
    for (int i = index; i < static_cast<int>(rumpf.size()); ++i) {
        const CListeZelle* eigene = Zelle(gruppe, i);
        if (i > index) {
            const CListeZellText* text = zeile.Text(i);
            const bool eigenerText = text != nullptr && !text->strText.empty();
            if (eigenerText || (eigene != nullptr && (eigene->nFormat & liste::kFormatUeberlauf) != 0)) break;
        }
        summe += rumpf[static_cast<std::size_t>(i)]->nBreite;
        if (eigene != nullptr && (eigene->nRegel & (liste::kRegelSenkrecht | liste::kRegelSenkrechtDoppelt)) != 0) {
            break;
        }
    }
    return summe;
}
