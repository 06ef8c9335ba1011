// Adding lines to a list: the snapshot of a band's texts, wrapping texts
// onto continuation lines, rules above and below, the heading lines that
// follow heading changes and the sorted insertion.

#include <algorithm>

#include "report/liste.h"
#include "report/listentext.h"

using namespace liste;

namespace {

bool IstUmbruchZeichen(char c) { return c == ' ' || c == ',' || c == '.'; }

// Cuts and wraps the text of a cell with a maximum length. Returns this
// line's text; `rest` receives what waits for a continuation line.
std::string Umbrechen(const CListeZelle& zelle, std::string text, std::string& rest)
{
    const auto m = static_cast<std::size_t>(zelle.nMaxZeichen);
    if (listentext::Zeichenzahl(text) > m && (zelle.nStil & (kStilKuerzenPunkte | kStilKuerzenOhnePunkte))) {
        if (zelle.nStil & kStilKuerzenOhnePunkte)
            text = std::string(listentext::ErsteZeichen(text, m));
        else
            text = std::string(listentext::ErsteZeichen(text, m - 1)) + "..";
    }
    const std::size_t laenge = listentext::Zeichenzahl(text);
    rest.clear();
    if ((laenge + 1) * 110 / 100 <= m)
        return text;
    // Break after the last blank, comma or full stop among the first m - 1
    // characters, else after m characters.
    const std::size_t grenze = listentext::ZeichenOffset(text, m - 1);
    std::size_t bruch = listentext::ZeichenOffset(text, m);
    for (std::size_t i = grenze; i > 0; --i)
        if (IstUmbruchZeichen(text[i - 1])) {
            bruch = i;
            break;
        }
    rest = listentext::LinksGetrimmt(std::string_view(text).substr(bruch));
    return listentext::RechtsGetrimmt(std::string_view(text).substr(0, bruch));
}

CListeZellText ZellText(const CListeZelle& zelle, int index)
{
    CListeZellText t;
    t.nZelle = static_cast<std::int16_t>(index);
    const auto bit = [](bool an, std::uint8_t wert) { return an ? wert : std::uint8_t{0}; };
    t.nFlags = static_cast<std::uint8_t>(
        bit(zelle.nFormat & kFormatUeberlauf, kTextUeberlauf) | bit(zelle.nFormat & kFormatHoch, kTextHoch) |
        bit(zelle.nStil & kStilDurchgestrichen, kTextDurchgestrichen) | bit(zelle.nStil & kStilKursiv, kTextKursiv) |
        bit(zelle.nExtra & kExtraFett, kTextFett) | bit(zelle.nExtra & kExtraUnterstrichen, kTextUnterstrichen) |
        bit(zelle.nRegel & kRegelZentriert, kTextZentriert) | bit(zelle.nRegel & kRegelRechtsbuendig, kTextRechts));
    if (zelle.nStil & kStilFarbe) {
        t.nFlags2 = kText2Farbe;
        t.nTextFarbe = zelle.nTextFarbe;
        t.nHinterFarbe = zelle.nHinterFarbe;
    }
    t.strFace = zelle.strFace;
    return t;
}

// The line flags a NeueZeile flag word asks for.
std::uint8_t ZeilenFlags(std::uint32_t flags)
{
    std::uint8_t f = 0;
    if (flags & kNzUmbruch)
        f |= kZeileUmbruchVor;
    if (flags & kNzDoppelUnten)
        f |= kZeileDoppelUnten;
    else if (flags & kNzEinfachUnten)
        f |= kZeileEinfachUnten;
    if (flags & kNzTeilKopf)
        f |= kZeileTeilKopfVerlangt;
    return f;
}

std::unique_ptr<CListeZeile> NeueLeereZeile(CListeGruppe& gruppe, int nummer, int tag)
{
    auto zeile = std::make_unique<CListeZeile>();
    zeile->pGruppe = &gruppe;
    zeile->nTeil = gruppe.pTeil->nIndex;
    zeile->nNummer = static_cast<std::int16_t>(nummer);
    zeile->nLeerVor = gruppe.nLeerVor;
    zeile->nLeerNach = gruppe.nLeerNach;
    zeile->nSichtbar = gruppe.pTeil->nSichtbar;
    zeile->nTag = tag;
    return zeile;
}

}  // namespace

void CListe::ZeileFuellen(CListeZeile& zeile, CListeGruppe& gruppe, std::uint32_t flags, bool& umgebrochen)
{
    zeile.nFlags = ZeilenFlags(flags);
    if (flags & kNzMitVoriger)
        zeile.nFlags2 |= kZeileHaltenMitVoriger;
    umgebrochen = false;
    for (std::size_t i = 0; i < gruppe.zellen.size(); ++i) {
        CListeZelle& zelle = *gruppe.zellen[i];
        const bool uebertrag = (zelle.nFormat & kFormatUebertrag) != 0;
        if (zelle.strText.empty() && !uebertrag)
            continue;
        CListeZellText t = ZellText(zelle, static_cast<int>(i));
        if (zelle.strText.empty())
            t.strUebertrag = zelle.strUebertrag;
        if (zelle.nMaxZeichen > 0 && !zelle.strText.empty()) {
            std::string rest;
            t.strText = Umbrechen(zelle, zelle.strText, rest);
            // A wrap that leaves nothing over needs no continuation line.
            zelle.strText = rest;
            umgebrochen = umgebrochen || !rest.empty();
        } else {
            t.strText = zelle.strText;
            if (flags & kNzTexteLeeren)
                zelle.strText.clear();
        }
        zeile.texte.push_back(std::move(t));
    }
}

void CListe::RegelnSetzen(CListeZeile& zeile, std::uint32_t flags)
{
    if (flags & kNzOhneRegel)
        return;
    if (m_pLetzteZeile != nullptr && m_pLetzteZeile->nTeil == zeile.nTeil) {
        if (flags & kNzDoppelOben) {
            m_pLetzteZeile->nFlags |= kZeileDoppelUnten;
            m_pLetzteZeile->nFlags &= static_cast<std::uint8_t>(~kZeileEinfachUnten);
        } else if ((flags & kNzEinfachOben) && !(m_pLetzteZeile->nFlags & kZeileDoppelUnten)) {
            m_pLetzteZeile->nFlags |= kZeileEinfachUnten;
        }
    }
    m_pLetzteZeile = &zeile;
}

void CListe::KopfZeilenErneuern(int nummer, CListeZeile& erste)
{
    for (const auto& teil : m_teile) {
        if (!(teil->nFlags & kTeilGeaendert))
            continue;
        std::vector<CListeGruppe*> gruppen{teil->pTitel.get()};
        for (const auto& g : teil->spaltenGruppen)
            gruppen.push_back(g.get());
        for (const auto& g : teil->zeilenGruppen)
            gruppen.push_back(g.get());
        for (CListeGruppe* gruppe : gruppen) {
            if (!(gruppe->nFlags & kGruppeGeaendert))
                continue;
            // A heading line takes the band's texts as they stand; they stay
            // in the band for the heading lines that follow.
            auto zeile = NeueLeereZeile(*gruppe, nummer, 0);
            for (std::size_t i = 0; i < gruppe->zellen.size(); ++i) {
                const CListeZelle& zelle = *gruppe->zellen[i];
                if (zelle.strText.empty() && !(zelle.nFormat & kFormatUebertrag))
                    continue;
                CListeZellText t = ZellText(zelle, static_cast<int>(i));
                t.strText = zelle.strText;
                if (zelle.strText.empty())
                    t.strUebertrag = zelle.strUebertrag;
                zeile->texte.push_back(std::move(t));
            }
            gruppe->pZeile = zeile.get();
            teil->kopfZeilen.push_back(std::move(zeile));
            gruppe->nFlags &= static_cast<std::uint8_t>(~kGruppeGeaendert);
        }
        teil->nFlags &= static_cast<std::uint8_t>(~kTeilGeaendert);
    }
    m_nStatus &= static_cast<std::uint8_t>(~kListeKopfGeaendert);
    erste.nFlags |= kZeileKopfWechsel;
}

void CListe::NeueZeile(int band, std::uint32_t flags, int halten, std::string_view sortKey, int tag)
{
    flags &= kTagMaske;
    Select(band);
    CListeAktuell& akt = ListeAktuell();
    if (akt.pGruppe == nullptr)
        throw std::invalid_argument("list band does not exist");
    CListeGruppe& gruppe = *akt.pGruppe;

    const std::size_t start = m_zeilen.size();
    auto erste = NeueLeereZeile(gruppe, ++m_nZeilenZaehler, tag);
    CListeZeile& ersteZeile = *erste;
    bool umgebrochen = false;
    ZeileFuellen(ersteZeile, gruppe, flags, umgebrochen);
    RegelnSetzen(ersteZeile, flags);
    if (flags & kNzHalten)
        ersteZeile.nHalten = static_cast<std::int16_t>(std::max(halten, 1));
    ersteZeile.strSortKey = sortKey;
    m_zeilen.push_back(std::move(erste));
    akt.pZeile = &ersteZeile;

    // The rule above belongs to the entry's first line only.
    const std::uint32_t weiterFlags = flags & ~(kNzEinfachOben | kNzDoppelOben);
    while (umgebrochen) {
        CListeZeile& vorige = *m_zeilen.back();
        auto weiter = NeueLeereZeile(gruppe, ++m_nZeilenZaehler, tag);
        ++ersteZeile.nHalten;
        ZeileFuellen(*weiter, gruppe, weiterFlags, umgebrochen);
        RegelnSetzen(*weiter, weiterFlags);
        weiter->nFlags &= static_cast<std::uint8_t>(~(kZeileSeitenAnfang | kZeileUmbruchVor | kZeileEinfachUnten |
                                                      kZeileTeilKopfVor | kZeileTeilKopfVerlangt));
        weiter->nFlags |= vorige.nFlags & (kZeileEinfachUnten | kZeileDoppelUnten);
        vorige.nFlags &= static_cast<std::uint8_t>(~(kZeileEinfachUnten | kZeileDoppelUnten));
        vorige.nFlags2 |= kZeileWeiter;
        weiter->strSortKey = sortKey;
        m_zeilen.push_back(std::move(weiter));
    }

    if (m_nStatus & kListeKopfGeaendert)
        KopfZeilenErneuern(ersteZeile.nNummer, ersteZeile);
    SortiertEinfuegen(start, m_zeilen.size() - start, flags);
}

void CListe::SortiertEinfuegen(std::size_t erste, std::size_t anzahl, std::uint32_t flags)
{
    if (erste == 0 || (flags & (kNzUmbruch | kNzTeilKopf)))
        m_nSortStart = erste;
    if (!(flags & kNzSortiert)) {
        m_nSortStart = erste + anzahl;
        return;
    }
    CListeZeile& neu = *m_zeilen[erste];
    // Compare with the first lines of the run's entries (continuation lines
    // follow their first line).
    std::size_t ziel = erste;
    for (std::size_t j = m_nSortStart; j < erste; ++j) {
        const bool fortsetzung = j > m_nSortStart && (m_zeilen[j - 1]->nFlags2 & kZeileWeiter);
        if (!fortsetzung && m_zeilen[j]->strSortKey > neu.strSortKey) {
            ziel = j;
            break;
        }
    }
    if (ziel == erste)
        return;
    CListeZeile& verdraengt = *m_zeilen[ziel];
    std::swap(neu.nNummer, verdraengt.nNummer);
    if (ziel == m_nSortStart) {
        // Page-start, page-break request, heading and heading-change flags
        // stay with the run's first position.
        constexpr std::uint8_t kErsteFlags =
            kZeileSeitenAnfang | kZeileUmbruchVor | kZeileTeilKopfVor | kZeileTeilKopfVerlangt | kZeileKopfWechsel;
        const std::uint8_t a = neu.nFlags & kErsteFlags;
        const std::uint8_t b = verdraengt.nFlags & kErsteFlags;
        neu.nFlags = static_cast<std::uint8_t>((neu.nFlags & ~kErsteFlags) | b);
        verdraengt.nFlags = static_cast<std::uint8_t>((verdraengt.nFlags & ~kErsteFlags) | a);
    }
    const auto anfang = m_zeilen.begin() + static_cast<std::ptrdiff_t>(ziel);
    const auto block = m_zeilen.begin() + static_cast<std::ptrdiff_t>(erste);
    std::rotate(anfang, block, block + static_cast<std::ptrdiff_t>(anzahl));
}
