// The diagnosis's check list, defect records, count text and colours, the
// defect grid and the selection of a defect.

#include "planning/diagfenster.h"

#include <algorithm>
#include <cstdio>

#include "base/land.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "model/daten.h"
#include "model/fachtagzaehler.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/kla.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/optimierung.h"

namespace {

std::string DiagZahlText(int wert)
{
    if (wert == CDiagFehler::kKeinWert) return {};
    return std::to_string(wert);
}

std::string DiagName(const CElement0* element) { return element != nullptr ? element->m_strName : std::string(); }

// "h.mm" of minutes since midnight.
std::string DiagMinutenText(int minuten)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", minuten / 60, minuten % 60);
    return text;
}

bool DiagHatManuelleUnt()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if ((unt->m_nFlags2 & CUnt::kGeloescht) == 0 && (unt->m_nFlags & CUnt::kManuell) != 0) return true;
    }
    return false;
}

// The lesson is one of the lesson list's and not deleted (no lesson: true).
bool DiagUntVorhanden(const CUnt* unt)
{
    if (unt == nullptr) return true;
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        if (eintrag.get() == unt) return (unt->m_nFlags2 & CUnt::kGeloescht) == 0;
    }
    return false;
}

}  // namespace

CDiagFenster& TheDiagFenster() { return TheSchule().Teil<CDiagFenster>(); }

void CDiagFenster::Reset()
{
    // The program's current range must not be left pointing at the emptied
    // working range: the school year's own range becomes current instead.
    if (m_bBereichGesetzt) {
        m_bBereichGesetzt = false;
        CSchuljahr& sj = TheSchuljahr();
        if (sj.m_pAktuellerBereich == &m_Arbeitsbereich) {
            sj.m_Bereich.Recount();
            sj.m_Bereich.MakeCurrent(1);
        }
    }
    m_aZeilen.clear();
    m_nAktZeile = -1;
    m_nMarkZeile = 0;
    m_aFehler.clear();
    m_Akt = {};
    m_Letzter = {};
    m_nGanze = m_nHalbe = m_nZaehler = m_nNenner = m_nSummeW = m_nBelegt = 0;
    m_nNichtSchultage = m_nVerfuegbar = m_nProzent = 0;
    m_Woche = CZeitbereich();
    m_Von.Clear();
    m_Bis.Clear();
    m_Arbeitsbereich = CZeitbereich();
    m_nMinGewicht = 0;
    m_bNullAusblenden = false;
    m_nAktiveAnsicht = 1;
    m_bBeschaeftigt = m_bNurTest = m_bGefunden = m_bNeuRechnenLaeuft = m_bFuellen = false;
    m_bLetzteMitPlanung = false;
    m_nVorbereitenWert = kVorbereitenWert;
    m_pRahmen = nullptr;
    m_Liste = {};
    m_Bild = {};
}

void CDiagFenster::Benachrichtigen() const
{
    if (m_Geaendert) m_Geaendert();
}

const CDiagZeile* CDiagFenster::AktZeile() const
{
    if (m_nAktZeile < 0 || m_nAktZeile >= static_cast<int>(m_aZeilen.size())) return nullptr;
    return &m_aZeilen[static_cast<std::size_t>(m_nAktZeile)];
}

int CDiagFenster::WeightValue(const CDiagZeile& zeile) const
{
    if (zeile.cGewicht < '0' || zeile.cGewicht > '9') return 5;
    return zeile.cGewicht - '0';
}

// ---- The check list ---------------------------------------------------------

void CDiagFenster::FillCheckList(bool neuRechnen)
{
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    const std::span<const CDiagPruefung> katalog = DiagKatalog(minuten);
    m_aZeilen.clear();
    m_aZeilen.reserve(kListenZeilen);
    m_nAktZeile = -1;
    m_nMarkZeile = 0;
    m_Liste = {};
    m_Liste.aZellen.push_back({"", LinguaText(8104, 3), LinguaText(6511, 3), LinguaText(16020, 8)});
    m_Liste.aAnzahlFarbe.push_back(kFarbeNormal);
    m_Liste.aTextFarbe.push_back(kFarbeNormal);
    const bool teilPlanung = TheOptimierung().m_bTeilLauf || DiagHatManuelleUnt();
    int index = 0;
    for (const CDiagPruefung& pruefung : katalog) {
        if (m_Fortschritt) m_Fortschritt(index, LinguaText(16020, 4) + " - " + DiagPruefungsText(pruefung.nText));
        ++index;
        if (pruefung.nPruefung == 41 && !teilPlanung) continue;
        if (pruefung.nPruefung == 47 && TheOptEinstellungen().m_nNurFreieTage == 0) continue;
        AddCheckLine(pruefung, neuRechnen);
    }
    if (!m_aZeilen.empty()) {
        m_nAktZeile = 0;
        m_Liste.nAktZeile = 1;
    }
    Benachrichtigen();
}

void CDiagFenster::NeueZeile(const CDiagZeile& zeile)
{
    const auto row = static_cast<std::size_t>(zeile.nZeile);
    if (m_Liste.aZellen.size() <= row) {
        m_Liste.aZellen.resize(row + 1);
        m_Liste.aAnzahlFarbe.resize(row + 1, kFarbeNormal);
        m_Liste.aTextFarbe.resize(row + 1, kFarbeNormal);
    }
    std::string text = LinguaText(zeile.nText, 2);
    const int grenze = TheOptEinstellungen().m_nGrenzstunde;
    if ((zeile.nText == 16070 || zeile.nText == 16071) && grenze != 0) {
        text += " (n=" + std::to_string(grenze + TheZeitraster().m_nErsteNummer - 1) + ")";
    }
    m_Liste.aZellen[row] = {LinguaText(zeile.nGruppe, 2), std::string(1, zeile.cGewicht), "", text};
    m_Liste.aAnzahlFarbe[row] = kFarbeNormal;
    m_Liste.aTextFarbe[row] = kFarbeNormal;
}

bool CDiagFenster::AddCheckLine(const CDiagPruefung& pruefung, bool neuRechnen)
{
    CDiagZeile zeile;
    zeile.strSpalten = pruefung.szSpalten;
    zeile.nPruefung = pruefung.nPruefung;
    zeile.nGruppe = pruefung.nGruppe;
    zeile.nText = pruefung.nText;
    zeile.nFlags = pruefung.nFlags;
    zeile.nHilfe = pruefung.nHilfe;
    zeile.cArt = pruefung.cArt;
    int gewicht = pruefung.nGewicht;
    const std::string& gewichte = TheOptEinstellungen().m_strGewichte;
    const auto zeichen = [&](int i) { return i >= 0 && i < static_cast<int>(gewichte.size()) ? gewichte[static_cast<std::size_t>(i)] : '0'; };
    if (gewicht == 11) {
        for (int i = 12; i <= 14; ++i) {
            if (zeichen(i) > zeichen(gewicht)) gewicht = i;
        }
    }
    zeile.nGewicht = gewicht;
    zeile.cGewicht = gewicht < 0 ? '*' : zeichen(gewicht);
    if (WeightValue(zeile) < m_nMinGewicht) return false;
    if (zeile.cArt == 'T' && TheDaten().GetListe('T') != nullptr && TheDaten().GetListe('T')->GetSize() == 0) return false;
    if (CProgModus::IsLightModus() && (zeile.nFlags & diagflag::kNichtLight) != 0 &&
        !((zeile.nFlags & diagflag::kLightFI) != 0 && GetLandKz() == "FI")) {
        return false;
    }
    zeile.nZeile = static_cast<int>(m_aZeilen.size()) + 1;
    m_aZeilen.push_back(zeile);
    NeueZeile(zeile);
    if (!neuRechnen) return true;
    const int vorher = m_nAktZeile;
    m_nAktZeile = static_cast<int>(m_aZeilen.size()) - 1;
    ComputeCheck();
    const bool prozent = (zeile.nFlags & diagflag::kProzent) != 0;
    const bool null = prozent ? m_nProzent == 0 : m_nGanze + m_nHalbe == 0;
    if (null && (m_bNullAusblenden || (zeile.nFlags & diagflag::kNullWeg) != 0)) {
        m_aZeilen.pop_back();
        m_Liste.aZellen.resize(m_aZeilen.size() + 1);
        m_Liste.aAnzahlFarbe.resize(m_aZeilen.size() + 1);
        m_Liste.aTextFarbe.resize(m_aZeilen.size() + 1);
        m_nAktZeile = vorher < static_cast<int>(m_aZeilen.size()) ? vorher : -1;
        return false;
    }
    m_Liste.aZellen[static_cast<std::size_t>(zeile.nZeile)][2] = CountText();
    ColourCount();
    m_Liste.nAktZeile = zeile.nZeile;
    return true;
}

bool CDiagFenster::SelectLine(int index)
{
    if (index < 0 || index >= static_cast<int>(m_aZeilen.size())) return false;
    m_nAktZeile = index;
    m_Liste.nAktZeile = m_aZeilen[static_cast<std::size_t>(index)].nZeile;
    ComputeCheck();
    return true;
}

// ---- Defects ------------------------------------------------------------------

int CDiagFenster::AddDefect()
{
    const CDiagZeile* zeile = AktZeile();
    const std::uint32_t flags = zeile != nullptr ? zeile->nFlags : 0;
    CDiagFehler& f = m_Akt;
    const auto verwerfen = [&] {
        m_Akt = {};
        return 0;
    };
    if (TheMinutenEinstellungen().m_bMinutenModus && f.pStunde == nullptr && f.pUnt == nullptr && f.pBesitzer == nullptr) {
        return verwerfen();
    }
    const bool hatLetzten = !m_aFehler.empty();
    const bool gleicherTag = f.pStunde != nullptr && m_Letzter.pStunde != nullptr && f.pStunde->m_nTag == m_Letzter.pStunde->m_nTag;
    if (hatLetzten && (flags & diagflag::kEinmalJeTag) != 0 && f.pBesitzer == m_Letzter.pBesitzer && gleicherTag) {
        return verwerfen();
    }
    if (hatLetzten && f.pBesitzer == m_Letzter.pBesitzer && f.pUnt == m_Letzter.pUnt && f.pFa == m_Letzter.pFa) {
        if ((flags & diagflag::kEinmalJeUnt) != 0) return verwerfen();
        if (f.pStunde == m_Letzter.pStunde || ((flags & diagflag::kEinmalJeTag) != 0 && gleicherTag)) return verwerfen();
    }
    if (m_bNurTest) {
        m_bGefunden = true;
        return verwerfen();
    }
    if (f.pUnt != nullptr && f.nWochenStd == CDiagFehler::kKeinWert) f.nWochenStd = f.pUnt->m_nStunden;
    if (f.pUnt != nullptr) m_nZaehler += f.pUnt->m_nStunden * std::max<int>(1, static_cast<int>(f.pUnt->m_apLe.size()));
    if (f.nWochenStd != CDiagFehler::kKeinWert) m_nSummeW += f.nWochenStd;
    f.nZeile = static_cast<int>(m_aFehler.size()) + 1;
    m_Letzter = f;
    m_aFehler.push_back(f);
    if (f.nGanze == 0 && f.nHalbe == 0) {
        m_nGanze += 1;
    } else {
        m_nGanze += f.nGanze;
        m_nHalbe += f.nHalbe;
    }
    m_Akt = {};
    return 0;
}

std::string CDiagFenster::CountText() const
{
    const CDiagZeile* zeile = AktZeile();
    std::string text;
    if (zeile != nullptr && (zeile->nFlags & diagflag::kProzent) != 0) {
        text = std::to_string(m_nProzent) + " %";
    } else {
        text = HalvesText(m_nGanze, m_nHalbe);
    }
    if (zeile != nullptr && (zeile->nFlags & diagflag::kSumme) != 0 && m_nSummeW > m_nGanze + m_nHalbe / 2) {
        text += " (" + std::to_string(m_nSummeW) + ")";
    }
    return text;
}

std::uint32_t CDiagFenster::CountColour() const
{
    const CDiagZeile* zeile = AktZeile();
    if (zeile == nullptr || zeile->nPruefung == 54) return kFarbeNormal;
    if ((zeile->nFlags & diagflag::kProzent) != 0) return m_nProzent >= 20 ? kFarbeAlarm : kFarbeNormal;
    const bool anzahl = m_nGanze + m_nHalbe != 0;
    return anzahl && (zeile->cGewicht == '*' || zeile->cGewicht == '5') ? kFarbeAlarm : kFarbeNormal;
}

void CDiagFenster::ColourCount()
{
    const CDiagZeile* zeile = AktZeile();
    if (zeile == nullptr) return;
    const auto row = static_cast<std::size_t>(zeile->nZeile);
    if (row < m_Liste.aAnzahlFarbe.size()) m_Liste.aAnzahlFarbe[row] = CountColour();
}

void CDiagFenster::ShowCheckHeader()
{
    const CDiagZeile* zeile = AktZeile();
    if (zeile == nullptr) return;
    if (m_nMarkZeile > 0 && static_cast<std::size_t>(m_nMarkZeile) < m_Liste.aTextFarbe.size()) {
        m_Liste.aTextFarbe[static_cast<std::size_t>(m_nMarkZeile)] = kFarbeNormal;
    }
    m_nMarkZeile = zeile->nZeile;
    if (static_cast<std::size_t>(m_nMarkZeile) < m_Liste.aTextFarbe.size()) {
        m_Liste.aTextFarbe[static_cast<std::size_t>(m_nMarkZeile)] = kFarbeMarker;
    }
    m_Bild.strGruppe = DiagGruppenText(zeile->nGruppe);
    m_Bild.strText = DiagPruefungsText(zeile->nText);
    const int grenze = TheOptEinstellungen().m_nGrenzstunde;
    if ((zeile->nText == 16070 || zeile->nText == 16071) && grenze != 0) {
        m_Bild.strText += " (n=" + std::to_string(grenze + TheZeitraster().m_nErsteNummer - 1) + ")";
    }
    m_Bild.strGewicht = LinguaText(8104, 1) + ": " + std::string(1, zeile->cGewicht);
}

void CDiagFenster::FillDefectGrid()
{
    const CDiagZeile* zeile = AktZeile();
    const std::string spalten = zeile != nullptr ? zeile->strSpalten : std::string();
    m_Bild.aZellen.assign(m_aFehler.size() + 1, std::vector<std::string>(spalten.size()));
    m_Bild.aZeilenFarbe.assign(m_aFehler.size() + 1, kFarbeNormal);
    m_Bild.aLegenden = {};
    m_Bild.nMarkZeile = 0;
    for (std::size_t i = 0; i < spalten.size(); ++i) FillDefectColumn(spalten[i], static_cast<int>(i));
    m_Bild.strAnzahl = LinguaText(1057, 2) + ": " + CountText();
}

void CDiagFenster::FillDefectColumn(char buchstabe, int spalte)
{
    const auto s = static_cast<std::size_t>(spalte);
    const CDiagSpaltenText text = DiagSpaltenText(buchstabe);
    if (!m_Bild.aZellen.empty() && s < m_Bild.aZellen[0].size()) m_Bild.aZellen[0][s] = text.strKopf;
    // The legend of column i (from 1) goes to the field of that column; with
    // five columns the fields stand in the order of the dialog (4 .. 1).
    if (spalte >= 1 && spalte <= 4) {
        const std::size_t anzahl = m_Bild.aZellen.empty() ? 0 : m_Bild.aZellen[0].size();
        const int feld = anzahl == 5 ? 5 - spalte : spalte;
        m_Bild.aLegenden[static_cast<std::size_t>(feld - 1)] = text.strLegende;
    }
    for (std::size_t i = 0; i < m_aFehler.size(); ++i) m_Bild.aZellen[i + 1][s] = DefectCell(buchstabe, m_aFehler[i]);
}

std::string CDiagFenster::DefectCell(char buchstabe, const CDiagFehler& f) const
{
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    const auto slotText = [&]() -> std::string {
        if (f.pStunde == nullptr) return {};
        if (!minuten) return f.pStunde->m_strName;
        std::string text = f.pStunde->m_strTag + "-" + DiagMinutenText(f.nBeginn);
        if (f.nLaenge != 0) text += " (" + std::to_string(f.nLaenge) + ")";
        return text;
    };
    switch (buchstabe) {
    case 'A': return f.pRaum != nullptr ? DiagName(f.pRaum->GetAusweichraum()) : std::string();
    case 'B': return f.pBand != nullptr ? f.pBand->m_strName : std::string();
    case 'D': return minuten && f.nDifferenz != CDiagFehler::kKeinWert ? DiagMinutenText(f.nDifferenz) : DiagZahlText(f.nDifferenz);
    case 'F': return DiagName(f.pFa);
    case 'G': return std::to_string(f.pRaum != nullptr ? f.pRaum->m_Planung.m_nRaumGewicht : 0);
    case 'H': return minuten ? DiagZahlText(f.nMinuten) : DiagZahlText(f.nZahl == CDiagFehler::kKeinWert ? f.nMinuten : f.nZahl);
    case 'K':
    case 'L':
    case 't': return DiagName(f.pBesitzer);
    case 'k': return f.pUnt != nullptr && !f.pUnt->m_apKla.empty() ? DiagName(f.pUnt->m_apKla.front()) : std::string();
    case 'l': {
        if (f.pElement == nullptr) return {};
        const std::string zweiter = f.pLe2 == nullptr || IsLePlatzhalter(f.pLe2) ? "?" : f.pLe2->m_strName;
        return f.pElement->m_strName + " (" + zweiter + ")";
    }
    case 'M': {
        const auto* le = dynamic_cast<const CLe*>(f.pElement);
        if (le == nullptr) return {};
        return std::to_string(minuten ? le->m_nHohlZeitMin : le->m_nHohlMin);
    }
    case 'm': {
        const auto* le = dynamic_cast<const CLe*>(f.pElement);
        if (le == nullptr) return {};
        return std::to_string(minuten ? le->m_nPausenZeitMax : le->m_nHohlMax);
    }
    case 'N': {
        std::string text = DiagZahlText(f.nZahl);
        if (!text.empty() && f.nHalbMarke != 0) text += ".5";
        return text;
    }
    case 'P':
    case 'S': return slotText();
    case 'R': return DiagName(f.pRaum);
    case 'r': return DiagName(f.pRaum2);
    case 'T': return f.pStunde != nullptr ? f.pStunde->m_strTag : std::string();
    case 'U': return f.pUnt != nullptr ? std::to_string(f.pUnt->m_nNummer) : std::string();
    case 'u': return f.pUnt2 != nullptr ? std::to_string(f.pUnt2->m_nNummer) : std::string();
    case 'V': {
        const auto* le = dynamic_cast<const CLe*>(f.pElement);
        return le != nullptr ? std::to_string(le->m_Planung.m_nLetzteVormittag) : std::string();
    }
    case 'v': return DiagZahlText(f.nVerfuegbar);
    case 'W': return DiagZahlText(f.nFachStunden);
    case 'w': return DiagZahlText(f.nWochenStd);
    case 'g': return DiagGrundText(f.nGrund);
    default: return {};
    }
}

bool CDiagFenster::SelectDefectRow(int zeile)
{
    if (m_bFuellen || zeile <= 0 || zeile > static_cast<int>(m_aFehler.size())) return false;
    // The lessons may have changed since the check was computed: a defect
    // whose lesson is gone is not selected, the check is computed again.
    const CDiagFehler& fehler = m_aFehler[static_cast<std::size_t>(zeile - 1)];
    if (!DiagUntVorhanden(fehler.pUnt) || !DiagUntVorhanden(fehler.pUnt2)) {
        ComputeCheck();
        return false;
    }
    m_Akt = fehler;
    m_Akt.nZeile = zeile;
    SelectDefect();
    return true;
}

void CDiagFenster::SelectDefect()
{
    std::fill(m_Bild.aZeilenFarbe.begin(), m_Bild.aZeilenFarbe.end(), kFarbeNormal);
    if (m_Akt.nZeile > 0 && static_cast<std::size_t>(m_Akt.nZeile) < m_Bild.aZeilenFarbe.size()) {
        m_Bild.aZeilenFarbe[static_cast<std::size_t>(m_Akt.nZeile)] = kFarbeMarker;
    }
    m_Bild.nMarkZeile = m_Akt.nZeile;
    CDaten& daten = TheDaten();
    int hint = 0;
    if (m_Akt.pUnt != nullptr) {
        daten.m_pAktUnt = m_Akt.pUnt;
        hint |= kHintUnt;
    }
    if (m_Akt.pBesitzer != nullptr) {
        daten.SetAktElement(m_Akt.pBesitzer);
        hint |= kHintElement;
    }
    if (m_Akt.pStunde != nullptr) {
        daten.m_nAktStunde = m_Akt.pStunde->m_nStunde;
        daten.m_nAktMinute = m_Akt.nBeginn;
        hint |= kHintStunde;
    }
    if (hint != 0 && !m_bNeuRechnenLaeuft) daten.UpdateAllViews(hint);
}

bool CDiagFenster::SetMinWeightText(const std::string& text)
{
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1000) break;
    }
    int w = v < 10 ? v : v / 10;
    w = std::clamp(w, 0, 4);
    if (w == m_nMinGewicht) return false;
    m_nMinGewicht = w;
    FillCheckList(false);
    SelectLine(0);
    return true;
}
