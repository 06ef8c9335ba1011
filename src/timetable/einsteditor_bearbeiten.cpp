// The field editor's operations for its control form: the current field's
// alignment, style, percentage and places, the texts the form shows, the
// numbering of coupled fields and the switch between the lesson-field
// lists.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "base/texttabelle.h"
#include "base/wochentag.h"
#include "timetable/einsteditor.h"

namespace {

// A whole number at the start of the text (blanks before it are skipped);
// 0 when there is none.
int EinstZahl(const std::string& text)
{
    std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return 0;
    int wert = 0;
    std::from_chars(text.data() + anfang, text.data() + text.size(), wert);
    return wert;
}

}  // namespace

void CEinstEditor::Aktualisieren()
{
    if (m_fnNeuZeichnen) m_fnNeuZeichnen();
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
}

CEinstFeld* CEinstEditor::GetCurField() const { return Feld(m_nOverride != 0 ? m_nOverride : m_nSel); }

void CEinstEditor::SetFieldAlign(std::uint16_t wort)
{
    CEinstFeld* feld = GetCurField();
    if (feld == nullptr) return;
    feld->m_nAusrichtung = wort;
    if (!IstTitel() && m_nDefs < 2 && m_nArt == kStunde) feld->m_nAusrichtung |= CEinstFeld::kZentriert;
    Aktualisieren();
}

void CEinstEditor::SetFieldStyle(int wert, int was)
{
    CEinstFeld* feld = GetCurField();
    if (feld == nullptr) return;
    switch (was) {
    case 1: feld->m_Schrift.m_nGewicht = wert == 1 ? 700 : 400; break;
    case 2: feld->m_Schrift.SetFlag(CSchrift::kKursiv, wert != 0); break;
    case 4: feld->m_Schrift.SetFlag(CSchrift::kUnterstrichen, wert != 0); break;
    case 8: feld->m_nAusrichtung = CEinstFeld::kZentriertEinzeln; break;
    default: break;
    }
    if (m_nOverride != 0) {
        if (CEinstFeld* gewaehlt = Feld(m_nSel); gewaehlt != nullptr && gewaehlt != feld) gewaehlt->m_Schrift = feld->m_Schrift;
    }
    Aktualisieren();
}

void CEinstEditor::SetFieldPercent(const std::string& alt, const std::string& neu)
{
    CEinstFeld* feld = GetCurField();
    const int wert = EinstZahl(neu);
    if (feld == nullptr || wert == EinstZahl(alt) || wert < 50 || wert > 500) return;
    feld->m_nProzent = static_cast<std::int16_t>(wert);
    feld->m_Schrift.CopyScaled(m_pStp->m_aSchriften[CStp::kBasisSchrift], wert);
    Aktualisieren();
}

void CEinstEditor::SetFieldPlaces(const std::string& text)
{
    CEinstFeld* feld = GetCurField();
    const int wert = EinstZahl(text);
    if (feld == nullptr || wert == 0) return;
    feld->m_nStellen = static_cast<std::int16_t>(std::clamp(wert, -32768, 32767));
    if (feld == m_pRahmen && m_nArt == kWochentag) m_nTagStellen = wert;
    Aktualisieren();
}

std::string CEinstEditor::GetPercentText() const
{
    const CEinstFeld* feld = GetCurField();
    return feld != nullptr ? std::to_string(feld->m_nProzent) : std::string();
}

std::string CEinstEditor::GetPlacesText() const
{
    const CEinstFeld* feld = GetCurField();
    return feld != nullptr ? std::to_string(feld->m_nStellen) : std::string();
}

std::string CEinstEditor::GetFontText(int* fett, int* kursiv, int* unterstrichen) const
{
    const CEinstFeld* feld = GetCurField();
    if (feld == nullptr) return {};
    if (fett != nullptr) *fett = feld->m_Schrift.IsBold() ? 1 : 0;
    if (kursiv != nullptr) *kursiv = feld->m_Schrift.HasFlag(CSchrift::kKursiv) ? 1 : 0;
    if (unterstrichen != nullptr) *unterstrichen = feld->m_Schrift.HasFlag(CSchrift::kUnterstrichen) ? 1 : 0;
    return LinguaText(feld->m_nNamensText, 1) + ": " + feld->m_Schrift.GetDescription();
}

std::string CEinstEditor::GetSizeText() const { return LinguaText(9015, 1) + ":\n " + m_strGroesse; }

std::string CEinstEditor::GetScaleText() const
{
    return LinguaText(9019, 1) + "  " + std::to_string(m_nMassstab) + ":1";
}

void CEinstEditor::UpdateSizeText()
{
    const CEinstFeld* feld = Feld(m_nSel);
    if (feld == nullptr) feld = m_pRahmen;
    if (feld == nullptr) {
        m_strGroesse.clear();
        return;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%3d x %3d ", feld->m_nBreite, feld->m_nHoehe);
    m_strGroesse = text;
}

void CEinstEditor::CountFields()
{
    m_nEditierbar = static_cast<int>(m_apFelder.size());
    const auto gezeigt = std::count_if(m_apFelder.begin(), m_apFelder.end(),
                                       [](const std::unique_ptr<CEinstFeld>& feld) { return feld->IstGezeigt(); });
    m_nOverride = gezeigt < 3 ? 1 : 0;
}

int CEinstEditor::NumberFields(char art, bool langname)
{
    CountFields();
    const bool wenige = m_apFelder.size() < 3;
    int letztes = -1;
    int nummer = 0;
    for (int i = 0; i < static_cast<int>(m_apFelder.size()); ++i) {
        CEinstFeld& feld = *m_apFelder[static_cast<std::size_t>(i)];
        if (!IstTitel() && !feld.IstRahmen()) {
            if (wenige) {
                feld.m_nAusrichtung |= CEinstFeld::kZentriertEinzeln;
            } else {
                feld.m_nAusrichtung &= static_cast<std::uint16_t>(~4U);
            }
        }
        if (feld.IstRahmen() && !IstTitel()) continue;
        if (feld.m_cArt != art || feld.Hat(CEinstFeld::kLangname) != langname) continue;
        feld.m_nKopplung = ++nummer;
        feld.SetKind(art, m_pStp, IstTitel());
        letztes = i;
    }
    return letztes;
}

void CEinstEditor::SetPlanKind(char art)
{
    StoreFields();
    m_cPlanArt = art;
    m_nSel = 0;
    BuildCells();
    LayoutFields();
    Aktualisieren();
}

void CEinstEditor::RebuildCell()
{
    BuildCells();
    LayoutFields();
    Aktualisieren();
}

void CEinstEditor::SyncSampleField()
{
    if (m_nArt == kTitel) {
        m_nOverride = 0;
        m_nEditierbar = static_cast<int>(m_apFelder.size());
        return;
    }
    if (m_nArt == kStunde) CountFields();
    if (m_nArt == kStunde || m_nArt == kPeriode || m_nArt == kKurzname) {
        const int felder = static_cast<int>(m_apFelder.size());
        if (m_nOverride != 0) {
            m_nEditierbar = 1;
        } else {
            m_pRahmen->m_strMuster.clear();
            m_nEditierbar = m_nArt == kStunde ? felder : std::min(3, felder);
        }
        const CEinstFeld* vorbild = Feld(m_nOverride != 0 ? m_nOverride : (m_nSel > 0 ? m_nSel : 1));
        if (vorbild != nullptr && vorbild != m_pRahmen) {
            if (m_nOverride != 0) m_pRahmen->m_strMuster = vorbild->m_strMuster;
            m_pRahmen->m_Schrift = vorbild->m_Schrift;
            m_pRahmen->m_nProzent = vorbild->m_nProzent;
            m_pRahmen->m_nNamensText = vorbild->m_nNamensText;
            m_pRahmen->m_nStellen = vorbild->m_nStellen;
        }
        m_pRahmen->m_nZeilen = m_nArt == kPeriode && m_nOverride == 2 && m_pZeit != nullptr ? m_pZeit->m_nZeilen : 0;
    } else {
        m_nEditierbar = static_cast<int>(m_apFelder.size());
    }
    m_nSel = std::clamp(m_nSel, 0, std::max(0, m_nEditierbar - 1));
}

std::string CEinstEditor::GetDayText() const
{
    std::string text = WochentagName(1, 2);
    if (m_nTagStellen > 0 && static_cast<int>(text.size()) > m_nTagStellen) text.resize(static_cast<std::size_t>(m_nTagStellen));
    if (m_pStp->HatFlag(StpFlagBit(4, 7))) text += " 31.12.";
    return text;
}

std::string CEinstEditor::GetTitel() const
{
    int format = 19003;
    switch (m_pStp->GetLayoutCode()) {
    case 10: format = 19005; break;
    case 11: format = 19007; break;
    case 20: format = 19009; break;
    case 30: format = 19011; break;
    default: break;
    }
    std::string ziel = (m_nZiel & kZielSpalte) != 0 ? LinguaText(19028, 1)
                       : (m_nZiel & kZielZeile) != 0 ? LinguaText(19030, 1)
                                                      : LinguaText(19032, 1);
    std::string art;
    switch (m_nArt) {
    case kWochentag: art = LinguaText(19028, 2); break;
    case kPeriode: art = LinguaText(19030, 2); break;
    case kWochenStunde: art = LinguaText(19030, 3); break;
    case kWoche: art = LinguaText(19028, 3); break;
    case kKurzname: art = LinguaText(19028, 4); break;
    case kStunde: art = LinguaText(19032, 2); break;
    default: art = LinguaText(19062, 2); break;
    }
    return LinguaText(format, 1) + "  " + ziel + "  " + art;
}
