#include "timetable/ui/einstviewsicht.h"

#include <algorithm>

#include "base/schrift.h"
#include "base/ui/schriftqt.h"
#include "timetable/ui/einstview.h"

namespace {

std::uint8_t EinstSichtFlags(const CEinstFeld& feld)
{
    std::uint8_t flags = 0;
    if (feld.Hat(CEinstFeld::kElementFeld)) flags |= SEinstFeldInfo::kElement;
    if (feld.Hat(CEinstFeld::kRahmen)) flags |= SEinstFeldInfo::kRahmen;
    if (feld.Hat(CEinstFeld::kLangname)) flags |= SEinstFeldInfo::kLang;
    if (feld.Hat(CEinstFeld::kOhneAlias)) flags |= SEinstFeldInfo::kOhneAlias;
    return flags;
}

}  // namespace

CEinstViewSicht::~CEinstViewSicht() = default;

int CEinstViewSicht::GetEditorKind() const { return m_Sicht.m_nArt; }

bool CEinstViewSicht::IstZeilenKopf() const { return (m_Sicht.m_nZiel & CEinstEditor::kZielZeile) != 0; }

int CEinstViewSicht::GetHelpTopic(int /*control*/, int standard) const { return standard; }

void CEinstViewSicht::FitScale()
{
    m_Sicht.CEinstEditor::FitScale(m_Sicht.width(), m_Sicht.height());
    m_Sicht.CEinstEditor::LayoutFields();
}

void CEinstViewSicht::LayoutFields()
{
    m_Sicht.CEinstEditor::LayoutFields();
    m_Sicht.update();
}

void CEinstViewSicht::Neuzeichnen()
{
    m_Sicht.CEinstEditor::SyncSampleField();
    m_Sicht.CEinstEditor::LayoutFields();
    m_Sicht.update();
}

int CEinstViewSicht::GetScale() const { return m_Sicht.m_nMassstab; }

void CEinstViewSicht::SetScale(int scale)
{
    m_Sicht.m_nMassstab = std::max(1, scale);
    LayoutFields();
}

void CEinstViewSicht::Apply() { m_Sicht.CEinstEditor::Apply(); }

void CEinstViewSicht::OkAndClose() { m_Sicht.CEinstEditor::OkAndClose(); }

void CEinstViewSicht::CloseFormat() { m_Sicht.CEinstEditor::CloseFormat(); }

std::optional<SEinstFeldInfo> CEinstViewSicht::GetCurField() const
{
    const CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField();
    if (feld == nullptr) return std::nullopt;
    SEinstFeldInfo info;
    info.art = feld->m_cArt;
    info.flags = EinstSichtFlags(*feld);
    info.ausrichtung = feld->m_nAusrichtung;
    info.prozent = feld->m_nProzent;
    info.stellen = feld->m_nStellen;
    info.koppNr = feld->m_nKopplung;
    info.nameText = feld->m_nNamensText;
    info.text = feld->m_strText;
    return info;
}

void CEinstViewSicht::SetFieldStyle(int wert, int was) { m_Sicht.CEinstEditor::SetFieldStyle(wert, was); }

void CEinstViewSicht::SetFieldPercent(const std::string& alt, const std::string& neu)
{
    m_Sicht.CEinstEditor::SetFieldPercent(alt, neu);
}

void CEinstViewSicht::SetFieldPlaces(const std::string& text) { m_Sicht.CEinstEditor::SetFieldPlaces(text); }

void CEinstViewSicht::SetFieldAlign(std::uint16_t wort) { m_Sicht.CEinstEditor::SetFieldAlign(wort); }

std::string CEinstViewSicht::GetSizeText() const { return m_Sicht.CEinstEditor::GetSizeText(); }

std::string CEinstViewSicht::GetScaleText() const { return m_Sicht.CEinstEditor::GetScaleText(); }

SEinstSchriftText CEinstViewSicht::GetFontText() const
{
    int fett = 0;
    int kursiv = 0;
    int unterstrichen = 0;
    SEinstSchriftText text;
    text.text = m_Sicht.CEinstEditor::GetFontText(&fett, &kursiv, &unterstrichen);
    text.fett = fett != 0;
    text.kursiv = kursiv != 0;
    text.unterstrichen = unterstrichen != 0;
    return text;
}

std::string CEinstViewSicht::GetPercentText() const { return m_Sicht.CEinstEditor::GetPercentText(); }

std::string CEinstViewSicht::GetPlacesText() const { return m_Sicht.CEinstEditor::GetPlacesText(); }

void CEinstViewSicht::SyncSampleField() { m_Sicht.CEinstEditor::SyncSampleField(); }

void CEinstViewSicht::SyncFieldDefs() { m_Sicht.CEinstEditor::SyncFieldDefs(); }

int CEinstViewSicht::NumberFields(char art, bool lang) { return m_Sicht.CEinstEditor::NumberFields(art, lang); }

void CEinstViewSicht::MeasureFieldFonts()
{
    CQtSchriftKontext kontext(m_Sicht);
    m_Sicht.CEinstEditor::MeasureFieldFonts(kontext);
}

void CEinstViewSicht::AlignFields() { m_Sicht.CEinstEditor::AlignFields(); }

void CEinstViewSicht::RebuildCell() { m_Sicht.CEinstEditor::RebuildCell(); }

char CEinstViewSicht::GetPlanKind() const { return m_Sicht.m_cPlanArt; }

void CEinstViewSicht::SetPlanKind(char art) { m_Sicht.CEinstEditor::SetPlanKind(art); }

int CEinstViewSicht::GetDefinitionCount() const { return m_Sicht.m_nDefs; }

int CEinstViewSicht::GetShownCount() const { return m_Sicht.m_nGezeigt; }

int CEinstViewSicht::GetFieldCount() const { return static_cast<int>(m_Sicht.m_apFelder.size()); }

int CEinstViewSicht::GetSelectedIndex() const { return m_Sicht.m_nSel; }

void CEinstViewSicht::SetSelectedIndex(int index) { m_Sicht.m_nSel = index; }

std::pair<int, int> CEinstViewSicht::GetFrameSize() const
{
    const CEinstFeld* rahmen = m_Sicht.m_pRahmen;
    return rahmen != nullptr ? std::pair(rahmen->m_nBreite, rahmen->m_nHoehe) : std::pair(0, 0);
}

std::pair<int, int> CEinstViewSicht::GetCharSize(int prozent) const
{
    CSchrift schrift = m_Sicht.m_pStp->m_aSchriften[CStp::kBasisSchrift];
    CQtSchriftKontext kontext(m_Sicht);
    schrift.Select(kontext, 0);
    return {schrift.m_nZeichenBreite * prozent / 100, schrift.m_nZeilenHoehe * prozent / 100};
}

int CEinstViewSicht::AddField(const SEinstFeldNeu& neu)
{
    auto feld = std::make_unique<CEinstFeld>(&m_Sicht);
    feld->SetKind(neu.art, m_Sicht.m_pStp, m_Sicht.IstTitel());
    feld->Setze(CEinstFeld::kElementFeld, (neu.flags & SEinstFeldInfo::kElement) != 0);
    feld->Setze(CEinstFeld::kRahmen, (neu.flags & SEinstFeldInfo::kRahmen) != 0);
    feld->Setze(CEinstFeld::kLangname, (neu.flags & SEinstFeldInfo::kLang) != 0);
    feld->Setze(CEinstFeld::kOhneAlias, (neu.flags & SEinstFeldInfo::kOhneAlias) != 0);
    feld->m_nAusrichtung = neu.ausrichtung;
    feld->m_nProzent = static_cast<std::int16_t>(neu.prozent);
    feld->m_nStellen = static_cast<std::int16_t>(neu.stellen);
    feld->m_nX = neu.x;
    feld->m_nY = neu.y;
    feld->m_nBreite = neu.breite;
    feld->m_nHoehe = neu.hoehe;
    feld->m_strText = neu.text;
    if (!neu.text.empty()) feld->m_strMuster = neu.text;
    feld->m_Schrift = m_Sicht.m_pStp->m_aSchriften[CStp::kBasisSchrift];
    if (m_Sicht.m_pFeldDefs != nullptr) {
        auto def = std::make_unique<CStpFeld>(neu.art);
        def->m_Schrift = feld->m_Schrift;
        def->m_strText = neu.text;
        m_Sicht.m_pFeldDefs->push_back(std::move(def));
    }
    m_Sicht.m_apFelder.push_back(std::move(feld));
    m_Sicht.CEinstEditor::SyncFieldDefs();
    return static_cast<int>(m_Sicht.m_apFelder.size()) - 1;
}

void CEinstViewSicht::RemoveField(int feldIndex, int definitionIndex, bool aufheben)
{
    auto& felder = m_Sicht.m_apFelder;
    if (feldIndex >= 0 && feldIndex < static_cast<int>(felder.size())) {
        auto feld = std::move(felder[static_cast<std::size_t>(feldIndex)]);
        felder.erase(felder.begin() + feldIndex);
        if (aufheben) m_apFelder.push_back(std::move(feld));
    }
    CStp::FeldListe* defs = m_Sicht.m_pFeldDefs;
    if (defs != nullptr && definitionIndex >= 0 && definitionIndex < static_cast<int>(defs->size())) {
        auto def = std::move((*defs)[static_cast<std::size_t>(definitionIndex)]);
        defs->erase(defs->begin() + definitionIndex);
        if (aufheben) m_apDefs.push_back(std::move(def));
    }
    m_Sicht.m_nSel = std::clamp(m_Sicht.m_nSel, 0, std::max(0, static_cast<int>(felder.size()) - 1));
    m_Sicht.CEinstEditor::SyncFieldDefs();
}

void CEinstViewSicht::SetCurFieldFlags(bool lang, bool alias)
{
    CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField();
    if (feld == nullptr) return;
    feld->Setze(CEinstFeld::kLangname, lang);
    feld->Setze(CEinstFeld::kOhneAlias, !alias);
}

void CEinstViewSicht::SetCurFieldKind(char art)
{
    if (CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField()) feld->SetKind(art, m_Sicht.m_pStp, m_Sicht.IstTitel());
}

void CEinstViewSicht::SetCurFieldTimeDefaults(bool nurBeginn)
{
    if (CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField()) {
        feld->SetTimeDefaults(*m_Sicht.m_pStp, nurBeginn, m_Sicht.m_nRandBreite);
    }
}

void CEinstViewSicht::DeriveCurFieldFont()
{
    CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField();
    if (feld == nullptr) return;
    feld->m_Schrift = m_Sicht.m_pStp->m_aSchriften[CStp::kBasisSchrift];
    MeasureFieldFonts();
}

void CEinstViewSicht::SetCurFieldText(const std::string& text, int stellen)
{
    CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField();
    if (feld == nullptr) return;
    feld->m_strText = text;
    feld->m_strMuster = text;
    feld->m_nStellen = static_cast<std::int16_t>(stellen);
}

void CEinstViewSicht::SetItemChoice(int override, int editierbar, int auswahl)
{
    m_Sicht.m_nOverride = override;
    m_Sicht.m_nEditierbar = editierbar;
    m_Sicht.m_nSel = auswahl;
}

int CEinstViewSicht::GetOverrideIndex() const { return m_Sicht.m_nOverride; }

int CEinstViewSicht::GetWeekdayPlaces() const { return m_Sicht.m_nTagStellen; }

void CEinstViewSicht::SetWeekdayPlaces(int stellen) { m_Sicht.m_nTagStellen = stellen; }

bool CEinstViewSicht::GetBeginEnd() const { return !m_Sicht.m_bNurBeginn; }

void CEinstViewSicht::SetBeginEnd(bool an) { m_Sicht.m_bNurBeginn = !an; }

void CEinstViewSicht::SetEditableCount(int anzahl) { m_Sicht.m_nEditierbar = anzahl; }

int CEinstViewSicht::GetLineCount() const { return m_Sicht.m_nKopfZeilen; }

void CEinstViewSicht::SetLineCount(int zeilen)
{
    m_Sicht.m_nKopfZeilen = zeilen;
    if (m_Sicht.m_pZeit != nullptr) m_Sicht.m_pZeit->m_nZeilen = zeilen;
}

bool CEinstViewSicht::GetNamesCentred() const { return m_Sicht.m_nNamenFlag != 0; }

void CEinstViewSicht::SetNamesCentred(bool an) { m_Sicht.m_nNamenFlag = an ? 1 : 0; }

bool CEinstViewSicht::GetTextLine() const { return m_Sicht.m_bTextZeile; }

void CEinstViewSicht::SetTextLine(bool an) { m_Sicht.m_bTextZeile = an; }

bool CEinstViewSicht::GetCalendarWeek() const { return m_Sicht.m_bKalenderWoche; }

void CEinstViewSicht::SetCalendarWeek(bool an) { m_Sicht.m_bKalenderWoche = an; }

bool CEinstViewSicht::GetDateFlag() const { return m_Sicht.m_bDatum; }

void CEinstViewSicht::SetDateFlag(bool an) { m_Sicht.m_bDatum = an; }

void CEinstViewSicht::SetSampleText(const std::string& text)
{
    CEinstFeld* feld = m_Sicht.CEinstEditor::GetCurField();
    if (feld == nullptr) feld = m_Sicht.m_pRahmen;
    if (feld != nullptr) feld->m_strMuster = text;
}

void CEinstViewSicht::BuildWeekHourHeading()
{
    m_Sicht.CEinstEditor::BuildCells();
    MeasureFieldFonts();
    m_Sicht.CEinstEditor::LayoutFields();
}
