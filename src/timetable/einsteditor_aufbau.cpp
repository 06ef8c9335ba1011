// The field editor's fields built from the working copy: the frame of the
// edited part, the fixed fields of each heading kind and one field per
// definition of a lesson-field or single-timetable heading list.

#include <algorithm>
#include <memory>
#include <string>

#include "base/programm.h"
#include "base/schriftkontext.h"
#include "base/skalierung.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "model/zeitraster.h"
#include "timetable/einsteditor.h"
#include "timetable/stplayout.h"

namespace {

IEinstSheet*& EinstAktuellesSheet()
{
    return TheDienste().Platz<IEinstSheet>();
}

// A part font of the format by its letter ('A' to 'I').
const CSchrift& EinstTeilSchrift(const CStp& stp, char buchstabe)
{
    return stp.m_aSchriften[static_cast<std::size_t>(CStp::kSchriftA + (buchstabe - 'A'))];
}

// The field takes the place and size of a heading area (y upwards).
void EinstAusBereich(CEinstFeld& feld, const CRect& bereich)
{
    feld.m_nX = bereich.left;
    feld.m_nY = -std::abs(bereich.top);
    feld.m_nBreite = bereich.right - bereich.left;
    feld.m_nHoehe = bereich.bottom - bereich.top;
}

// A heading field in a part font over a heading area.
void EinstBereichsFeld(CEinstFeld& feld, const CStp& stp, char schrift, std::int16_t prozent, const CRect& bereich,
                       int namensText)
{
    feld.m_Schrift = EinstTeilSchrift(stp, schrift);
    feld.m_nProzent = prozent;
    EinstAusBereich(feld, bereich);
    feld.m_nNamensText = namensText;
}

// The label of a period of the day (the grid's first label is 0 or 1).
std::string EinstPeriodenText(int periode)
{
    const CZeitraster& raster = TheZeitraster();
    return std::to_string(periode - 1 + raster.m_nErsteNummer);
}

// A font's line height measured on the context.
int EinstZeilenHoehe(const CSchrift& schrift, CSchriftKontext& kontext)
{
    CSchrift kopie = schrift;
    kopie.Select(kontext, 0);
    return kopie.m_nZeilenHoehe;
}

}  // namespace

void SetEinstSheet(IEinstSheet* sheet) { EinstAktuellesSheet() = sheet; }

IEinstSheet* GetEinstSheet() { return EinstAktuellesSheet(); }

CEinstEditor::CEinstEditor(IEinstSheet& sheet)
    : m_pSheet(&sheet), m_pStp(&sheet.Arbeitskopie()), m_nZiel(sheet.ZielBits())
{
    CStp& stp = *m_pStp;
    m_bMinuten = CStpLayout::IsMinutenLayout();
    m_nRandBreite = AnzeigeRahmenBreite();
    m_aStile = {stp.m_nKopfStil, stp.m_nBelegtStil, stp.m_nFreiStil};
    m_nNamenFlag = stp.m_aFlags[6];
    m_nTagStellen = stp.m_nZeichenE;
    m_bNurBeginn = stp.HatFlag(StpFlagBit(3, 5));
    m_nKopfZeilen = stp.m_nKopfZeilen;
    m_nArt = EinstEditorArt(m_nZiel, stp.GetLayoutCode());
    m_cPlanArt = stp.m_cArt == 'T' || stp.m_cArt == ' ' || stp.m_cArt == 0 ? 'K' : stp.m_cArt;
    if (!IstTitel()) {
        auto rahmen = std::make_unique<CEinstFeld>(this);
        rahmen->Setze(CEinstFeld::kRahmen, true);
        rahmen->m_Logisch = {kRahmenLinks, kRahmenOben, kRahmenLinks, kRahmenOben};
        m_pRahmen = rahmen.get();
        m_apFelder.push_back(std::move(rahmen));
    }
    m_pSheet->SetEditor(EinstSlot(), this);
    if (m_nArt == kStunde) {
        CStp::CopyFeldListe(m_aKlaFelder, stp.m_aKlaFelder);
        CStp::CopyFeldListe(m_aLeFelder, stp.m_aLeFelder);
        CStp::CopyFeldListe(m_aRaumFelder, stp.m_aAndereFelder);
    } else if (IstTitel()) {
        CStp::CopyFeldListe(m_aTitelFelder, stp.m_aTitelFelder);
    }
    BuildFrame();
    BuildKindFields();
    if (m_pRahmen != nullptr) {
        m_pRahmen->m_nBreite -= 2 * m_nRandBreite;
        m_pRahmen->m_nHoehe -= 2 * m_nRandBreite;
    }
    UpdateSizeText();
}

CEinstEditor::~CEinstEditor() { SheetLoesen(); }

int CEinstEditor::EinstSlot() const
{
    if ((m_nZiel & kZielTitel) != 0) return IEinstSheet::kSlotTitel;
    if ((m_nZiel & kZielSpalte) != 0) return IEinstSheet::kSlotSpalte;
    if ((m_nZiel & kZielZeile) != 0) return IEinstSheet::kSlotZeile;
    return IEinstSheet::kSlotStunde;
}

CEinstFeld& CEinstEditor::NeuesFeld()
{
    m_apFelder.push_back(std::make_unique<CEinstFeld>(this));
    return *m_apFelder.back();
}

void CEinstEditor::BuildFrame()
{
    if (m_pRahmen == nullptr) return;
    CStp& stp = *m_pStp;
    if ((m_nZiel & kZielSpalte) != 0) {
        m_pRahmen->m_nBreite = stp.ConvertMinuteScale(stp.m_nSpaltenBreite, 5);
        m_pRahmen->m_nHoehe = stp.m_nKopfHoehe;
    } else if ((m_nZiel & kZielZeile) != 0) {
        m_pRahmen->m_nBreite = stp.m_nZeilenKopfBreite;
        m_pRahmen->m_nHoehe = stp.ConvertMinuteScale(stp.m_nZeilenHoehe, 6);
    } else {
        m_pRahmen->m_nBreite = stp.ConvertMinuteScale(stp.m_nSpaltenBreite, 5);
        m_pRahmen->m_nHoehe = stp.ConvertMinuteScale(stp.m_nZeilenHoehe, 6);
    }
}

void CEinstEditor::BuildKindFields()
{
    CStp& stp = *m_pStp;
    switch (m_nArt) {
    case kWochentag:
        m_pRahmen->m_Schrift = EinstTeilSchrift(stp, 'E');
        m_pRahmen->m_nProzent = stp.m_nProzentE;
        m_pRahmen->m_nNamensText = 9031;
        m_pRahmen->m_nStellen = stp.m_nZeichenE;
        m_pRahmen->m_strMuster = GetDayText();
        break;
    case kPeriode: BuildPeriodFields(); break;
    case kWochenStunde:
    case kWoche: BuildWeekFields(); break;
    case kKurzname: BuildNameFields(); break;
    default: BuildCells(); break;
    }
}

void CEinstEditor::BuildPeriodFields()
{
    CStp& stp = *m_pStp;
    m_pRahmen->m_Schrift = EinstTeilSchrift(stp, 'C');
    m_pRahmen->m_nProzent = stp.m_nProzentC;
    m_pRahmen->m_nNamensText = 19035;
    const int perioden = std::max(1, TheZeitraster().m_nStundenProTag);
    CEinstFeld& nummer = NeuesFeld();
    EinstBereichsFeld(nummer, stp, 'C', stp.m_nProzentC, stp.m_aBereiche[CStp::kBereichPeriode], 19035);
    nummer.m_strMuster = EinstPeriodenText(perioden);
    if (stp.m_nKopfArt == 4) {
        const auto& defs = TheZeitraster().m_aStundenDefs;
        const std::string lang =
            perioden < static_cast<int>(defs.size()) ? defs[static_cast<std::size_t>(perioden)].m_aTexte[0] : std::string();
        nummer.m_strMuster = lang.empty() ? "XXXX" : lang;
    }
    m_pPeriode = &nummer;
    CEinstFeld& zeit = NeuesFeld();
    EinstBereichsFeld(zeit, stp, 'D', stp.m_nProzentD, stp.m_aBereiche[CStp::kBereichZeit], 19037);
    zeit.m_nZeilen = stp.m_nKopfZeilen;
    zeit.m_strMuster = "8.00-8.45";
    m_pZeit = &zeit;
    m_nOverride = stp.m_nKopfArt == 1 ? 1 : stp.m_nKopfArt == 2 ? 2 : 0;
}

void CEinstEditor::BuildWeekFields()
{
    CStp& stp = *m_pStp;
    const bool woche = m_nArt == kWoche;
    m_pRahmen->m_Schrift = EinstTeilSchrift(stp, woche ? 'G' : 'I');
    m_pRahmen->m_nProzent = woche ? stp.m_nProzentG : stp.m_nProzentI;
    m_pRahmen->m_nNamensText = woche ? 9033 : 9035;
    if (woche) {
        m_bTextZeile = stp.HatFlag(StpFlagBit(5, 1));
        m_bKalenderWoche = stp.HatFlag(StpFlagBit(5, 2));
        m_bDatum = stp.HatFlag(StpFlagBit(7, 2));
        m_nZeilenHoehe = stp.m_nZeilenHoeheH;
        m_pRahmen->m_strMuster = m_bDatum ? "30.10." : "24";
    } else {
        m_bTextZeile = stp.HatFlag(StpFlagBit(4, 3));
        m_nZeilenHoehe = stp.m_nZeilenHoeheF;
        std::string muster = m_bMinuten ? "15.00" : EinstPeriodenText(std::max(1, TheZeitraster().m_nStundenProTag));
        if (stp.HatFlag(StpFlagBit(4, 4))) muster += " / 8.00";
        if (stp.HatFlag(StpFlagBit(4, 5))) muster += " 8.00-8.45";
        if (stp.HatFlag(StpFlagBit(4, 6))) muster += " 8.00";
        if (stp.HatFlag(StpFlagBit(4, 7))) muster += " 31.12. ";
        m_pRahmen->m_strMuster = muster;
    }
    // The second heading line sits above the frame in column headings.
    if (!m_bTextZeile || (m_nZiel & kZielSpalte) == 0) return;
    CEinstFeld& linie = NeuesFeld();
    linie.m_Schrift = EinstTeilSchrift(stp, woche ? 'H' : 'F');
    linie.m_nProzent = woche ? stp.m_nProzentH : stp.m_nProzentF;
    linie.m_nBreite = m_pRahmen->m_nBreite;
    linie.m_nHoehe = m_nZeilenHoehe;
    linie.m_nX = 0;
    linie.m_nY = m_nZeilenHoehe;
    linie.m_strMuster = woche ? LinguaText(6048, 1) : GetDayText();
    m_pLinie = &linie;
    m_pRahmen->m_nHoehe -= m_nZeilenHoehe;
}

void CEinstEditor::BuildNameFields()
{
    CStp& stp = *m_pStp;
    m_pRahmen->m_Schrift = EinstTeilSchrift(stp, 'A');
    m_pRahmen->m_nProzent = stp.m_nProzentA;
    m_pRahmen->m_nNamensText = 1001;
    m_pRahmen->m_nStellen = stp.m_nZeichenA;
    const std::uint16_t ausrichtung = m_nNamenFlag != 0 ? CEinstFeld::kZentriertEinzeln : CEinstFeld::kLinks;
    CEinstFeld& kurz = NeuesFeld();
    EinstBereichsFeld(kurz, stp, 'A', stp.m_nProzentA, stp.m_aBereiche[CStp::kBereichKurzname], 1001);
    kurz.m_nStellen = stp.m_nZeichenA;
    CEinstFeld& lang = NeuesFeld();
    EinstBereichsFeld(lang, stp, 'B', stp.m_nProzentB, stp.m_aBereiche[CStp::kBereichLangname], 1002);
    lang.m_nStellen = stp.m_nZeichenB;
    for (CEinstFeld* feld : {&kurz, &lang}) {
        feld->m_strMuster = LinguaText(feld->m_nNamensText, 1);
        feld->m_nAusrichtung = ausrichtung;
    }
    lang.Setze(CEinstFeld::kLangname, true);
    m_pLangname = &lang;
    m_nOverride = stp.HatFlag(StpFlagBit(4, 1)) ? 1 : stp.HatFlag(StpFlagBit(4, 2)) ? 2 : 0;
}

CStp::FeldListe* CEinstEditor::SelectFieldList()
{
    if (IstTitel()) {
        m_pFeldDefs = &m_aTitelFelder;
    } else {
        if (m_cPlanArt == 'T') m_cPlanArt = 'K';
        switch (m_cPlanArt) {
        case 'K': m_pFeldDefs = &m_aKlaFelder; break;
        case 'L': m_pFeldDefs = &m_aLeFelder; break;
        default: m_pFeldDefs = &m_aRaumFelder; break;
        }
    }
    return m_pFeldDefs;
}

void CEinstEditor::SyncFieldDefs()
{
    if (m_pFeldDefs == nullptr) SelectFieldList();
    const bool ohneZeiten = !m_bMinuten && !m_pStp->HatFlag(CStp::kBeginnEnde);
    m_nDefs = static_cast<int>(m_pFeldDefs->size());
    m_nGezeigt = 0;
    for (const auto& def : *m_pFeldDefs) {
        const bool versteckt = ohneZeiten && (def->m_cArt == 'B' || def->m_cArt == 'E');
        def->m_nOptionen = static_cast<std::uint8_t>(versteckt ? def->m_nOptionen | CStpFeld::kVersteckt
                                                               : def->m_nOptionen & ~CStpFeld::kVersteckt);
        if (!versteckt) ++m_nGezeigt;
    }
}

void CEinstEditor::BuildCells()
{
    SelectFieldList();
    SyncFieldDefs();
    m_apFelder.resize(static_cast<std::size_t>(ErstesFeld()));
    m_nSel = std::min(m_nSel, static_cast<int>(m_apFelder.size()) - 1);
    if (m_nSel < 0) m_nSel = 0;
    // Definitions not shown go to the end, so that every field keeps the
    // position of its definition.
    std::stable_partition(m_pFeldDefs->begin(), m_pFeldDefs->end(),
                          [](const std::unique_ptr<CStpFeld>& def) { return !def->IsHidden(); });
    const std::unique_ptr<CSchriftKontext> kontext = NeuerMessKontext();
    CSchrift standard = CZeichenMittel::Get().DefaultFont();
    standard.Select(*kontext, 0);
    const int standardBreite = 5 * standard.m_nZeichenBreite;
    for (const auto& def : *m_pFeldDefs) {
        CEinstFeld& feld = NeuesFeld();
        feld.m_nBreite = def->m_nBreite != 0 ? def->m_nBreite : standardBreite;
        feld.m_Schrift = def->m_Schrift;
        feld.m_nHoehe = EinstZeilenHoehe(def->m_Schrift, *kontext);
        feld.m_nX = def->m_nX;
        feld.m_nY = def->m_nY;
        feld.m_nProzent = def->m_nProzent;
        feld.m_nStellen = static_cast<std::int16_t>(def->m_nMaxZeichen);
        feld.m_nKopplung = def->m_nIndex;
        feld.Setze(CEinstFeld::kLangname, (def->m_nOptionen & CStpFeld::kLangname) != 0);
        feld.Setze(CEinstFeld::kOhneAlias, (def->m_nOptionen & CStpFeld::kOhneAlias) != 0);
        feld.Setze(CEinstFeld::kVerankert, (def->m_nOptionen & CStpFeld::kRechtsUnten) != 0);
        feld.Setze(CEinstFeld::kNichtGezeigt, def->IsHidden());
        feld.m_strText = def->m_strText;
        feld.SetKind(def->m_cArt, m_pStp, IstTitel());
        feld.m_nAusrichtung = def->m_nZeichenFlags;
        if (IstTitel()) feld.Setze(CEinstFeld::kRahmen, true);
    }
    const int felder = static_cast<int>(m_apFelder.size()) - ErstesFeld();
    if (IstTitel()) {
        m_nOverride = 0;
    } else if (felder == 1) {
        m_apFelder[1]->m_nAusrichtung |= CEinstFeld::kZentriertEinzeln;
        m_nOverride = 1;
    } else {
        for (std::size_t i = 1; i < m_apFelder.size(); ++i) m_apFelder[i]->m_nAusrichtung &= static_cast<std::uint16_t>(~4U);
    }
    CountFields();
}

void CEinstEditor::ReloadFields() { BuildCells(); }

bool CEinstEditor::MeasureFieldFonts(CSchriftKontext& kontext)
{
    bool geaendert = false;
    for (const auto& feld : m_apFelder) {
        if ((feld->IstRahmen() && !IstTitel()) || feld.get() == m_pLinie) continue;
        const int zeile = EinstZeilenHoehe(feld->m_Schrift, kontext);
        // Line count 0 is one line, 3 two and a half lines.
        const int hoehe = (feld->m_nZeilen == 0 ? zeile : feld->m_nZeilen == 3 ? zeile * 5 / 2 : zeile * feld->m_nZeilen) + 1;
        if (feld->m_nHoehe != hoehe) geaendert = true;
        feld->m_nHoehe = hoehe;
    }
    return geaendert;
}
