#include "report/liste.h"

#include <algorithm>
#include <stdexcept>

#include "base/schrift.h"
#include "report/druckbild.h"
#include "report/listehtml.h"
#include "report/listentext.h"

using namespace liste;

CListeAktuell& ListeAktuell()
{
    static CListeAktuell aktuell;
    return aktuell;
}

const CListeZellText* CListeZeile::Text(int zelle) const
{
    for (const CListeZellText& t : texte)
        if (t.nZelle == zelle)
            return &t;
    return nullptr;
}

CListeZelle::CListeZelle() = default;
CListeZelle::~CListeZelle() = default;

CListeGruppe::CListeGruppe(CListeTeil* teil, std::int32_t art, std::int16_t index)
    : pTeil(teil), nArt(art), nIndex(index)
{
}

CListeGruppe::~CListeGruppe() = default;

void CListeGruppe::ZellenLoeschen()
{
    CListeAktuell& akt = ListeAktuell();
    for (const auto& zelle : zellen)
        if (akt.pZelle == zelle.get() || akt.pVorZelle == zelle.get())
            akt.pZelle = akt.pVorZelle = nullptr;
    zellen.clear();
}

CListeTeil::CListeTeil(std::int16_t index)
    : pTitel(std::make_unique<CListeGruppe>(this, 2, 0)),
      pRumpf(std::make_unique<CListeGruppe>(this, 1, 0)),
      nIndex(index)
{
}

CListeTeil::~CListeTeil() = default;

void CListeTeil::Leeren()
{
    pTitel->ZellenLoeschen();
    pRumpf->ZellenLoeschen();
    spaltenGruppen.clear();
    zeilenGruppen.clear();
    kopfZeilen.clear();
}

CListe::CListe() = default;

CListe::~CListe()
{
    Reset();
    CListeAktuell& akt = ListeAktuell();
    if (akt.pListe == this)
        akt.pListe = nullptr;
}

void CListe::ZeilenLeeren()
{
    CListeAktuell& akt = ListeAktuell();
    if (akt.pListe == this) {
        akt.pZeile = nullptr;
        akt.pZellText = nullptr;
    }
    m_zeilen.clear();
    m_pLetzteZeile = nullptr;
}

void CListe::Reset()
{
    m_kapitel = {};
    m_masse.nXOffset = 0;
    m_masse.nRechteGrenze = 0;
    m_masse.nClipGrenze = 0;
    CListeAktuell& akt = ListeAktuell();
    if (akt.pListe == this || akt.pListe == nullptr) {
        // The current objects pointed into this list.
        akt.pTeil = nullptr;
        akt.pGruppe = nullptr;
        akt.pZelle = akt.pVorZelle = nullptr;
        akt.pZeile = nullptr;
        akt.pZellText = nullptr;
    }
    m_teile.clear();
    if (m_pBild != nullptr) {
        m_pBild->Freigeben();
        m_pBild = nullptr;
    }
    m_zeilen.clear();
    m_pLetzteZeile = nullptr;
    m_nZeilenZaehler = 0;
    m_nStatus &= static_cast<std::uint8_t>(~kListeKopfGeaendert);
    m_nSortStart = 0;
}

void CListe::WriteHtmlStyle()
{
    if (m_pHtml)
        m_pHtml->StyleSchreiben();
}

void CListe::Beginn(std::uint32_t flags)
{
    Reset();
    ListeAktuell().pListe = this;
    m_nFlags = flags;
    m_pLetzteZeile = nullptr;
}

CListeTeil& CListe::TeilAt(int n) const
{
    if (n < 0 || n >= AnzahlTeile())
        throw std::invalid_argument("list part out of range");
    return *m_teile[static_cast<std::size_t>(n)];
}

int CListe::Teil(int n, std::uint32_t flags)
{
    if (n < 0 || n > 999)
        throw std::invalid_argument("list part out of range");
    flags &= kTagMaske;
    while (AnzahlTeile() <= n)
        m_teile.push_back(std::make_unique<CListeTeil>(static_cast<std::int16_t>(AnzahlTeile())));
    CListeTeil& teil = *m_teile[static_cast<std::size_t>(n)];
    CListeAktuell& akt = ListeAktuell();
    akt.pTeil = &teil;

    if (flags & 0x10)
        teil.nFlags |= kTeilNurKopfVonTeil0;
    const auto art = static_cast<std::int32_t>(flags & ~0x10U);
    if (flags & 4) {
        const auto index = static_cast<std::int16_t>(teil.spaltenGruppen.size());
        teil.spaltenGruppen.push_back(std::make_unique<CListeGruppe>(&teil, art, index));
        return BandKennung(n, index, kArtSpaltenGruppe);
    }
    if (flags & 8) {
        const auto index = static_cast<std::int16_t>(teil.zeilenGruppen.size());
        teil.zeilenGruppen.push_back(std::make_unique<CListeGruppe>(&teil, art, index));
        return BandKennung(n, index, kArtZeilenGruppe);
    }
    if (flags & 2)
        return BandKennung(n, 0, kArtTitel);
    if (flags & 1)
        return BandKennung(n, 0, kArtRumpf);
    return 0;
}

namespace {

CListeGruppe& GruppeAt(std::vector<std::unique_ptr<CListeGruppe>>& gruppen, int index)
{
    if (index < 0 || index >= static_cast<int>(gruppen.size()))
        throw std::invalid_argument("list group out of range");
    return *gruppen[static_cast<std::size_t>(index)];
}

}  // namespace

void CListe::Select(int band)
{
    CListeTeil& teil = TeilAt(TeilVonBand(band));
    CListeAktuell& akt = ListeAktuell();
    const int index = IndexVonBand(band);
    CListeGruppe* gruppe = nullptr;
    switch (ArtVonBand(band)) {
    case kArtSpaltenGruppe:
        // A part without column groups leaves the current band as it is.
        if (!teil.spaltenGruppen.empty())
            gruppe = &GruppeAt(teil.spaltenGruppen, index);
        break;
    case kArtTitel: gruppe = teil.pTitel.get(); break;
    case kArtRumpf: gruppe = teil.pRumpf.get(); break;
    case kArtZeilenGruppe: gruppe = &GruppeAt(teil.zeilenGruppen, index); break;
    default: throw std::invalid_argument("list band kind out of range");
    }
    akt.pTeil = &teil;
    if (gruppe != nullptr)
        akt.pGruppe = gruppe;
}

void CListe::SelectZelle(int zelle)
{
    Select(BandVonZelle(zelle));
    CListeAktuell& akt = ListeAktuell();
    const int index = IndexVonZelle(zelle);
    if (akt.pGruppe == nullptr || index >= static_cast<int>(akt.pGruppe->zellen.size()))
        throw std::invalid_argument("list cell out of range");
    akt.pZelle = akt.pGruppe->zellen[static_cast<std::size_t>(index)].get();
    akt.pVorZelle = akt.pGruppe->zellen[static_cast<std::size_t>(index > 0 ? index - 1 : 0)].get();
}

int CListe::NeueZelle(int band, std::uint32_t flags)
{
    Select(band);
    CListeAktuell& akt = ListeAktuell();
    if (akt.pGruppe == nullptr)
        throw std::invalid_argument("list band does not exist");
    if (flags & 1)
        akt.pGruppe->ZellenLoeschen();
    auto zelle = std::make_unique<CListeZelle>();
    zelle->pSchrift = m_pSchrift ? std::make_unique<CSchrift>(*m_pSchrift) : std::make_unique<CSchrift>();
    akt.pZelle = akt.pVorZelle = zelle.get();
    akt.pGruppe->zellen.push_back(std::move(zelle));
    return ZellKennung(band, static_cast<int>(akt.pGruppe->zellen.size()) - 1);
}

void CListe::SetText(int zelle, std::string_view text, std::uint32_t flags)
{
    flags &= kTagMaske;
    SelectZelle(zelle);
    CListeAktuell& akt = ListeAktuell();
    CListeZelle& z = *akt.pZelle;
    z.nStil &= static_cast<std::uint8_t>(~kStilFarbe);
    z.strText = listentext::RechtsGetrimmt(text);
    if (flags & 0x008)
        z.strText = "(" + listentext::Getrimmt(z.strText) + ")";
    if (z.nFormat & kFormatUebertrag) {
        if (!z.strText.empty())
            z.strUebertrag = z.strText;
    } else {
        z.strUebertrag.clear();
    }

    auto setzen = [](std::uint8_t& feld, std::uint8_t bit, bool an) {
        feld = static_cast<std::uint8_t>(an ? feld | bit : feld & ~bit);
    };
    setzen(z.nFormat, kFormatUeberlauf, flags & 0x001);
    setzen(z.nFormat, kFormatHoch, flags & 0x002);
    setzen(z.nStil, kStilDurchgestrichen, flags & 0x004);
    setzen(z.nStil, kStilKursiv, flags & (0x004 | 0x080));
    setzen(z.nExtra, kExtraFett, flags & 0x020);
    setzen(z.nExtra, kExtraUnterstrichen, flags & 0x040);
    if (flags & 0x100)
        z.nRegel |= kRegelZentriert;
    if (flags & 0x200)
        z.nRegel |= kRegelRechtsbuendig;
    z.strFace = (flags & 0x010) ? "Symbol" : "";

    CListeGruppe& gruppe = *akt.pGruppe;
    if (&gruppe != gruppe.pTeil->pRumpf.get()) {
        gruppe.nFlags |= kGruppeGeaendert;
        gruppe.pTeil->nFlags |= kTeilGeaendert;
        m_nStatus |= kListeKopfGeaendert;
    }
}

void CListe::SetZeit(int zelle, long long zahl, std::uint32_t flags)
{
    SelectZelle(zelle);
    const CListeZelle& z = *ListeAktuell().pZelle;
    std::string text;
    if (z.nDezimal > 0)
        text = listentext::DezimalText(zahl, z.nDezimal);
    else if (z.nFormat & kFormatDatum)
        text = listentext::DatumText(static_cast<int>(zahl));
    else if (z.nFormat & kFormatMinuten)
        text = listentext::MinutenText(zahl);
    else
        text = listentext::ZahlText(zahl);
    SetText(zelle, text, flags);
}

void CListe::SetZellWerte(int zelle, std::uint32_t textFarbe, std::uint32_t hinterFarbe)
{
    SelectZelle(zelle);
    CListeZelle& z = *ListeAktuell().pZelle;
    z.nTextFarbe = textFarbe;
    z.nHinterFarbe = hinterFarbe;
    z.nStil |= kStilFarbe;
}

void CListe::SetZellFormat(int zelle, int wert, std::uint32_t flags)
{
    SelectZelle(zelle);
    CListeAktuell& akt = ListeAktuell();
    CListeZelle& z = *akt.pZelle;
    CListeZelle& vor = *akt.pVorZelle;
    const auto v = [&wert] { return static_cast<std::int16_t>(wert); };

    if (flags & 0x1)
        z.nDezimal = v();
    if (flags & 0x2) {
        wert = std::clamp(wert, 50, 500);
        z.nProzent = v();
        if (m_pSchrift)
            z.pSchrift->CopyScaled(*m_pSchrift, wert);
    }
    if (flags & 0x4) {
        z.pSchrift->m_nGewicht = 700;
        z.nExtra |= kExtraFettSpalte;
    }
    if (flags & 0x8)
        z.nX1 = v();
    if (flags & 0x10)
        z.nAbstand = v();
    if (flags & 0x20)
        z.nY1 = v();
    if (flags & 0x40) {
        z.nFormat |= kFormatRahmen;
        z.nX2 = v();
    }
    if (flags & 0x80) {
        z.nFormat |= kFormatRahmen;
        z.nY2 = v();
    }
    if (flags & 0x100) {
        z.nRegel |= kRegelWaagrechteLinie;
        z.nX2 = v();
    }
    if (flags & 0x200) {
        z.nRegel |= kRegelSenkrechteLinie;
        z.nY2 = v();
    }
    if (flags & 0x400)
        z.nFormat |= kFormatDatum;
    if (flags & 0x800)
        z.nFormat |= kFormatNurGespeichert;
    if (flags & 0x1000) {
        z.nStil |= kStilRechtsSpalte;
        z.nRegel |= kRegelRechtsbuendig;
    }
    if (flags & 0x2000)
        z.nRegel |= kRegelUnterStart;
    if (flags & 0x4000)
        z.nRegel |= kRegelUnterEnde;
    if (flags & 0x8000)
        vor.nRegel |= kRegelSenkrechtDoppelt;
    if (flags & 0x10000)
        vor.nRegel |= kRegelSenkrecht;
    if (flags & 0x20000)
        z.nRegel |= kRegelSenkrechtDoppelt;
    if (flags & 0x40000)
        z.nRegel |= kRegelSenkrecht;
    if (flags & 0x80000)
        z.nFormat |= kFormatMinuten;
    if (flags & 0x100000)
        z.nFormat |= kFormatUebertrag;
    if (flags & 0x200000) {
        z.nBreitenLimit = v();
        z.nExtra |= kExtraLimitEinheit;
    }
    if (flags & 0x400000) {
        z.nBreitenLimit = v();
        z.nExtra &= static_cast<std::uint8_t>(~kExtraLimitEinheit);
    }
    if (flags & 0x800000) {
        z.nFixPos = v();
        z.nExtra &= static_cast<std::uint8_t>(~kExtraFixPosEinheit);
    }
    if (flags & 0x1000000) {
        z.nFixPos = v();
        z.nExtra |= kExtraFixPosEinheit;
    }
    if (flags & 0x2000000)
        z.nMaxZeichen = static_cast<std::int16_t>(wert == 1 ? 2 : wert);
    if (flags & 0x4000000)
        z.nStil |= kStilKuerzenPunkte;
    if (flags & 0x8000000)
        z.nExtra |= kExtraUnterstrichenSpalte;
    if (flags & 0x10000000)
        z.nStil |= kStilKursivSpalte;
    if (flags & 0x20000000)
        z.nStil |= kStilZentriertSpalte;
    if (flags & 0x40000000)
        z.nStil |= kStilKuerzenOhnePunkte;
}

void CListe::SetTeilFormat(int band, int a, int b, std::uint32_t flags)
{
    flags &= kTagMaske;
    Select(band);
    CListeAktuell& akt = ListeAktuell();
    CListeTeil& teil = *akt.pTeil;
    CListeGruppe* gruppe = akt.pGruppe;
    const auto kurz = [](int x) { return static_cast<std::int16_t>(x); };

    if (gruppe != nullptr) {
        if (flags & 0x001)
            gruppe->nLeerVor = kurz(a);
        if (flags & 0x002)
            gruppe->nLeerNach = kurz(b);
        if (flags & 0x020)
            gruppe->nTrennIntervall = kurz(a);
    }
    if (flags & 0x010)
        teil.nFlags |= kTeilGerahmt;
    if (flags & 0x040)
        teil.nMaxEintraege = kurz(a);
    if (flags & 0x080)
        teil.nSpalten = kurz(a);
    if (flags & 0x100)
        teil.nFlags |= kTeilSpaltenOhneAusgleich;
    // A slanted row group needs a row group to stand for.
    if ((flags & 0x200) && !teil.zeilenGruppen.empty()) {
        teil.nSchraegIndex = static_cast<std::int32_t>(teil.zeilenGruppen.size()) - 1;
        teil.nSchraegBreiteZeichen = a;
        teil.nSchraegHoeheZeichen = std::max(b, 5);
        teil.nFlags |= kTeilSchraeg;
        if (gruppe != nullptr)
            gruppe->nFlags |= kGruppeSchraeg;
    }
}

void CListe::SetSichtbareZellen(int n)
{
    if (CListeTeil* teil = ListeAktuell().pTeil)
        teil->nSichtbar = n == 0 ? 999 : n;
}
