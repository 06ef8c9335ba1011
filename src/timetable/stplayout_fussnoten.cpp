// The footnotes of a timetable grid and the abbreviation legend: which cells
// get a footnote number, the lines of every footnote, and the footnote and
// abbreviation tables of the printed timetable.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "base/zeitbereich.h"
#include "model/beschreibung.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/vertretungsdienste.h"
#include "report/liste.h"
#include "report/stpkopietext.h"
#include "substitution/vtrzustand.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/zellunterrichte.h"

namespace {

// Part 1 of the view's list holds the footnote table, part 2 the
// abbreviation legend.
constexpr int kFnTeil = 1;
constexpr int kLgTeil = 2;
constexpr std::uint32_t kFnKopfZelle = 0x40000;
constexpr std::uint32_t kFnTeilFormat = 0xF7000080;
constexpr std::uint32_t kFnGerahmt = 0x10;
constexpr std::uint32_t kFnOhneAusgleich = 0x100;
constexpr std::uint32_t kFnErsteZeile = 0xFE000001;
constexpr std::uint32_t kFnErsteZeileLinie = 0xFE000005;
constexpr std::uint32_t kFnFolgeZeile = 0xFE000401;
constexpr std::uint32_t kLgErsteZeile = 0xFE000101;
constexpr std::uint32_t kLgErsteZeileLinie = 0xFE000121;

int FnRumpf(int teil) { return liste::BandKennung(teil, 0, liste::kArtRumpf); }

// A table in the part of the list: a heading row group with one heading
// cell per text and a body of as many cells laid out in `spaltenZahl`
// newspaper columns. Nothing when the part already has its body cells.
void FnTabelleAnlegen(CListe& liste, int teil, const std::vector<std::string>& koepfe, std::uint32_t format,
                      int spaltenZahl)
{
    const std::size_t zellen = koepfe.size();
    if (liste.AnzahlTeile() > teil && liste.TeilAt(teil).pRumpf->zellen.size() >= zellen) return;
    ListeAktuell().pListe = &liste;
    const int kopf = liste.Teil(teil, 8);
    for (const std::string& text : koepfe) {
        const int zelle = liste.NeueZelle(kopf);
        liste.SetZellFormat(zelle, 0, kFnKopfZelle);
        liste.SetText(zelle, text);
    }
    const int rumpf = liste.Teil(teil, 1);
    for (std::size_t i = 0; i < zellen; ++i) liste.NeueZelle(rumpf);
    liste.SetTeilFormat(rumpf, spaltenZahl, 0, format);
}

// How many visible fields of the kind the cells of the shown kind have.
int FnFeldZahl(const std::vector<std::unique_ptr<CStpFeld>>& felder, char art)
{
    return static_cast<int>(std::count_if(felder.begin(), felder.end(), [art](const auto& feld) {
        return feld != nullptr && feld->m_cArt == art && !feld->IsHidden();
    }));
}

// The lesson's first and last day, its validity range's or its own dates.
void FnUntTage(const CUnt& unt, int& von, int& bis)
{
    const CZeitbereich* bereich = unt.m_pZeitbereich;
    von = bereich != nullptr ? bereich->m_Von.GetTag() : unt.m_VonDatum.GetTag();
    bis = bereich != nullptr ? bereich->m_Bis.GetTag() : unt.m_BisDatum.GetTag();
}

bool FnDatumWieSchuljahr(const CUnt& unt)
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    int von = 0;
    int bis = 0;
    FnUntTage(unt, von, bis);
    // A date not given is the school year's edge.
    return (von == 0 || von == jahr.GetBeginn().GetTag()) && (bis == 0 || bis == jahr.GetEnde().GetTag());
}

std::string FnWochenTypen(const CUnt& unt)
{
    return unt.m_pZeitbereich != nullptr ? unt.m_pZeitbereich->WeekTypesText() : std::string();
}

// The lesson's validity differs from the school year: other first or last
// day, or not every week.
bool FnBereichAbweichend(const CUnt& unt) { return !FnDatumWieSchuljahr(unt) || !FnWochenTypen(unt).empty(); }

std::string FnOhneLetztesKomma(std::string text)
{
    while (text.ends_with(", ")) text.resize(text.size() - 2);
    while (text.ends_with(',')) text.pop_back();
    return text;
}

// The time restrictions of a lesson entry in the time column from line s.
void FnZeitSpalte(CStpFussnote& fussnote, std::size_t s, const CUnt& unt, const CUntElemente& eintrag)
{
    if (!FnDatumWieSchuljahr(unt)) {
        int von = 0;
        int bis = 0;
        FnUntTage(unt, von, bis);
        fussnote.SetText(s, CTagInfo(von).m_strKurz + "-" + CTagInfo(bis).m_strKurz, CStpFussnote::kZeit);
    }
    std::string wochen = FnWochenTypen(unt);
    if (unt.m_pGru != nullptr) wochen += (wochen.empty() ? "" : " ") + unt.m_pGru->m_strName;
    fussnote.SetText(s, wochen, CStpFussnote::kZeit);
    const CUntStd* std = eintrag.m_pStd;
    if (IsMinutenStundenplan() && std != nullptr && std->HatTag()) {
        // Five-minute steps counted from 3:00.
        const int beginn = 180 + 5 * std->m_nBeginn;
        const int dauer = 5 * std->m_nLaenge;
        fussnote.SetText(s,
                         MinutesToText16(static_cast<std::int16_t>(beginn)) + "-" +
                             MinutesToText16(static_cast<std::int16_t>(beginn + dauer)) + " (" +
                             std::to_string(dauer) + ")",
                         CStpFussnote::kZeit);
    }
}

// The line is affected by the substitution state of its lesson entry.
bool FnZeileBetroffen(const CUntElementeEintrag& zeile)
{
    const CUntElemente* elemente = zeile.m_pElemente;
    IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr || elemente == nullptr || elemente->m_pVtrZustand == nullptr || elemente->m_pUnt == nullptr) {
        return false;
    }
    return dienste->IstZeileBetroffen(*elemente->m_pVtrZustand, *elemente->m_pUnt, zeile.m_nZeile);
}

// One coupling line: teacher, subject and room; then its text and classes.
void FnKoppZeile(CStpFussnote& fussnote, CUntElementeEintrag& zeile, const CStp& stp)
{
    const std::size_t start = fussnote.ZeilenZahl();
    const bool alias = !stp.HatFlag(CStp::kOhneAlias);
    int optionen = CUntElementeEintrag::kTxtOhneKlammerRaum;
    if (alias) optionen |= CUntElementeEintrag::kTxtAlias;
    const std::string leFaRa = FnOhneLetztesKomma(zeile.GetText(optionen));
    fussnote.SetText(start, leFaRa, CStpFussnote::kLeFaRa);
    if (leFaRa.empty()) return;
    fussnote.SetText(start, zeile.m_strText, CStpFussnote::kText);
    int klassenOptionen = alias ? 0 : CUntElementeEintrag::kKlOhneAlias;
    if (stp.HatFlag(CStp::kKlassenZusammen)) klassenOptionen |= CUntElementeEintrag::kKlGruppiert;
    zeile.BuildKlassenText(klassenOptionen);
    fussnote.AddKlassen(start, zeile.m_strKlassen, FnZeileBetroffen(zeile));
}

template <class T>
void FnNachName(std::vector<T*>& elemente)
{
    std::stable_sort(elemente.begin(), elemente.end(),
                     [](const T* a, const T* b) { return a->m_strName < b->m_strName; });
}

}  // namespace

// ---- Which cells get a footnote --------------------------------------------

bool CStpLayout::BrauchtFussnote(int option)
{
    CStpZelle* zelle = m_pAktZelle;
    if (zelle == nullptr) return false;
    zelle->m_nFussnote = 0;
    zelle->m_nZustand = static_cast<std::uint8_t>(zelle->m_nZustand & ~CStpZelle::kMehrAlsGezeigt);
    // In substitution planning a cell with records, an absence or an event
    // explains them in its footnote.
    const CVtrZustand* zustand = zelle->m_pVtrZustand.get();
    if (IstVertretungAktiv() && zustand != nullptr &&
        (!zustand->m_Vertretungen.empty() || !zustand->m_Vertretungen2.empty() || zustand->m_pAbsenz != nullptr)) {
        zelle->m_nZustand |= CStpZelle::kMehrAlsGezeigt;
        return true;
    }
    if (!zelle->HatUnterrichte() || zelle->m_apUnt.front() == nullptr) return false;
    const CUnt& unt = *zelle->m_apUnt.front();
    if ((unt.m_nFlags & CUnt::kNichtLegende) != 0) return false;
    zelle->m_nZustand |= CStpZelle::kMehrAlsGezeigt;
    if ((option & kFnJedeBelegte) != 0 || zelle->m_apUnt.size() > 1) return true;
    if (FnBereichAbweichend(unt)) return true;

    const auto& felder = ZellFelder();
    const int klassen = FnFeldZahl(felder, 'K');
    const int lehrer = FnFeldZahl(felder, 'L');
    const int raeume = FnFeldZahl(felder, 'R');
    const auto kla = static_cast<int>(unt.m_apKla.size());
    const auto le = static_cast<int>(unt.m_apLe.size());
    const auto raumZeilen = static_cast<int>(unt.m_aRaumZeilen.size());
    if ((kla > klassen && kla > 1) || (le > lehrer && le > 1)) return true;
    const bool zeilenText = std::any_of(unt.m_aKoppZeilen.begin(), unt.m_aKoppZeilen.end(),
                                        [](const CKoppZeile& zeile) { return !zeile.m_strText1.empty(); });
    if ((!unt.m_strText1.empty() || zeilenText) && FnFeldZahl(felder, 'X') == 0) return true;

    const CStpEl* element = zelle->m_pElement != nullptr ? zelle->m_pElement : m_pElement;
    switch (element != nullptr ? element->m_cArt : m_pStp->m_cArt) {
        case 'K':
        case 'T': return le > lehrer || raumZeilen > raeume;
        case 'L': return raumZeilen > raeume;
        case 'R': return le > lehrer || raumZeilen > 1;
        default: return false;
    }
}

int CStpLayout::AssignFussnote(int option)
{
    if (!BrauchtFussnote(option)) return 0;
    CStpZelle& zelle = *m_pAktZelle;
    for (const auto& fussnote : m_Fussnoten.m_apFussnoten) {
        if (fussnote->m_pZelle != nullptr && fussnote->m_pZelle->IsEqual(zelle)) {
            zelle.m_nFussnote = static_cast<std::uint16_t>(fussnote->m_nNummer);
            return fussnote->m_nNummer;
        }
    }
    const int nummer = ++m_Fussnoten.m_nZaehler;
    m_Fussnoten.m_apFussnoten.push_back(std::make_unique<CStpFussnote>(&zelle, nummer));
    zelle.m_nFussnote = static_cast<std::uint16_t>(nummer);
    return nummer;
}

void CStpLayout::AssignZellFussnote(int option)
{
    CStpZelle* zelle = m_pAktZelle;
    if (zelle == nullptr) return;
    const int haelften = zelle->ClassifyHalves();
    if ((haelften & CStpZelle::kHalbGanz) != 0 || !zelle->HatUnterrichte()) {
        AssignFussnote(option);
        return;
    }
    zelle->m_nFussnote = 0;
    const std::array halbe{std::pair{CStpZelle::kHalbErste, CStpZelle::kNurErste},
                           std::pair{CStpZelle::kHalbZweite, CStpZelle::kNurZweite}};
    for (const auto& [bit, kopie] : halbe) {
        auto& haelfte = bit == CStpZelle::kHalbErste ? zelle->m_pErsteHaelfte : zelle->m_pZweiteHaelfte;
        if (!haelfte) haelfte = std::make_unique<CStpZelle>();
        haelfte->CopyHalf(*zelle, kopie);
        haelfte->m_nFussnote = 0;
        if ((haelften & bit) == 0) continue;
        m_pAktZelle = haelfte.get();
        AssignFussnote(option);
    }
    m_pAktZelle = zelle;
}

void CStpLayout::AssignFussnoten(int option)
{
    m_Fussnoten.Leeren();
    CStpZelle* aktuell = m_pAktZelle;
    CStpEl* element = m_pElement;
    int ersteZeile = 1;
    int letzteZeile = m_nZeilen;
    int ersteSpalte = 1;
    int letzteSpalte = m_nSpalten;
    if ((option & kFnGanzesRaster) == 0) {
        ersteZeile = std::max(m_nErsteZeile, 1);
        ersteSpalte = std::max(m_nErsteSpalte, 1);
        letzteZeile = std::min(m_nZeilen, ersteZeile + m_nZeilenProSeite - 1);
        letzteSpalte = std::min(m_nSpalten, ersteSpalte + m_nSpaltenProSeite - 1);
    }
    for (int r = ersteZeile; r <= letzteZeile; ++r) {
        for (int c = ersteSpalte; c <= letzteSpalte; ++c) {
            m_pAktZelle = GetCell(r, c);
            if (m_pAktZelle != nullptr) AssignZellFussnote(option);
        }
    }
    m_pAktZelle = aktuell;
    m_pElement = element;
}

// ---- The lines of the footnotes --------------------------------------------

void CStpLayout::BuildFussnotenTexte()
{
    m_Fussnoten.m_apFaecher.clear();
    m_Fussnoten.m_apLehrer.clear();
    m_Fussnoten.m_apFaecher.reserve(30);
    m_Fussnoten.m_apLehrer.reserve(30);
    CStpZelle* aktuell = m_pAktZelle;
    CStpEl* element = m_pElement;
    for (const auto& fussnote : m_Fussnoten.m_apFussnoten) {
        fussnote->m_aZeilen.clear();
        CStpZelle* zelle = fussnote->m_pZelle;
        if (zelle == nullptr) continue;
        if (zelle->m_pElement != nullptr) m_pElement = zelle->m_pElement;
        m_pAktZelle = zelle;
        FillCellCollection();
        PrepareCell();
        CZellUnterrichte unterrichte;
        unterrichte.Fill(zelle->m_apUnt, zelle->m_apStd, m_pElement, m_apWeitere, zelle->m_nStunde,
                         zelle->m_nPeriode, 0);
        // A minute cell of a format that separates colliding lessons lists,
        // from its second lesson on, only those that start and end with it.
        const bool nurGleiche = IsMinutenStundenplan() && m_pStp->HatFlag(CStp::kKollisionenTrennen) &&
                                zelle->m_nMinuteLaenge > 0;
        for (std::size_t i = 0; i < unterrichte.GetAnzahl(); ++i) {
            CUntElemente* eintrag = unterrichte.GetEintrag(i);
            if (eintrag == nullptr || eintrag->m_pUnt == nullptr) continue;
            if (nurGleiche && i > 0 &&
                (eintrag->m_pStd == nullptr || MinuteVon(*eintrag->m_pStd) != zelle->m_nMinuteVon ||
                 MinutenLaenge(*eintrag->m_pStd) != zelle->m_nMinuteLaenge)) {
                continue;
            }
            const CUnt& unt = *eintrag->m_pUnt;
            const std::size_t s = fussnote->ZeilenZahl();
            fussnote->SetText(s, unt.m_strText1, CStpFussnote::kText);
            if (unt.m_pBeschreibung != nullptr) {
                fussnote->SetText(s, unt.m_pBeschreibung->m_strLangname, CStpFussnote::kText);
            }
            PtrArrayAddMissing(unt.m_apFa, m_Fussnoten.m_apFaecher);
            PtrArrayAddMissing(unt.m_apLe, m_Fussnoten.m_apLehrer);
            for (CUntElementeEintrag& zeile : eintrag->m_aEintraege) FnKoppZeile(*fussnote, zeile, *m_pStp);
            FnZeitSpalte(*fussnote, s, unt, *eintrag);
        }
        if (IstVertretungAktiv() && zelle->m_pVtrZustand != nullptr) fussnote->AddVertretungen(*zelle->m_pVtrZustand);
    }
    m_pAktZelle = aktuell;
    m_pElement = element;
}

// ---- The tables of the print ---------------------------------------------------

void CStpLayout::PrintFussnotenKopf(CListe& liste)
{
    std::uint32_t format = kFnTeilFormat;
    if (m_pStp->HatFlag(CStp::kLegendeRahmen)) format |= kFnGerahmt;
    if (m_pStp->m_nFormat > 10 && (m_nFlags & kHtml) == 0) format |= kFnOhneAusgleich;
    FnTabelleAnlegen(liste, kFnTeil,
                     {LinguaText(11557, 2),
                      LinguaText(6021, 2) + "," + LinguaText(6023, 2) + "," + LinguaText(6022, 2),
                      LinguaText(6020, 2), LinguaText(1003, 2), LinguaText(6058, 7)},
                     format, m_pStp->GetFussnotenSpalten());
}

void CStpLayout::PrintFussnoten(CListe& liste)
{
    PrintFussnotenKopf(liste);
    ListeAktuell().pListe = &liste;
    const int rumpf = FnRumpf(kFnTeil);
    const auto zelle = [rumpf](int i) { return liste::ZellKennung(rumpf, i); };
    const std::uint32_t erste = m_pStp->HatFlag(CStp::kLegendeRahmen) ? kFnErsteZeileLinie : kFnErsteZeile;
    for (const auto& fussnote : m_Fussnoten.m_apFussnoten) {
        liste.SetText(zelle(0), fussnote->m_strLabel);
        bool ersteZeile = true;
        for (const CStpFussnotenZeile& zeile : fussnote->m_aZeilen) {
            liste.SetText(zelle(1), zeile.m_strLeFaRa);
            liste.SetText(zelle(2), zeile.m_strKlassen);
            liste.SetText(zelle(3), zeile.m_strText);
            liste.SetText(zelle(4), zeile.m_strZeit);
            liste.NeueZeile(rumpf, ersteZeile ? erste : kFnFolgeZeile);
            ersteZeile = false;
        }
    }
}

void CStpLayout::PrintLegendenKopf(CListe& liste)
{
    std::uint32_t format = kFnTeilFormat;
    if (m_pStp->HatFlag(CStp::kKuerzelRahmen)) format |= kFnGerahmt;
    if (m_pStp->m_nFormat > 10) format |= kFnOhneAusgleich;
    FnTabelleAnlegen(liste, kLgTeil, {LinguaText(1004, 2), LinguaText(1002, 2)}, format,
                     m_pStp->GetLegendenSpalten());
}

void CStpLayout::PrintLegende(CListe& liste)
{
    PrintLegendenKopf(liste);
    ListeAktuell().pListe = &liste;
    const int rumpf = FnRumpf(kLgTeil);
    const bool linien = m_pStp->HatFlag(CStp::kKuerzelRahmen);
    const auto schreibe = [&](const auto& elemente) {
        bool erste = true;
        for (const CElement* element : elemente) {
            liste.SetText(liste::ZellKennung(rumpf, 0), element->m_strName);
            liste.SetText(liste::ZellKennung(rumpf, 1), element->m_strLangname);
            if (erste) {
                liste.NeueZeile(rumpf, linien ? kLgErsteZeileLinie : kLgErsteZeile, 2);
            } else {
                liste.NeueZeile(rumpf, linien ? kFnErsteZeileLinie : kFnErsteZeile);
            }
            erste = false;
        }
    };
    if ((m_pStp->m_nKuerzelArt & CStp::kKuerzelFaecher) != 0) {
        std::vector<CFa*> faecher = m_Fussnoten.m_apFaecher;
        std::erase(faecher, nullptr);
        FnNachName(faecher);
        schreibe(faecher);
    }
    if ((m_pStp->m_nKuerzelArt & CStp::kKuerzelLehrer) != 0) {
        std::vector<CLe*> lehrer = m_Fussnoten.m_apLehrer;
        std::erase(lehrer, nullptr);
        FnNachName(lehrer);
        schreibe(lehrer);
    }
}

std::vector<SStpTextGruppe> CStpLayout::FussnotenGruppen()
{
    AssignFussnoten(kFnGanzesRaster);
    BuildFussnotenTexte();
    std::vector<SStpTextGruppe> gruppen;
    for (const auto& fussnote : m_Fussnoten.m_apFussnoten) {
        SStpTextGruppe& gruppe = gruppen.emplace_back();
        gruppe.text = fussnote->m_strLabel;
        for (const CStpFussnotenZeile& zeile : fussnote->m_aZeilen) {
            gruppe.eintraege.push_back({zeile.m_strLeFaRa, zeile.m_strKlassen, zeile.m_strZeit, zeile.m_strText});
        }
    }
    return gruppen;
}

// ---- The legend services the printed sheets call ------------------------------

void CStpLayout::SammleLegende(int art) { AssignFussnoten(art); }

void CStpLayout::OrdneLegende() { BuildFussnotenTexte(); }

int CStpLayout::LegendeInListe(CListe& liste)
{
    PrintFussnoten(liste);
    return static_cast<int>(m_Fussnoten.m_apFussnoten.size());
}

void CStpLayout::KuerzelInListe(CListe& liste) { PrintLegende(liste); }

void CStpLayout::LegendenListeVorbereiten(CListe& liste)
{
    PrintFussnotenKopf(liste);
    if (m_pStp->m_nFormat <= 10) PrintLegendenKopf(liste);
}
