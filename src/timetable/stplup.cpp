#include "timetable/stplup.h"

#include <algorithm>
#include <cstdio>

#include "base/minutentext.h"
#include "base/progmodus.h"
#include "base/schrift.h"
#include "base/schriftschaetzkontext.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/unthilfen.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/zeitwunschtext.h"
#include "planning/pdlg.h"
#include "substitution/absenz.h"
#include "substitution/veranstaltung.h"
#include "substitution/vtrzustand.h"
#include "timetable/stp.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stplayoutsicht.h"
#include "timetable/stpzelle.h"
#include "timetable/zellunterrichte.h"

namespace {

// "d.m." of a date.
std::string StpLupTagText(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%d.%d.", ymd % 100, ymd / 100 % 100);
    return puffer;
}

void StpLupFarbe(CGridKern& grid, grid::Zelle was, int z1, int s1, int z2, int s2, std::uint32_t farbe)
{
    grid.SetCell(was, z1, s1, z2, s2, CGridWert(static_cast<std::int32_t>(farbe)));
}

}  // namespace

CStpLup::CStpLup(CGridKern& grid) : m_Grid(grid) {}

std::string CStpLup::Klammern(const std::string& text)
{
    if (text.empty() || (text.front() == '(' && text.back() == ')')) return text;
    return "(" + text + ")";
}

void CStpLup::InitGrid()
{
    m_Grid.SetEditable(0);
    // The format's magnifier font, or the planning window's font.
    CSchrift* schrift = nullptr;
    if (m_pLayout != nullptr) schrift = &m_pLayout->GetStp().m_aSchriften[CStp::kLupenSchrift];
    if (m_pPDlg != nullptr) schrift = &m_pPDlg->GetFenster().m_Schrift;
    if (schrift != nullptr && schrift->m_nGroesse > 0) {
        CSchaetzKontext kontext;
        schrift->ApplyToGrid(m_Grid, kontext);
    }
    // A new set-up starts from empty rows (the texts of an earlier layout go).
    m_Grid.SetRows(1);
    m_Grid.SetRows(kStartZeilen);
    m_Grid.SetFixedRows(1);
    m_Grid.SetFixedCols(0);
    m_nLetzteZeile = 0;
    m_nSpalteMinuten = m_bMinuten ? 3 : -1;
    const int versatz = m_bMinuten ? 1 : 0;
    m_nSpalteZeit = 3 + versatz;
    m_nSpalteStudenten = 4 + versatz;
    m_nSpalteText = 5 + versatz;
    m_nSpalteBand = 6 + versatz;
    m_nSpalten = 7 + versatz;
    m_Grid.SetCols(m_nSpalten);
    for (int s = 0; s < m_nSpalten; ++s) {
        m_Grid.SetColAlignment(s, s == m_nSpalteStudenten ? grid::kRechts : grid::kLinks);
        m_Grid.SetFixedAlignment(s, grid::kLinks);
    }
    m_Grid.SetTextMatrix(0, 0, LinguaText(19054, 2));
    m_Grid.SetTextMatrix(0, 1, LinguaText(19064, 1));
    m_Grid.SetTextMatrix(0, 2, LinguaText(6020, 2));
    if (m_bMinuten) m_Grid.SetTextMatrix(0, m_nSpalteMinuten, LinguaText(16214, 1));
    m_Grid.SetTextMatrix(0, m_nSpalteZeit, LinguaText(6058, 6));
    m_Grid.SetTextMatrix(0, m_nSpalteStudenten, LinguaText(6521, 3));
    m_Grid.SetTextMatrix(0, m_nSpalteText, LinguaText(6050, 1));
    m_Grid.SetTextMatrix(0, m_nSpalteBand, LinguaText(40211, 1));
    m_bLight = CProgModus::IsLightModus();
    for (int s = 0; s < m_nSpalten; ++s) {
        m_Grid.SetColHidden(s, m_bLight && (s == m_nSpalteZeit || s == m_nSpalteStudenten || s == m_nSpalteBand));
    }
    m_Grid.AutoSize(0, m_nSpalten - 1);
    m_aZeilen.assign(1, {});
}

void CStpLup::UpdateFromLayout()
{
    CStpLayout* layout = m_pLayout;
    if (layout == nullptr || layout->Zellen().empty()) return;
    const CStp& stp = layout->GetStp();
    m_bAlias = !stp.HatFlag(CStp::kOhneAlias);
    m_bKlassenZusammen = stp.HatFlag(CStp::kKlassenZusammen);
    m_pElement = layout->m_pElement;
    layout->FixSelection();
    CStpZelle* zelle = layout->m_pSelZelle;
    m_apUnt.clear();
    m_apStd.clear();
    m_nStunde = 0;
    m_Datum = {};
    m_nPauseVor = m_nPauseNach = 0;
    m_nPeriode = 0;
    m_pVtrZustand = nullptr;
    if (zelle != nullptr) {
        // Substitution planning prepares the cell's state first.
        CStpZelle* aktuell = layout->m_pAktZelle;
        layout->m_pAktZelle = zelle;
        layout->PrepareCell();
        layout->m_pAktZelle = aktuell;
        // A cell kept in two half cells shows the half selected in the
        // timetable.
        const CStpZelle* halbe = zelle->m_pErsteHaelfte != nullptr && zelle->m_pZweiteHaelfte != nullptr
                                     ? (layout->m_nHaelfte == 2 ? zelle->m_pZweiteHaelfte.get() : zelle->m_pErsteHaelfte.get())
                                     : zelle;
        m_nStunde = zelle->m_nStunde;
        m_nPeriode = zelle->m_nPeriode;
        m_Datum = zelle->m_Datum;
        m_apUnt = halbe->m_apUnt;
        m_apStd = halbe->m_apStd;
        m_nPauseVor = zelle->m_nLueckeVor;
        m_nPauseNach = zelle->m_nLueckeNach;
        m_pVtrZustand = zelle->m_pVtrZustand;
    } else {
        m_nStunde = layout->GetVisibleSlot(layout->m_nSelZeile, layout->m_nSelSpalte);
    }
    m_astrZusatz.clear();
    Fill();
}

void CStpLup::SetText(int zeile, int spalte, const std::string& text)
{
    if (zeile < 1 || spalte < 0 || spalte >= m_nSpalten) return;
    if (static_cast<int>(m_aZeilen.size()) <= zeile) m_aZeilen.resize(static_cast<std::size_t>(zeile) + 1);
    if (m_Grid.GetRows() <= zeile) m_Grid.SetRows(std::max(zeile + 1, 2));
    m_Grid.SetTextMatrix(zeile, spalte, text);
    m_nLetzteZeile = std::max(m_nLetzteZeile, zeile);
}

void CStpLup::Leeren()
{
    if (m_nLetzteZeile > 0) {
        for (int z = 1; z <= m_nLetzteZeile && z < m_Grid.GetRows(); ++z) {
            for (int s = 0; s < m_nSpalten; ++s) m_Grid.SetTextMatrix(z, s, {});
        }
        const int bis = std::min(m_nLetzteZeile, m_Grid.GetRows() - 1);
        StpLupFarbe(m_Grid, grid::Zelle::Hintergrund, 1, 0, bis, m_nSpalten - 1, kHintergrund);
        StpLupFarbe(m_Grid, grid::Zelle::Vordergrund, 1, 0, bis, m_nSpalten - 1, kSchrift);
    }
    m_nLetzteZeile = 0;
    m_Grid.SetRow(0);
    m_Grid.SetCol(0);
    m_aZeilen.assign(1, {});
}

const CStpLupZeilen* CStpLup::GetZeile(int zeile) const
{
    if (zeile < 1 || zeile >= static_cast<int>(m_aZeilen.size())) return nullptr;
    return &m_aZeilen[static_cast<std::size_t>(zeile)];
}

int CStpLup::StpLupFreieZeile(int spalte, int bis) const
{
    for (int z = 1; z < bis; ++z) {
        if (z >= m_Grid.GetRows() || m_Grid.GetTextMatrix(z, spalte).empty()) return z;
    }
    return 0;
}

void CStpLup::Fill()
{
    if (!StpLupHatSpalten() || m_bKeinUpdate || m_pElement == nullptr) return;
    // Nothing while this layout or any other output writes HTML.
    if ((m_pLayout != nullptr && (m_pLayout->m_nFlags & CStpLayout::kHtml) != 0) || HtmlAusgabeLaeuft()) return;
    if (TheZeitraster().GetStunde(m_nStunde) == nullptr) return;
    Leeren();
    CZellUnterrichte sammlung;
    // Every coupling line; the element's own lines are marked.
    sammlung.Fill(m_apUnt, m_apStd, m_pElement, {}, m_nStunde, m_nPeriode, 1, m_pVtrZustand.get());
    // Substitution planning: the event of the slot, the slot's
    // substitutions, and the lessons they name that stand at the slot
    // without standing in the cell.
    if (IstVertretungAktiv() && !m_Datum.IsEmpty()) {
        StpLupVeranstaltung();
        if (StpLupVertretungen()) {
            sammlung.Fill(m_apUnt, m_apStd, m_pElement, {}, m_nStunde, m_nPeriode, 1, m_pVtrZustand.get());
        }
    }
    m_nSumme1 = m_nSumme2 = 0;
    m_bMitStudenten = false;
    for (std::size_t i = 0; i < sammlung.GetAnzahl(); ++i) {
        CUntElemente* eintrag = sammlung.GetEintrag(i);
        m_pAktUnt = eintrag->m_pUnt;
        m_pAktStd = i < m_apStd.size() ? m_apStd[i] : nullptr;
        if (m_pAktUnt == nullptr || (m_bMinuten && m_pAktStd == nullptr)) continue;
        StpLupUnterricht(*eintrag, i);
    }
    if (m_bMitStudenten && m_nLetzteZeile >= 2) {
        const int z = m_nLetzteZeile + 1;
        SetText(z, m_nSpalteStudenten,
                m_nSumme2 != 0 ? std::to_string(m_nSumme1) + " (" + std::to_string(m_nSumme2) + ")"
                               : std::to_string(m_nSumme1));
        SetText(z, m_nSpalteStudenten - 1, LinguaText(6062, 2));
    }
    m_Grid.SetRows(std::max(m_nLetzteZeile + 1, 2));
    StpLupZeitwunsch();
    const int zeilen = m_Grid.GetRows();
    for (const std::string& text : m_astrZusatz) {
        const int z = StpLupFreieZeile(m_nSpalteText, zeilen);
        if (z > 0) SetText(z, m_nSpalteText, text);
    }
    m_Grid.AutoSize(0, m_nSpalten - 1);
    if (m_fnNachFuellen) m_fnNachFuellen();
}

void CStpLup::StpLupUnterricht(CUntElemente& eintrag, std::size_t index)
{
    CUnt& unt = *m_pAktUnt;
    m_strUntText = unt.m_strText1;
    m_strBeschreibung = unt.m_pBeschreibung != nullptr ? unt.m_pBeschreibung->m_strLangname : std::string();
    std::string label = std::to_string(unt.m_nNummer);
    if (m_pAktStd != nullptr &&
        ((m_pAktStd->m_nFlags & CUntStd::kFixiert) != 0 || (unt.m_nFlags & CUnt::kFixiert) != 0)) {
        label += "*";
    }
    const int erste = m_nLetzteZeile + 1;
    SetText(erste, 0, label);
    if (m_bMinuten && m_pAktStd != nullptr) {
        // Five-minute steps from 3:00.
        const int von = 180 + 5 * m_pAktStd->m_nBeginn;
        const int dauer = 5 * m_pAktStd->m_nLaenge;
        char puffer[48];
        std::snprintf(puffer, sizeof puffer, " (%d) / %d, %d", dauer, m_nPauseVor, m_nPauseNach);
        SetText(erste, m_nSpalteMinuten,
                MinutesToText16(static_cast<std::int16_t>(von)) + "-" +
                    MinutesToText16(static_cast<std::int16_t>(von + dauer)) + puffer);
    }
    int letzteLinie = 0;
    for (std::size_t z = 0; z < eintrag.m_aEintraege.size(); ++z) {
        const int reihe = z == 0 ? erste : m_nLetzteZeile + 1;
        StpLupKoppZeile(eintrag, eintrag.m_aEintraege[z], reihe);
        // The rows the line wrote reach its line.
        letzteLinie = std::max(eintrag.m_aEintraege[z].m_nZeile, 0);
        for (int r = reihe; r <= m_nLetzteZeile; ++r) {
            m_aZeilen[static_cast<std::size_t>(r)] = {m_pAktUnt, m_pAktStd, nullptr, letzteLinie, static_cast<int>(index)};
        }
    }
    m_strUntText.clear();
    m_strBeschreibung.clear();
    StpLupZeit(erste);
    // Bands, one per row from the lesson's first row.
    std::vector<CUntFolg*> baender;
    FindUntFolgen(m_pAktUnt, baender, 0);
    int bandZeile = erste;
    for (CUntFolg* band : baender) SetText(bandZeile++, m_nSpalteBand, band->m_strName);
    // Rows below the lines (times, bands) belong to the lesson's last line.
    for (int r = erste; r <= m_nLetzteZeile; ++r) {
        auto& rec = m_aZeilen[static_cast<std::size_t>(r)];
        if (rec.pUnt == nullptr) rec = {m_pAktUnt, m_pAktStd, nullptr, letzteLinie, static_cast<int>(index)};
        if (r < bandZeile) rec.pBand = baender[static_cast<std::size_t>(r - erste)];
    }
}

void CStpLup::StpLupKoppZeile(CUntElemente& eintrag, CUntElementeEintrag& zeile, int reihe)
{
    int opt = 0;
    if (!m_bAlias) opt |= CUntElementeEintrag::kKlOhneAlias;
    if (m_bKlassenZusammen) opt |= CUntElementeEintrag::kKlGruppiert;
    zeile.BuildKlassenText(opt);
    const bool betroffen = m_pVtrZustand != nullptr && (eintrag.m_nZustand & CUntElemente::kVertretung) != 0;
    const std::string lefara = zeile.GetText(m_bAlias ? CUntElementeEintrag::kTxtAlias : 0);
    SetText(reihe, 1, betroffen ? Klammern(lefara) : lefara);
    if ((zeile.m_nZustand & CUntElementeEintrag::kPasst) != 0) {
        StpLupFarbe(m_Grid, grid::Zelle::Hintergrund, reihe, 1, reihe, 1, kMarkiert);
    }
    SetText(reihe, 2, betroffen ? Klammern(zeile.m_strKlassen) : zeile.m_strKlassen);
    // Students of the line: listed students as "n (m)", else the stated number.
    const auto linie = static_cast<std::size_t>(std::max(zeile.m_nZeile, 0));
    if (linie < m_pAktUnt->m_aKoppZeilen.size()) {
        const CKoppZeile& kz = m_pAktUnt->m_aKoppZeilen[linie];
        const CFa* fa = kz.m_nFaIndex > 0 && kz.m_nFaIndex <= m_pAktUnt->m_apFa.size()
                            ? m_pAktUnt->m_apFa[kz.m_nFaIndex - 1u]
                            : nullptr;
        const bool liste = m_pAktUnt->HasSchueler();
        int n = kz.GetSchueler();
        int m = 0;
        if (liste) {
            const auto& studenten = m_pAktUnt->m_pSchueler->m_apStudenten;
            n = static_cast<int>(std::count_if(studenten.begin(), studenten.end(), [this, fa](const CStudent* s) {
                return s != nullptr && s->GetWahlFuerKurs(m_pAktUnt, fa) != nullptr;
            }));
            m = kz.GetSchueler();
        }
        if (n != 0) {
            SetText(reihe, m_nSpalteStudenten,
                    liste ? std::to_string(n) + " (" + std::to_string(m) + ")" : std::to_string(n));
            m_nSumme1 += n;
            m_nSumme2 += m;
            m_bMitStudenten = true;
        }
    }
    // Texts, one per row from the line's row.
    int textZeile = reihe;
    for (std::string* text : {&m_strUntText, &m_strBeschreibung}) {
        if (!text->empty()) {
            SetText(textZeile++, m_nSpalteText, *text);
            text->clear();
        }
    }
    if (!zeile.m_strText.empty()) SetText(textZeile, m_nSpalteText, zeile.m_strText);
}

void CStpLup::StpLupZeit(int erste)
{
    const CUnt& unt = *m_pAktUnt;
    int zeitZeile = erste;
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    if (!unt.m_VonDatum.IsEmpty() && (unt.m_VonDatum.GetTag() != jahr.GetBeginn().GetTag() ||
                                      unt.m_BisDatum.GetTag() != jahr.GetEnde().GetTag())) {
        SetText(zeitZeile++, m_nSpalteZeit, StpLupTagText(unt.m_VonDatum) + "-" + StpLupTagText(unt.m_BisDatum));
    }
    const bool wochen =
        unt.m_pZeitbereich != nullptr && unt.m_pZeitbereich->m_nWochentypen != CZeitbereich::kAlleWochentypen;
    if (wochen || unt.m_pGru != nullptr) {
        std::string text = wochen ? unt.m_pZeitbereich->WeekTypesText() : std::string();
        text += " ";
        if (unt.m_pGru != nullptr) text += unt.m_pGru->m_strName;
        SetText(zeitZeile++, m_nSpalteZeit, text);
    }
    if (m_pAktStd != nullptr && (m_pAktStd->m_nFlags & CUntStd::kHaelften) != 0) {
        const CZrStunde* slot = TheZeitraster().GetStunde(m_nStunde);
        const std::string name = slot != nullptr ? slot->m_strName : std::string();
        SetText(zeitZeile, m_nSpalteZeit,
                name + "/" + ((m_pAktStd->m_nFlags & CUntStd::kZweiteHaelfte) != 0 ? "2" : "1"));
    }
}

bool CStpLup::StpLupVertretungen()
{
    bool neu = false;
    for (const CVertretungSicht& vtr : GetVertretungsDienste()->GetVertretungen(m_Datum.GetTag(), m_nPeriode, nullptr)) {
        if (vtr.m_nUntNummer > 0) {
            CUnt* unt = TheUntListe().FindByNr(vtr.m_nUntNummer, 0);
            const bool gueltig = unt != nullptr && unt->m_VonDatum.GetTag() <= m_Datum.GetTag() &&
                                 (unt->m_BisDatum.IsEmpty() || m_Datum.GetTag() <= unt->m_BisDatum.GetTag());
            CUntStd* std = gueltig ? unt->GetStd(m_nStunde) : nullptr;
            if (std != nullptr && std->m_nStunde == m_nStunde &&
                std::find(m_apUnt.begin(), m_apUnt.end(), unt) == m_apUnt.end()) {
                m_apUnt.push_back(unt);
                m_apStd.resize(m_apUnt.size() - 1);
                m_apStd.push_back(std);
                neu = true;
            }
        }
        // The substitution's row: substitute and room, the classes it
        // adds, in the event colour.
        const int z = m_nLetzteZeile + 1;
        std::string wer = vtr.m_pVertreter != nullptr ? vtr.m_pVertreter->m_strName : std::string();
        if (vtr.m_pVertreterRaum != nullptr) wer += ", " + vtr.m_pVertreterRaum->m_strName;
        std::string klassen;
        for (const CElement* kla : vtr.m_apNeueKlassen) {
            if (kla == nullptr) continue;
            if (!klassen.empty()) klassen += ",";
            klassen += kla->m_strName;
        }
        SetText(z, 1, wer);
        SetText(z, 2, klassen);
        StpLupFarbe(m_Grid, grid::Zelle::Vordergrund, z, 1, z, m_nSpalteText, kVeranstaltung);
    }
    return neu;
}

void CStpLup::StpLupVeranstaltung()
{
    const CAbsenz* absenz = m_pVtrZustand != nullptr ? m_pVtrZustand->m_pAbsenz : nullptr;
    const CVeranstaltung* va = absenz != nullptr ? absenz->m_pVeranstaltung : nullptr;
    if (va == nullptr) return;
    const auto namen = [](const std::vector<CElement*>& liste, const char* trenner) {
        std::string text;
        for (const CElement* element : liste) {
            if (element == nullptr) continue;
            if (!text.empty()) text += trenner;
            text += element->m_strName;
        }
        return text;
    };
    std::string wer = namen(va->m_apLehrer, ",");
    const std::string raeume = namen(va->m_apRaeume, ",");
    if (!raeume.empty()) wer += (wer.empty() ? "" : " ") + raeume;
    const int z = m_nLetzteZeile + 1;
    SetText(z, 1, wer);
    SetText(z, 2, namen(va->m_apKlassen, ","));
    SetText(z, m_nSpalteText, va->m_strText);
    StpLupFarbe(m_Grid, grid::Zelle::Vordergrund, z, 1, z, m_nSpalteText, kVeranstaltung);
}

void CStpLup::StpLupZeitwunsch()
{
    if (m_bMinuten || m_pElement == nullptr) return;
    const std::uint8_t code = m_pElement->GetZeitwunschBasis(m_nStunde);
    if (code == 0) return;
    const int z = StpLupFreieZeile(0, std::max(m_Grid.GetRows(), 3));
    if (z > 0) SetText(z, 0, ZeitwunschText(code));
}

bool CStpLup::OnClick(int zeile)
{
    const CStpLupZeilen* rec = GetZeile(zeile);
    if (rec == nullptr || rec->pUnt == nullptr) return false;
    CUnt& unt = *rec->pUnt;
    CDaten& daten = TheDaten();
    // The timetable view makes the lesson's elements at the slot current
    // first; the coupling line's elements follow.
    if (m_pLayout != nullptr && m_pLayout->m_pSicht != nullptr) m_pLayout->m_pSicht->AktAusUnterricht(&unt, m_nStunde, 1);
    daten.m_pAktUnt = &unt;
    if (rec->nKoppZeile >= 0 && static_cast<std::size_t>(rec->nKoppZeile) < unt.m_aKoppZeilen.size()) {
        const CKoppZeile& kz = unt.m_aKoppZeilen[static_cast<std::size_t>(rec->nKoppZeile)];
        const char gezeigt = m_pLayout != nullptr ? m_pLayout->GetStp().m_cArt : ' ';
        if (gezeigt != 'L') {
            if (CElement* le = kz.GetElement(unt, 'L')) daten.PutAktElement(le);
        }
        if (gezeigt != 'R' && rec->pStd != nullptr) {
            if (CRaum* raum = kz.GetRaumBei(unt, *rec->pStd)) daten.PutAktElement(raum);
        }
        if (gezeigt != 'K') {
            std::vector<CKla*> klassen;
            kz.GetKlassen(unt, klassen);
            CElement* akt = daten.GetAktElement('K');
            if (!klassen.empty() && klassen.front() != nullptr &&
                std::find(klassen.begin(), klassen.end(), akt) == klassen.end()) {
                daten.PutAktElement(klassen.front());
            }
        }
    }
    return true;
}

bool CStpLup::WaehleZeile(int zeile, int spalte)
{
    const CStpLupZeilen* rec = GetZeile(zeile);
    if (rec == nullptr || rec->pUnt == nullptr) return false;
    if (m_pPDlg != nullptr) {
        StpLupPDlgWahl(*rec, spalte);
        return false;
    }
    if (m_pLayout == nullptr) return false;
    m_pLayout->MoveLessonFirst(rec->pUnt);
    UpdateFromLayout();
    return true;
}

void CStpLup::GetZeilenMasse(int sichtbar, int& mittel, int& kopf) const
{
    const int r = std::max(m_Grid.GetRows(), 1);
    mittel = sichtbar * 10000 / (r * 100 + 110);
    kopf = sichtbar * 100 - mittel * (r - 1);
}

void CStpLup::MerkeZeilenZahl(int hoehe, int sichtbar)
{
    if (m_bGroesseAendern || m_bMinuten || m_pLayout == nullptr) return;
    CStp& stp = m_pLayout->GetStp();
    if (!stp.HatFlag(CStp::kLupeAutomatisch) || m_Grid.GetRows() <= 1) return;
    int m = 0;
    int f = 0;
    GetZeilenMasse(sichtbar, m, f);
    if (m <= 0) return;
    const int n = (hoehe * 100 + m / 2 - f) / m;
    stp.SetLupenZeilen(n > 0 ? n + 1 : 2);
}

int CStpLup::HoehenAenderung(int sichtbar, int paneHoehe) const
{
    if (m_bMinuten || m_pLayout == nullptr || m_Grid.GetRows() < 1) return 0;
    const CStp& stp = m_pLayout->GetStp();
    if (!stp.HatFlag(CStp::kLupeAutomatisch)) return 0;
    int m = 0;
    int f = 0;
    GetZeilenMasse(sichtbar, m, f);
    if (m <= 0) return 0;
    const int b = stp.GetLupenZeilen();
    const int ziel = m_Grid.GetRows() < b ? (f + (b - 1) * m) / 100 : sichtbar;
    const int d = m / 500 + ziel - paneHoehe;
    return std::abs(d) < m / 400 ? 0 : d;
}
