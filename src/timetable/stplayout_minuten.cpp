// The minute timetable's layout: lessons stand at their begin minute with
// their length along a time axis. The cells of one day form an ordered list
// of the day's lessons; each cell keeps its begin, length, gaps, the
// sub-column of colliding lessons and its place on the axis, of which a
// window (scrolled by hours) is shown.

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpzelle.h"

namespace {

// A placement's begin counts five-minute steps from 3:00.
constexpr int kMntErsteMinute = 3 * 60;
constexpr int kMntSchritt = 5;
// A group of colliding lessons uses at most this many sub-columns.
constexpr int kMntMaxSpalten = 3;

// The value limited to [low, high]; unchanged when high lies below low.
int MntClamp(int low, int wert, int high) { return high < low ? wert : std::clamp(wert, low, high); }

// The next multiple of 10 (a multiple stays).
int MntZehner(int wert) { return wert % 10 == 0 ? wert : wert - (((wert % 10) + 10) % 10) + 10; }

// The day of a cell's slot; 0 when the slot is not in the time grid.
int MntTagDerZelle(const CStpZelle& zelle)
{
    const CZrStunde* s = TheZeitraster().GetStunde(zelle.m_nStunde);
    return s != nullptr ? s->m_nTag : 0;
}

// The first and last minute of a day of the time grid.
int MntTagBeginn(int tag)
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    return def != nullptr ? def->m_aBereich[0] : TheZeitraster().m_nTagBeginn;
}

int MntTagEnde(int tag)
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    return def != nullptr ? def->m_aBereich[1] : TheZeitraster().m_nTagEnde;
}

int MntZellEnde(const CStpZelle& zelle) { return zelle.m_nMinuteVon + zelle.m_nMinuteLaenge; }

// The cells of one line of the grid (row -1: down column `spalte`, else
// along row `zeile`), those of `tag` only when it is given.
std::vector<CStpZelle*> MntLinie(const CStpLayout& layout, int zeile, int spalte, int tag)
{
    std::vector<CStpZelle*> linie;
    const auto& zellen = layout.Zellen();
    const bool laengs = zeile < 0;
    const int anzahl = laengs ? layout.m_nZeilen : layout.m_nSpalten;
    for (int k = 1; k <= anzahl; ++k) {
        const int r = laengs ? k : zeile;
        const int c = laengs ? spalte : k;
        if (r < 1 || c < 1 || r > layout.m_nZeilen || c > layout.m_nSpalten) continue;
        const auto index = static_cast<std::size_t>(layout.m_nSpalten) * static_cast<std::size_t>(r - 1) +
                           static_cast<std::size_t>(c - 1);
        if (index >= zellen.size()) continue;
        CStpZelle* zelle = zellen[index].get();
        if (zelle->m_nStunde == 0) continue;
        if (layout.GetLayoutCode() >= 20 && zelle->m_pElement == nullptr) continue;
        if (tag > 0 && MntTagDerZelle(*zelle) != tag) continue;
        linie.push_back(zelle);
    }
    return linie;
}

// The absolute row and column of a cell of the layout.
void MntZellPosition(const CStpLayout& layout, const CStpZelle* zelle, int& zeile, int& spalte)
{
    const auto& zellen = layout.Zellen();
    const auto it = std::find_if(zellen.begin(), zellen.end(), [zelle](const auto& z) { return z.get() == zelle; });
    const auto index = static_cast<int>(it - zellen.begin());
    const int spalten = std::max(1, layout.m_nSpalten);
    zeile = index / spalten + 1;
    spalte = index % spalten + 1;
}

// Empties a cell but keeps what the grid gave it: slot, element, period and
// date.
void MntLeeren(CStpZelle& zelle)
{
    CStpEl* element = zelle.m_pElement;
    const int stunde = zelle.m_nStunde;
    const std::uint16_t periode = zelle.m_nPeriode;
    const CDatum datum = zelle.m_Datum;
    zelle.Clear();
    zelle.m_pElement = element;
    zelle.m_nStunde = stunde;
    zelle.m_nPeriode = periode;
    zelle.m_Datum = datum;
}

// The lessons and minute values of `quelle` move into the empty `ziel`.
void MntInhaltUebergeben(CStpZelle& ziel, CStpZelle& quelle)
{
    for (std::size_t i = 0; i < quelle.m_apUnt.size(); ++i) ziel.Add(quelle.m_apUnt[i], quelle.m_apStd[i]);
    ziel.m_nMinuteVon = quelle.m_nMinuteVon;
    ziel.m_nMinuteLaenge = quelle.m_nMinuteLaenge;
    ziel.m_nLueckeVor = quelle.m_nLueckeVor;
    ziel.m_nLueckeNach = quelle.m_nLueckeNach;
    ziel.m_nMinuteSpalte = quelle.m_nMinuteSpalte;
    ziel.m_nMinuteSpalten = quelle.m_nMinuteSpalten;
    MntLeeren(quelle);
}

// The sub-columns of colliding lessons along one day's cells: a group of
// overlapping cells shares at most three sub-columns; a fourth collision
// takes sub-column 1 and starts a new group of three.
void MntSpaltenVerteilen(const std::vector<CStpZelle*>& linie)
{
    std::vector<CStpZelle*> gruppe;
    std::array<int, kMntMaxSpalten + 1> enden{};
    int anzahl = 1;
    int weitestesEnde = 0;
    const auto abschliessen = [&]() {
        for (CStpZelle* z : gruppe) z->m_nMinuteSpalten = static_cast<std::uint8_t>(anzahl);
        gruppe.clear();
    };
    for (CStpZelle* zelle : linie) {
        if (!zelle->HatUnterrichte()) continue;
        const int beginn = zelle->m_nMinuteVon;
        const int ende = MntZellEnde(*zelle);
        if (gruppe.empty() || beginn >= weitestesEnde) {
            abschliessen();
            anzahl = 1;
            enden.fill(0);
            enden[1] = ende;
            weitestesEnde = ende;
            zelle->m_nMinuteSpalte = 0;
            gruppe.push_back(zelle);
            continue;
        }
        if (anzahl == 1) {
            anzahl = 2;
            for (CStpZelle* z : gruppe) z->m_nMinuteSpalte = 1;
        }
        int spalte = 0;
        for (int k = 1; k <= anzahl && spalte == 0; ++k) {
            if (enden[static_cast<std::size_t>(k)] <= beginn) spalte = k;
        }
        if (spalte == 0 && anzahl < kMntMaxSpalten) spalte = ++anzahl;
        if (spalte == 0) {
            abschliessen();
            anzahl = kMntMaxSpalten;
            enden.fill(0);
            spalte = 1;
        }
        enden[static_cast<std::size_t>(spalte)] = std::max(enden[static_cast<std::size_t>(spalte)], ende);
        weitestesEnde = std::max(weitestesEnde, ende);
        zelle->m_nMinuteSpalte = static_cast<std::uint8_t>(spalte);
        gruppe.push_back(zelle);
    }
    abschliessen();
}

}  // namespace

bool CStpLayout::IsMinutenLayout() { return TheMinutenEinstellungen().m_bMinutenModus; }

int CStpLayout::MinuteVon(const CUntStd& std) { return kMntErsteMinute + std.m_nBeginn * kMntSchritt; }

int CStpLayout::MinutenLaenge(const CUntStd& std) { return std.m_nLaenge * kMntSchritt; }

int CStpLayout::MinutenSkala() const { return std::max(1, m_pStp->m_nGroesseJe50); }

void CStpLayout::EnsureMinuteLayout()
{
    if (!IsMinutenLayout()) return;
    if (m_pMinutenSkala == nullptr) m_pMinutenSkala = std::make_unique<CStpMinutenSkala>(m_pStp, this);
    m_pStp->NormalizeMinute();
}

void CStpLayout::CalcDayMinuteRanges()
{
    if (m_pMinutenSkala == nullptr) return;
    CStpMinutenSkala& skala = *m_pMinutenSkala;
    const CZeitraster& raster = TheZeitraster();
    const int m0 = std::max<int>(m_pStp->m_nErsteMinute, raster.m_nTagBeginn);
    const int w0 = skala.m_nErsterOffset;
    const int w1 = skala.m_nLetzterOffset;
    const int tage = skala.GetTagZahl();
    if (m_nLayoutCode == 1 || m_nLayoutCode == 10) {
        for (int d = 1; d <= tage; ++d) {
            CStpMinutenSkala::Tag& tag = skala.TagZeile(d);
            tag.nFensterVon = m0 + w0;
            tag.nFensterBis = m0 + w1;
            tag.nFensterPosVon = w0;
            tag.nFensterPosBis = w1;
        }
        m_nMinutenGesamt = std::max(0, skala.m_nBisLetztemTag - skala.m_nVorErstemTag);
        return;
    }
    const int e = std::min<int>(m_pStp->m_nLetzteMinute, raster.m_nTagEnde);
    int h = 0;
    for (int d = 1; d <= tage; ++d) {
        CStpMinutenSkala::Tag& tag = skala.TagZeile(d);
        int b = std::max(m0, MntTagBeginn(d));
        int f = std::min(e, MntTagEnde(d));
        const int laenge = std::max(0, f - b);
        int start = h;
        int ende = h + laenge;
        if (w0 > start && w0 < ende) {
            b += w0 - start;
            start = w0;
        }
        if (w1 > start && w1 < ende) {
            f -= ende - w1;
            ende = w1;
        }
        tag.nFensterVon = b;
        tag.nFensterBis = f;
        tag.nFensterPosVon = start;
        tag.nFensterPosBis = ende;
        h += laenge;
    }
    m_nMinutenGesamt = h;
}

void CStpLayout::FitMinuteWindow()
{
    if (m_pMinutenSkala == nullptr) return;
    CStpMinutenSkala& skala = *m_pMinutenSkala;
    const bool quer = (m_nFlags & kZeitQuer) != 0;
    const int s = MinutenSkala();
    // 1. The extent along the axis and the window's start.
    int ausdehnung = quer ? m_nBreite : m_nHoehe;
    const int anfang = skala.m_nVorErstemTag;
    const int ende = std::max(anfang, skala.m_nBisLetztemTag);
    int t = std::max(MntZehner(skala.m_nErsterOffset), anfang);
    // 2. Every line across the axis is shown.
    int kopf = 0;
    if (quer) {
        m_nSpaltenProSeite = m_nSpaltenPassend = m_nSpaltenTeil = m_nSpalten;
        kopf = m_nKopfBreite;
    } else {
        m_nZeilenProSeite = m_nZeilenPassend = m_nZeilenTeil = m_nZeilen;
        kopf = m_nKopfHoehe;
    }
    // 3. Visible minutes and the extent they take.
    m_nSichtMinuten = MntClamp(60, (ausdehnung - kopf) * 50 / s, ende - anfang);
    ausdehnung = std::min(ausdehnung, m_nSichtMinuten * s / 50 + kopf);
    m_nMinutenAusdehnung = ausdehnung;
    (quer ? m_nBreite : m_nHoehe) = ausdehnung;
    // 4. The window, pulled back before the range's end.
    int u = t + m_nSichtMinuten;
    if (u > ende) {
        t = MntZehner(std::max(ende - m_nSichtMinuten, anfang));
        u = ende;
    }
    skala.m_nErsterOffset = t;
    skala.m_nLetzterOffset = u;
    // 5. The days' windows.
    CalcDayMinuteRanges();
    // 6. The selected cell stays in the window.
    if (m_pSelZelle == nullptr || m_pSelZelle->m_nMinuteLaenge == 0) return;
    const auto drin = [t, u](const CStpZelle& z) {
        return z.m_nMinutePos >= t && z.m_nMinutePos + std::min<int>(z.m_nMinuteLaenge, 8) <= u;
    };
    if (drin(*m_pSelZelle)) return;
    const int zeile = m_nSelZeile;
    const int spalte = m_nSelSpalte;
    CStpZelle* vorher = m_pSelZelle;
    const int schritt = m_pSelZelle->m_nMinutePos < t ? 1 : -1;
    while (StepSelection(schritt)) {
        if (drin(*m_pSelZelle)) return;
    }
    m_nSelZeile = zeile;
    m_nSelSpalte = spalte;
    m_pSelZelle = vorher;
}

void CStpLayout::SetMinuteExtent()
{
    if (m_pMinutenSkala == nullptr) return;
    const CStpMinutenSkala& skala = *m_pMinutenSkala;
    const int ganz = (skala.m_nBisLetztemTag - skala.m_nVorErstemTag) * MinutenSkala() / 50;
    if ((m_nFlags & kZeitQuer) != 0) {
        m_nBreite = ganz + m_nKopfBreite;
    } else {
        m_nHoehe = ganz + m_nKopfHoehe;
    }
    FitMinuteWindow();
}

void CStpLayout::ScrollMinutes(int betrag, int flags)
{
    if (m_pMinutenSkala == nullptr) return;
    m_pMinutenSkala->m_nErsterOffset += (flags & kScrollMinuten) != 0 ? betrag : betrag * 60;
    FitMinuteWindow();
    m_pLetztesElement = nullptr;
}

bool CStpLayout::MinuteScroll(int code, int position)
{
    if (m_pMinutenSkala == nullptr) return false;
    CStpMinutenSkala& skala = *m_pMinutenSkala;
    const int vorher = skala.m_nErsterOffset;
    const int seite = m_nSichtMinuten * 4 / 5 / 60;
    switch (code) {
    case kScrollZeileAuf: ScrollMinutes(-1, 0); break;
    case kScrollZeileAb: ScrollMinutes(1, 0); break;
    case kScrollSeiteAuf:
    case kScrollSeiteAb:
        // Less than an hour a page only refreshes the bar.
        if (seite < 1) return false;
        ScrollMinutes(code == kScrollSeiteAuf ? -seite : seite, 0);
        break;
    case kScrollPosition:
    case kScrollZiehen:
        skala.m_nErsterOffset = skala.m_nVorErstemTag + (position - 1) * 60;
        FitMinuteWindow();
        break;
    case kScrollAnfang:
        skala.m_nErsterOffset = skala.m_nVorErstemTag;
        FitMinuteWindow();
        break;
    case kScrollEnde:
        skala.m_nErsterOffset = skala.m_nBisLetztemTag - m_nSichtMinuten;
        FitMinuteWindow();
        break;
    default:
        return false;
    }
    return skala.m_nErsterOffset != vorher;
}

// ---- Cells ---------------------------------------------------------------------

void CStpLayout::AddMinuteUnt(CUnt& unt, CUntStd& std)
{
    const int tag = int{std.m_nTag};
    int zeile = -1;
    int spalte = -1;
    switch (m_nLayoutCode) {
    case 1: spalte = FindDayIndex(tag); break;
    case 10: zeile = FindDayIndex(tag); break;
    case 20: zeile = m_nZeilenZaehler; break;
    default: spalte = m_nSpaltenZaehler; break;
    }
    if (zeile == 0 || spalte == 0) return;
    AddMinuteLesson(unt, std, zeile, spalte);
    if (m_pStp->HatFlag(CStp::kKollisionenTrennen)) MntSpaltenVerteilen(MntLinie(*this, zeile, spalte, tag));
}

void CStpLayout::AddMinuteLesson(CUnt& unt, CUntStd& std, int zeile, int spalte)
{
    CStpZelle* zelle = FindMinuteCell(zeile, spalte, std, true);
    if (zelle == nullptr) return;
    const int beginn = MinuteVon(std);
    const int ende = beginn + MinutenLaenge(std);
    zelle->m_nMinuteVon = static_cast<std::uint16_t>(beginn);
    AddToMinuteCell(*zelle, unt, std);
    // Lessons that overlap join each other's cells.
    const std::vector<CStpZelle*> linie = MntLinie(*this, zeile, spalte, int{std.m_nTag});
    const auto hier = std::find(linie.begin(), linie.end(), zelle);
    if (hier == linie.end()) return;
    const auto verbinden = [&](CStpZelle& andere, bool rueckwaerts) {
        const std::vector<CUnt*> unterrichte = andere.m_apUnt;
        const std::vector<CUntStd*> platzierungen = andere.m_apStd;
        AddToMinuteCell(andere, unt, std);
        for (std::size_t i = 0; i < unterrichte.size(); ++i) {
            const CUntStd& p = *platzierungen[i];
            const bool ueberlappt = rueckwaerts ? MinuteVon(p) + MinutenLaenge(p) > beginn : MinuteVon(p) < ende;
            if (ueberlappt) AddToMinuteCell(*zelle, *unterrichte[i], *platzierungen[i]);
        }
    };
    for (auto it = linie.begin(); it != hier; ++it) {
        if ((*it)->HatUnterrichte() && MntZellEnde(**it) > beginn) verbinden(**it, true);
    }
    for (auto it = hier + 1; it != linie.end(); ++it) {
        if ((*it)->HatUnterrichte() && (*it)->m_nMinuteVon < ende) verbinden(**it, false);
    }
}

void CStpLayout::AddToMinuteCell(CStpZelle& zelle, CUnt& unt, CUntStd& std)
{
    if (std::find(zelle.m_apUnt.begin(), zelle.m_apUnt.end(), &unt) != zelle.m_apUnt.end()) return;
    if (!zelle.HatUnterrichte()) {
        m_AktEintrag.nGesetzt = static_cast<std::int16_t>(std::min(m_AktEintrag.nGesetzt + MinutenLaenge(std), 0x7FFF));
    }
    // The placements are ordered: with option 'C' the one equal to the cell
    // first; otherwise those at the cell's begin first, then by begin,
    // longer before shorter.
    const bool trennen = m_pStp->HatFlag(CStp::kKollisionenTrennen);
    const auto schluessel = [&zelle, trennen](const CUntStd& p) {
        const int beginn = MinuteVon(p);
        const int laenge = MinutenLaenge(p);
        const bool gleich = beginn == zelle.m_nMinuteVon && laenge == zelle.m_nMinuteLaenge;
        return std::tuple{trennen && !gleich, beginn != zelle.m_nMinuteVon, beginn, -laenge};
    };
    const auto neu = schluessel(std);
    std::size_t stelle = 0;
    while (stelle < zelle.m_apStd.size() && !(neu < schluessel(*zelle.m_apStd[stelle]))) ++stelle;
    zelle.Add(&unt, &std);
    for (std::size_t n = zelle.m_apUnt.size() - 1; n > stelle; --n) zelle.AnsEnde(stelle);
    if (zelle.m_apStd.size() == 1) zelle.m_nMinuteLaenge = static_cast<std::uint16_t>(MinutenLaenge(std));
}

CStpZelle* CStpLayout::FindMinuteCell(int zeile, int spalte, const CUntStd& std, bool einfuegen)
{
    const int tag = int{std.m_nTag};
    // Layouts 1 and 10 have a line per day; the others walk the cells of
    // the placement's day.
    const std::vector<CStpZelle*> linie = MntLinie(*this, zeile, spalte, m_nLayoutCode > 10 ? tag : 0);
    const int beginn = MinuteVon(std);
    const int laenge = MinutenLaenge(std);
    const bool trennen = m_pStp->HatFlag(CStp::kKollisionenTrennen);
    const bool zusammen = m_pStp->HatFlag(CStp::kGleicherBeginnZusammen);
    for (std::size_t k = 0; k < linie.size(); ++k) {
        CStpZelle& zelle = *linie[k];
        if (!zelle.HatUnterrichte()) return &zelle;
        const CUntStd& erste = *zelle.m_apStd.front();
        const int ersterBeginn = MinuteVon(erste);
        const int ersteLaenge = MinutenLaenge(erste);
        if (ersterBeginn == beginn) {
            if (m_bZiehenGleicherBeginn || !trennen) return &zelle;
            if (ersteLaenge == laenge && (zusammen || &erste == &std)) return &zelle;
        }
        const bool danach = beginn > ersterBeginn || (beginn == ersterBeginn && laenge > ersteLaenge);
        if (danach) continue;
        if (!einfuegen) return nullptr;
        // This cell and the following ones move on by one; the last cell's
        // lessons have no place left in the line.
        MntLeeren(*linie.back());
        for (std::size_t j = linie.size() - 1; j > k; --j) MntInhaltUebergeben(*linie[j], *linie[j - 1]);
        return &zelle;
    }
    return nullptr;
}

void CStpLayout::PositionMinuteCells(int flags)
{
    if (m_pMinutenSkala == nullptr) return;
    CalcDayMinuteRanges();
    const CStpMinutenSkala& skala = *m_pMinutenSkala;
    const bool quer = (m_nFlags & kZeitQuer) != 0;
    const int linien = quer ? m_nZeilen : m_nSpalten;
    for (int n = 1; n <= linien; ++n) {
        const std::vector<CStpZelle*> linie = MntLinie(*this, quer ? n : -1, quer ? -1 : n, 0);
        int vorigerTag = -1;
        int vorigesEnde = 0;
        CStpZelle* vorige = nullptr;
        for (CStpZelle* zelle : linie) {
            const int tag = MntTagDerZelle(*zelle);
            if (tag != vorigerTag) {
                vorigerTag = tag;
                vorigesEnde = MntTagBeginn(tag);
                vorige = nullptr;
            }
            const int tagEnde = MntTagEnde(tag);
            if (zelle->HatUnterrichte()) {
                const CUntStd& erste = *zelle->m_apStd.front();
                const int beginn = MinuteVon(erste);
                const int laenge = MinutenLaenge(erste);
                zelle->m_nMinuteVon = static_cast<std::uint16_t>(beginn);
                zelle->m_nMinuteLaenge = static_cast<std::uint16_t>(laenge);
                zelle->m_nLueckeVor = static_cast<std::uint16_t>(std::max(0, beginn - vorigesEnde));
                zelle->m_nLueckeNach = static_cast<std::uint16_t>(std::max(0, tagEnde - beginn - laenge));
                if (vorige != nullptr) vorige->m_nLueckeNach = zelle->m_nLueckeVor;
                vorigesEnde = beginn + laenge;
                vorige = zelle;
            } else {
                zelle->m_nMinuteVon = static_cast<std::uint16_t>(std::max(0, vorigesEnde));
                zelle->m_nMinuteLaenge = static_cast<std::uint16_t>(std::max(0, tagEnde - vorigesEnde));
                zelle->m_nLueckeVor = 0;
                zelle->m_nLueckeNach = 0;
            }
            if (tag >= 1 && tag <= skala.GetTagZahl()) {
                const CStpMinutenSkala::Tag& zeile = skala.GetTagZeile(tag);
                zelle->m_nMinutePos = zeile.nFensterPosVon + zelle->m_nMinuteVon - zeile.nFensterVon;
            }
        }
    }
    if ((flags & kAuswahlMinuteFolgen) == 0 || m_nAuswahlMinute < 0) return;
    // The selection moves to the cell of its line at the remembered minute.
    const int zeile = m_nErsteZeile + m_nSelZeile - 1;
    const int spalte = m_nErsteSpalte + m_nSelSpalte - 1;
    for (int k = 1; k <= (quer ? m_nSpalten : m_nZeilen); ++k) {
        const int r = quer ? zeile : k;
        const int c = quer ? k : spalte;
        const int index = ZellIndex(r, c);
        if (index < 0) continue;
        CStpZelle* zelle = m_apZellen[static_cast<std::size_t>(index)].get();
        if (!zelle->HatUnterrichte() || m_nAuswahlMinute < zelle->m_nMinuteVon || m_nAuswahlMinute >= MntZellEnde(*zelle)) {
            continue;
        }
        m_nSelZeile = r - m_nErsteZeile + 1;
        m_nSelSpalte = c - m_nErsteSpalte + 1;
        m_pSelZelle = zelle;
        return;
    }
}

bool CStpLayout::StepSelection(int schritt)
{
    if (schritt == 0) return false;
    const bool quer = (m_nFlags & kZeitQuer) != 0;
    int zeile = m_nErsteZeile + m_nSelZeile - 1;
    int spalte = m_nErsteSpalte + m_nSelSpalte - 1;
    int& laeufer = quer ? spalte : zeile;
    const int grenze = quer ? m_nSpalten : m_nZeilen;
    for (;;) {
        laeufer += schritt;
        if (laeufer < 1 || laeufer > grenze) return false;
        const int index = ZellIndex(zeile, spalte);
        if (index < 0) continue;
        CStpZelle* zelle = m_apZellen[static_cast<std::size_t>(index)].get();
        if (!zelle->HatUnterrichte()) continue;
        m_nSelZeile = zeile - m_nErsteZeile + 1;
        m_nSelSpalte = spalte - m_nErsteSpalte + 1;
        m_pSelZelle = zelle;
        return true;
    }
}

CStpLayout::SMinutenLeiste CStpLayout::GetMinutenLeiste() const
{
    SMinutenLeiste leiste;
    if (m_pMinutenSkala == nullptr) return leiste;
    const CStpMinutenSkala& skala = *m_pMinutenSkala;
    const int stunden = (std::max(0, skala.m_nBisLetztemTag - skala.m_nVorErstemTag) + 59) / 60;
    leiste.seite = std::max(1, m_nSichtMinuten / 60);
    leiste.gesamt = std::max(1, stunden - leiste.seite + 1);
    leiste.position = std::clamp((skala.m_nErsterOffset - skala.m_nVorErstemTag) / 60 + 1, 1, leiste.gesamt);
    return leiste;
}

bool CStpLayout::IsMinutenFensterTeil() const
{
    if (m_pMinutenSkala == nullptr) return false;
    const CStpMinutenSkala& skala = *m_pMinutenSkala;
    return skala.m_nErsterOffset > skala.m_nVorErstemTag || skala.m_nLetzterOffset < skala.m_nBisLetztemTag;
}

bool CStpLayout::MinuteToCell(int tag, int minute, int& zeile, int& spalte) const
{
    int z = -1;
    int s = -1;
    switch (m_nLayoutCode) {
    case 1: s = FindDayIndex(tag); break;
    case 10: z = FindDayIndex(tag); break;
    case 20: z = m_nErsteZeile + m_nSelZeile - 1; break;
    default: s = m_nErsteSpalte + m_nSelSpalte - 1; break;
    }
    if (z == 0 || s == 0) return false;
    for (CStpZelle* zelle : MntLinie(*this, z, s, m_nLayoutCode > 10 ? tag : 0)) {
        if (!zelle->HatUnterrichte()) continue;
        const int von = zelle->m_nMinuteVon;
        if (minute < von || minute >= von + std::max<int>(1, zelle->m_nMinuteLaenge)) continue;
        MntZellPosition(*this, zelle, zeile, spalte);
        return true;
    }
    return false;
}

bool CStpLayout::HitMinute(int achse, int& zeile, int& spalte) const
{
    if (m_pMinutenSkala == nullptr) return false;
    const bool quer = (m_nFlags & kZeitQuer) != 0;
    const int position = m_pMinutenSkala->m_nErsterOffset + std::max(0, achse);
    const std::vector<CStpZelle*> linie = MntLinie(*this, quer ? zeile : -1, quer ? -1 : spalte, 0);
    for (CStpZelle* zelle : linie) {
        const int laenge = std::max<int>(1, zelle->m_nMinuteLaenge);
        if (!zelle->HatUnterrichte() || position < zelle->m_nMinutePos || position >= zelle->m_nMinutePos + laenge) continue;
        MntZellPosition(*this, zelle, zeile, spalte);
        return true;
    }
    return false;
}

CStpZelle* CStpLayout::GetCellAt(int& zeile, int& spalte, int minute)
{
    if (!IsMinutenLayout() || minute < 0) return GetCell(zeile, spalte);
    const bool quer = (m_nFlags & kZeitQuer) != 0;
    const int anzahl = quer ? m_nSpalten : m_nZeilen;
    for (int k = 1; k <= anzahl; ++k) {
        const int r = quer ? zeile : k;
        const int c = quer ? k : spalte;
        const int index = ZellIndex(r, c);
        if (index < 0) continue;
        CStpZelle* zelle = m_apZellen[static_cast<std::size_t>(index)].get();
        const bool beginntDa = std::any_of(zelle->m_apStd.begin(), zelle->m_apStd.end(),
                                           [minute](const CUntStd* p) { return p != nullptr && MinuteVon(*p) == minute; });
        if (!beginntDa) continue;
        zeile = r;
        spalte = c;
        return zelle;
    }
    return nullptr;
}

void CStpLayout::SetBerichtZelle(int minute, int zeile, int spalte, const CStpZelle* zelle)
{
    // A table row per five minutes after the heading lines.
    const int kopf = std::max<int>(1, m_pStp->m_nKopfZeilen);
    int zeit = std::max(0, minute) / 5 + 2 + (kopf - 1);
    int quer = ((m_nFlags & kZeitQuer) != 0 ? zeile : spalte) + 1;
    if (m_pStp->HatFlag(CStp::kTageswechsel) && zelle != nullptr) {
        // Every earlier day adds its intermediate heading.
        const int tage = std::max(0, MntTagDerZelle(*zelle) - m_pStp->m_nErsterTag);
        zeit += kopf * tage;
    }
    if ((m_nFlags & kZeitQuer) != 0) {
        m_nBerichtZeile = quer;
        m_nBerichtSpalte = zeit;
    } else {
        m_nBerichtZeile = zeit;
        m_nBerichtSpalte = quer;
    }
}
