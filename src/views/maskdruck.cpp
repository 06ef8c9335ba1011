#include "views/maskdruck.h"

#include <memory>
#include <string>

#include "base/datum.h"
#include "base/statusleiste.h"
#include "base/tageswerte.h"
#include "base/texttabelle.h"
#include "base/werttext.h"
#include "grid/gridkern.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/modellglobale.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "optimiser/zeitwunschtext.h"
#include "report/liste.h"
#include "substitution/vtrzaehler.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

constexpr std::uint32_t kMaskDruckSpalte = 0x40000;
constexpr std::uint32_t kMaskDruckRechts = 0x41000;
constexpr std::uint32_t kMaskDruckFett = 4;
constexpr std::uint32_t kMaskDruckGroesse = 2;
constexpr std::uint32_t kMaskDruckKopf = 0xF7000003;
constexpr std::uint32_t kMaskDruckZeilen = 0xF7000010;
constexpr std::uint32_t kMaskDruckSeite = 0xF7000030;
constexpr std::uint32_t kMaskDruckSchraeg = 0xF7000200;
constexpr std::uint32_t kMaskDruckTrenner = 0x8000;
constexpr std::uint32_t kMaskDruckHalbtag = 0x10;
constexpr std::uint32_t kMaskDruckNachmittag = 0x10000;
constexpr std::uint32_t kMaskDruckTagName = 0xFB000001;

}  // namespace

CMaskDruck::~CMaskDruck() = default;

CMask0* CMaskDruck::Definition() const { return m_pMaske != nullptr ? m_pMaske->GetMask0() : nullptr; }

// ---- The field list ----------------------------------------------------------

void CMaskDruck::SpaltenAnlegen()
{
    CMask0& def = *Definition();
    CListe& liste = *m_pListe;
    def.SetDruckListe(&liste);
    def.m_nKopfTeil1 = liste.Teil(1, 8);
    def.m_nKopfTeil2 = liste.Teil(1, 8);
    if (m_nListArt == 1) {
        if (def.m_nDruckB != 0) liste.SetAufSeitenbreite(true);
        liste.SetFixSpalten(def.m_nErsteKopfSpalte != 0 ? 1 : 0);
        if (def.m_nSpaltenKopf == 1) liste.SetTeilFormat(def.m_nKopfTeil2, 8, 16, kMaskDruckSchraeg);
        if (def.m_nSpaltenKopf == 2) liste.SetTeilFormat(def.m_nKopfTeil2, 0, 12, kMaskDruckSchraeg);
    }
    def.m_nZeilenTeil = liste.Teil(1, 1);
    liste.SetTeilFormat(def.m_nZeilenTeil, 0, 0, kMaskDruckZeilen);
    def.BaueSpaltenKoepfe();
}

void CMaskDruck::SummenZeile()
{
    if (m_pMaske == nullptr || m_pMaske->GetGrid() == nullptr) return;
    CMask0& def = *Definition();
    const auto& felder = def.GetDruckFelder();
    const auto& zellen = def.GetSpaltenZellen();
    const std::size_t start = felder.size() > 2 && def.HatOption('F') ? 2 : 0;
    // The columns before the start stay empty: the cells still hold the
    // texts of the last row.
    for (std::size_t i = 0; i < start && i < zellen.size(); ++i) m_pListe->SetText(zellen[i], {});
    bool summe = false;
    for (std::size_t i = start; i < felder.size() && i < zellen.size(); ++i) {
        const CFeld& feld = *felder[i];
        std::string text = " ";
        if ((feld.m_nAnzeige & CFeld::kSumme) != 0) {
            summe = true;
            const bool zaehler =
                feld.m_nId == kFeldVertretungen || feld.m_nId == kFeldEntfaelle || feld.m_nId == kFeldZaehler;
            if (zaehler)
                text = VtrZaehlerText(static_cast<int>(feld.m_nSumme));
            else
                text = feld.m_nArt == CFeld::kDezimal ? FormatWert(feld.m_nSumme, 5) : std::to_string(feld.m_nSumme);
        }
        m_pListe->SetText(zellen[i], text);
    }
    if (summe) m_pListe->NeueZeile(def.m_nZeilenTeil, kZeileTabelle, 0, {});
}

// ---- Monthly accounts ------------------------------------------------------------

void CMaskDruck::MonatsKonten(int tag)
{
    const int ymd = CDatum::FromTag(tag).GetYmd();
    m_nMonat = ymd / 100 % 100;
    const int monatsTag = tag - (ymd % 100 - 1);
    const std::vector<CElement*> auswahl = TheAnsichtenVerw().m_ElementAuswahl.m_apElemente;
    m_apKonten.clear();
    m_apKonten.reserve(auswahl.size());
    m_nKontenFlag = 1;
    CMaskDruckFortschritt fortschritt(static_cast<int>(auswahl.size()));
    for (CElement* element : auswahl) {
        if (element == nullptr) continue;
        fortschritt.Schritt(element->m_strName);
        auto konto = std::make_unique<CMonatsKonto>(*element, monatsTag);
        konto->Rechnen(1, 0);
        m_apKonten.push_back(std::move(konto));
    }
}

// ---- Grids of property pages --------------------------------------------------------

void CMaskDruck::NeueZelle(std::size_t index, int zelle)
{
    if (index >= m_aSpaltenZellen.size()) m_aSpaltenZellen.resize(index + 1, 0);
    m_aSpaltenZellen[index] = zelle;
}

void CMaskDruck::SeitenTeile(const CGridKern& grid, bool erweitert)
{
    CListe& liste = *m_pListe;
    m_nKopfTeil = liste.Teil(1, 4);
    liste.SetTeilFormat(m_nKopfTeil, 1, 1, kMaskDruckKopf);
    m_nTitelZelle = liste.NeueZelle(m_nKopfTeil, 0);
    liste.SetZellFormat(m_nTitelZelle, 200, kMaskDruckGroesse | kMaskDruckFett);
    m_nTitelZelle2 = liste.NeueZelle(m_nKopfTeil, 0);
    liste.SetZellFormat(m_nTitelZelle2, 150, kMaskDruckGroesse);
    m_nTabellenTeil = liste.Teil(1, 1);
    liste.SetTeilFormat(m_nTabellenTeil, 1, 0, kMaskDruckSeite);
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) {
        const int zelle = liste.NeueZelle(m_nTabellenTeil, 0);
        liste.SetZellFormat(zelle, 0, 0);
        liste.SetZellFormat(zelle, 0, erweitert && spalte > 0 ? kMaskDruckRechts : kMaskDruckSpalte);
        NeueZelle(static_cast<std::size_t>(spalte), zelle);
    }
}

void CMaskDruck::SeiteDrucken(const CElement& element, const CGridKern& grid)
{
    CListe& liste = *m_pListe;
    liste.SetText(m_nTitelZelle, element.m_strName);
    liste.SetText(m_nTitelZelle2, m_nListArt == 17 ? LinguaText(22158, 1) : LinguaText(22160, 1));
    const CMask0* def = Definition();
    std::uint32_t flags = def != nullptr && def->HatOption('V') ? kZeileBlockSeite : kZeileBlock;
    for (int zeile = 0; zeile < grid.GetRows(); ++zeile) {
        for (int spalte = 0; spalte < grid.GetCols(); ++spalte) {
            const std::size_t i = static_cast<std::size_t>(spalte);
            if (i < m_aSpaltenZellen.size() && m_aSpaltenZellen[i] != 0)
                liste.SetText(m_aSpaltenZellen[i], grid.GetTextMatrix(zeile, spalte));
        }
        liste.NeueZeile(m_nTabellenTeil, flags, 0, {});
        flags = 0;
    }
}

// ---- Day requests ------------------------------------------------------------------

int CMaskDruck::NameSpalteAnlegen(int& kopf1, int& kopf2)
{
    CListe& liste = *m_pListe;
    m_nKopf1 = liste.Teil(1, 8);
    m_nKopf2 = liste.Teil(1, 8);
    m_nTabellenTeil = liste.Teil(1, 1);
    liste.SetTeilFormat(m_nTabellenTeil, 3, 0, kMaskDruckSeite);
    kopf1 = liste.NeueZelle(m_nKopf1, 0);
    kopf2 = liste.NeueZelle(m_nKopf2, 0);
    const int zelle = liste.NeueZelle(m_nTabellenTeil, 0);
    for (const int z : {kopf1, kopf2, zelle}) liste.SetZellFormat(z, 0, kMaskDruckTrenner);
    liste.SetText(kopf1, LinguaText(6520, 1));
    NeueZelle(0, zelle);
    return zelle;
}

void CMaskDruck::TageswunschKopf()
{
    CListe& liste = *m_pListe;
    int kopf1 = 0;
    int kopf2 = 0;
    NameSpalteAnlegen(kopf1, kopf2);
    std::size_t index = 1;
    for (int tag = 1; tag <= TheZeitraster().GetTage(); ++tag) {
        for (int halb = 0; halb < 2; ++halb) {
            const int k1 = liste.NeueZelle(m_nKopf1, 0);
            const int k2 = liste.NeueZelle(m_nKopf2, 0);
            const int zelle = liste.NeueZelle(m_nTabellenTeil, 0);
            for (const int z : {k1, k2, zelle}) liste.SetZellFormat(z, 0, kMaskDruckHalbtag);
            if (halb == 0) {
                for (const int z : {k1, k2, zelle}) liste.SetZellFormat(z, 0, kMaskDruckTrenner);
                liste.SetText(k1, WochentagText(tag, 0), kMaskDruckTagName);
                liste.SetText(k2, LinguaText(16506, 2));
            } else {
                for (const int z : {k2, zelle}) liste.SetZellFormat(z, 0, kMaskDruckNachmittag);
                liste.SetText(k2, LinguaText(16507, 2));
            }
            NeueZelle(index++, zelle);
        }
    }
}

void CMaskDruck::TageswunschZeile(const CElement& element, std::uint32_t flags)
{
    CListe& liste = *m_pListe;
    liste.SetText(m_aSpaltenZellen[0], element.m_strName);
    const CTagesWerte* werte = element.m_cArt == 'K' || element.m_cArt == 'L' ? element.GetTagesWerte() : nullptr;
    if (werte == nullptr || !werte->HasValues()) return;
    std::size_t index = 1;
    for (int tag = 1; tag <= TheZeitraster().GetTage() && tag < CTagesWerte::kWochentage; ++tag) {
        const std::uint32_t wort = werte->m_Tag[static_cast<std::size_t>(tag)];
        const std::uint8_t ganz = TagesCode(wort, CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag);
        for (const int halb : {CTagesWerte::kVormittag, CTagesWerte::kNachmittag}) {
            const std::uint8_t code = TagesCode(wort, CTagesWerte::kGespeichert + halb);
            if (index < m_aSpaltenZellen.size() && m_aSpaltenZellen[index] != 0)
                liste.SetText(m_aSpaltenZellen[index], ZeitwunschText(code != 0 ? code : ganz));
            ++index;
        }
    }
    liste.NeueZeile(m_nTabellenTeil, flags | kZeileTabelle, 0, {});
}

void CMaskDruck::ZusatzwunschKopf()
{
    CListe& liste = *m_pListe;
    int kopf1 = 0;
    int kopf2 = 0;
    NameSpalteAnlegen(kopf1, kopf2);
    std::size_t index = 1;
    for (const int text : {16506, 16507, 16508, 16509}) {
        for (int staerke = -3; staerke <= -1; ++staerke) {
            const int k1 = liste.NeueZelle(m_nKopf1, 0);
            const int k2 = liste.NeueZelle(m_nKopf2, 0);
            const int zelle = liste.NeueZelle(m_nTabellenTeil, 0);
            if (staerke == -3) liste.SetText(k1, LinguaText(text, 2));
            liste.SetText(k2, std::to_string(staerke));
            NeueZelle(index++, zelle);
        }
    }
}

void CMaskDruck::ZusatzwunschZeile(const std::string& name, const std::uint32_t* frei)
{
    CListe& liste = *m_pListe;
    liste.SetText(m_aSpaltenZellen[0], name);
    std::size_t index = 1;
    for (const int shift : {CTagesWerte::kFreieVormittage, CTagesWerte::kFreieNachmittage, CTagesWerte::kFreieHalbtage,
                            CTagesWerte::kFreieTage}) {
        for (int wort = 0; wort < 3; ++wort) {
            const int zahl = frei != nullptr ? TagesCode(frei[wort], shift) : 0;
            if (index < m_aSpaltenZellen.size() && m_aSpaltenZellen[index] != 0)
                liste.SetText(m_aSpaltenZellen[index], zahl != 0 ? std::to_string(zahl) : std::string());
            ++index;
        }
    }
    liste.NeueZeile(m_nTabellenTeil, kZeileTabelle, 0, {});
}

// ---- Progress ---------------------------------------------------------------------------

CMaskDruckFortschritt::CMaskDruckFortschritt(int schritte) : m_pLeiste(GetModellStatusLeiste())
{
    if (m_pLeiste != nullptr) m_pLeiste->StartProgress(schritte, 8087);
}

CMaskDruckFortschritt::~CMaskDruckFortschritt()
{
    if (m_pLeiste != nullptr) m_pLeiste->HideProgress();
}

void CMaskDruckFortschritt::Schritt(const std::string& name)
{
    if (m_pLeiste != nullptr) m_pLeiste->StepProgress(++m_nPosition, name);
}

// ---- Absences and reductions ------------------------------------------------------------

void CZeitraumDruckTeile::Anlegen(CListe& liste)
{
    // The same parts as the mask list: the title is the 200 % cell of the
    // first heading part, the element heading the 150 % cell of its part.
    CMask0& def = *m_Maske.GetMask0();
    def.BaueListenTeile(liste);
    m_nTitelZelle = def.m_nElementKopf200;
    m_nElementKopfTeil = def.m_nElementKopfTeil;
    m_nElementKopfZelle = def.m_nElementKopf150;
}
