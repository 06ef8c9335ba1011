#include "database/dbtabtt_format.h"

#include <array>
#include <memory>

#include "base/bild.h"
#include "base/kennbuchstaben.h"
#include "base/schrift.h"
#include "base/textformen.h"
#include "base/texttabelle.h"
#include "base/fixfeld.h"
#include "database/dbsitzung.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

using fensterspalten::CRelativeFont;
using fensterspalten::Tausch;

constexpr int kTextStundenplan = 8002;  // "Stundenplan"

// The cell-field lists by their Number, in the order they are written.
constexpr std::array<std::int32_t, 4> kListenNummern{100, 101, 102, 55};

CStp::FeldListe* ListeDerNummer(CStp& stp, std::int32_t nummer)
{
    switch (nummer) {
        case 100: return &stp.m_aKlaFelder;
        case 101: return &stp.m_aLeFelder;
        case 102: return &stp.m_aAndereFelder;
        case 55: return &stp.m_aTitelFelder;
        default: return nullptr;
    }
}

// The font slot (1 to 12) that RelativeFont1 to RelativeFont12 carry.
constexpr std::array<int, 12> kSlotDerSpalte{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10};

// A slot's placement values and block, both ways. Slots 1, 2 and 5 have a
// second value, slots 1 to 4 a block (a heading area), slots 6 and 8 one
// number in the fourth block place.
void SlotWerte(bool hin, CStp& stp, int slot, CRelativeFont& werte)
{
    static_assert(CStp::kSchriften == 13);
    std::int16_t* prozent = nullptr;
    switch (slot) {
        case 10: prozent = &stp.m_nProzentTitel; break;
        case 11: prozent = &stp.m_nProzentLegende; break;
        case 12: prozent = &stp.m_nProzentLupe; break;
        default: {
            const std::array<std::int16_t*, 9> teile{&stp.m_nProzentA, &stp.m_nProzentB, &stp.m_nProzentC,
                                                     &stp.m_nProzentD, &stp.m_nProzentE, &stp.m_nProzentF,
                                                     &stp.m_nProzentG, &stp.m_nProzentH, &stp.m_nProzentI};
            prozent = teile[static_cast<std::size_t>(slot - 1)];
        }
    }
    Tausch(hin, werte.wert1, *prozent);
    std::int16_t* zeichen = slot == 1 ? &stp.m_nZeichenA : slot == 2 ? &stp.m_nZeichenB : slot == 5 ? &stp.m_nZeichenE : nullptr;
    if (zeichen != nullptr) Tausch(hin, werte.wert2, *zeichen);
    if (slot <= 4) {
        CRect& bereich = stp.m_aBereiche[static_cast<std::size_t>(slot - 1)];
        Tausch(hin, werte.block[0], bereich.left);
        Tausch(hin, werte.block[1], bereich.top);
        Tausch(hin, werte.block[2], bereich.right);
        Tausch(hin, werte.block[3], bereich.bottom);
    } else if (slot == 6) {
        Tausch(hin, werte.block[3], stp.m_nZeilenHoeheF);
    } else if (slot == 8) {
        Tausch(hin, werte.block[3], stp.m_nZeilenHoeheH);
    }
}

// A cell field's own columns both ways.
void FeldSpalten(bool hin, CDbTT_FormatField& satz, CStpFeld& feld)
{
    Tausch(hin, satz.m_NoElement, feld.m_nIndex);
    Tausch(hin, satz.m_Width, feld.m_nBreite);
    // The length is a 16-bit value: stored with its sign.
    std::int16_t laenge = static_cast<std::int16_t>(feld.m_nMaxZeichen);
    Tausch(hin, satz.m_Length, laenge);
    if (!hin) feld.m_nMaxZeichen = static_cast<std::uint16_t>(laenge);
    Tausch(hin, satz.m_Text, feld.m_strText);
}

}  // namespace

// ---- relative fonts -------------------------------------------------------------------

namespace fensterspalten {

std::string RelativeFontText(const CRelativeFont& werte, const CSchrift& schrift)
{
    std::string text = std::to_string(werte.wert1) + '~' + std::to_string(werte.wert2);
    for (const std::int32_t zahl : werte.block) text += '~' + std::to_string(zahl);
    text += '~' + std::to_string(schrift.m_nGewicht) + '~';
    return text + SchriftText(schrift);
}

bool RelativeFontFromText(std::string_view text, CRelativeFont& werte, CSchrift& schrift)
{
    werte = {};
    if (text.empty()) return false;
    std::array<int, 7> zahlen{};
    std::size_t anfang = 0;
    for (int& zahl : zahlen) {
        const std::size_t ende = text.find('~', anfang);
        zahl = TextToInt(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
        if (ende == std::string_view::npos) {
            anfang = text.size();
            break;
        }
        anfang = ende + 1;
    }
    werte.wert1 = zahlen[0];
    werte.wert2 = zahlen[1];
    for (std::size_t i = 0; i < werte.block.size(); ++i) werte.block[i] = zahlen[i + 2];
    if (anfang < text.size()) SchriftFromText(text.substr(anfang), schrift);
    return true;
}

}  // namespace fensterspalten

// ---- the formats ---------------------------------------------------------------------

CDbTabTT_Format::CDbTabTT_Format(CDbSitzung& sitzung) : CDbTabFensterListe(sitzung, kCode, "TT_FORMAT_ID") {}

std::vector<CFenster*> CDbTabTT_Format::Liste() const
{
    std::vector<CFenster*> liste;
    for (CStp* stp : GetStpListe()) liste.push_back(stp);
    return liste;
}

void CDbTabTT_Format::ListeOrdnen(const std::vector<CFenster*>& reihenfolge)
{
    std::vector<CStp*> formate;
    for (CFenster* fenster : reihenfolge) formate.push_back(static_cast<CStp*>(fenster));
    SetStpReihenfolge(formate);
}

CStp* CDbTabTT_Format::Format() const { return static_cast<CStp*>(GetAkt()); }

std::string CDbTabTT_Format::GetListText() const { return LinguaText(kTextStundenplan, 1); }

std::string CDbTabTT_Format::GetElementName(const CElement0* element) const
{
    return element != nullptr ? element->m_strName : std::string();
}

std::string CDbTabTT_Format::GetElementText() const { return GetAkt() != nullptr ? GetAkt()->m_strName : std::string(); }

bool CDbTabTT_Format::IsElementDeleted() const { return Format() == nullptr || Format()->HatFlag(kGeloescht); }

bool CDbTabTT_Format::ReadSatz()
{
    auto* satz = dynamic_cast<CDbTT_Format*>(GetRecord());
    if (satz == nullptr) return false;
    CStp& stp = AddStp(std::make_unique<CStp>());
    SetAkt(&stp);
    Gelesen(stp, satz->m_SortId);
    stp.ReadFormatFlagLetters(satz->m_Flags);
    stp.SetBild(fensterspalten::BildAusSatz(*satz));
    const CMask0* maske = TheAnsichtenVerw().FindMask0ById(satz->m_INPUT_FORMAT_ID);
    stp.m_strUntAnsicht = maske != nullptr ? maske->m_strName : std::string();
    if (maske == nullptr && satz->m_INPUT_FORMAT_ID != 0) m_aUntMaskeOhneMaske[&stp] = satz->m_INPUT_FORMAT_ID;
    else m_aUntMaskeOhneMaske.erase(&stp);
    SchriftFromText(satz->m_Font, stp.m_aSchriften[CStp::kBasisSchrift]);
    PageLayoutFromText(satz->m_Printer, stp.m_SeitenLayout);
    for (std::size_t spalte = 0; spalte < kSlotDerSpalte.size(); ++spalte) {
        const int slot = kSlotDerSpalte[spalte];
        CRelativeFont werte;
        if (!fensterspalten::RelativeFontFromText(satz->m_RelativeFont[spalte], werte,
                                                  stp.m_aSchriften[static_cast<std::size_t>(slot)]))
            continue;
        SlotWerte(false, stp, slot, werte);
    }
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

void CDbTabTT_Format::AfterLoginRead()
{
    CDbTabFensterListe::AfterLoginRead();
    m_aUntMaskeOhneMaske.clear();
}

CDbElement0* CDbTabTT_Format::UpdateSatz(int /*zeile*/)
{
    CStp* stp = Format();
    // The dates the format shows are stored, as the data file stores them;
    // then it is brought up to date as after a read.
    if (stp != nullptr) {
        stp->BeforeWrite();
        stp->AfterRead();
    }
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (stp == nullptr) return &m_Puffer;
    m_Puffer.m_Flags = stp->FormatFlagLetters();
    fensterspalten::BildZuSatz(stp->GetBild(), m_Puffer);
    if (!stp->m_strUntAnsicht.empty()) {
        const CMask0* maske = TheAnsichtenVerw().FindMask0(stp->m_strUntAnsicht, masktyp::kUn, stp->m_cArt);
        m_Puffer.m_INPUT_FORMAT_ID = maske != nullptr ? maske->m_nId : 0;
    } else if (const auto kept = m_aUntMaskeOhneMaske.find(stp); kept != m_aUntMaskeOhneMaske.end()) {
        m_Puffer.m_INPUT_FORMAT_ID = kept->second;
    }
    m_Puffer.m_Font = SchriftText(stp->m_aSchriften[CStp::kBasisSchrift]);
    m_Puffer.m_Printer = PageLayoutText(stp->m_SeitenLayout);
    for (std::size_t spalte = 0; spalte < kSlotDerSpalte.size(); ++spalte) {
        const int slot = kSlotDerSpalte[spalte];
        CRelativeFont werte;
        SlotWerte(true, *stp, slot, werte);
        m_Puffer.m_RelativeFont[spalte] =
            fensterspalten::RelativeFontText(werte, stp->m_aSchriften[static_cast<std::size_t>(slot)]);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabTT_Format::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* s = dynamic_cast<CDbTT_Format*>(&satz0);
    CStp* stp = Format();
    if (s == nullptr || stp == nullptr || (flags & (kElementZuSatz | kSatzZuElement)) == 0) return;
    const bool hin = (flags & kElementZuSatz) != 0;
    CStp& f = *stp;
    Tausch(hin, s->m_Id, f.m_nId);
    Tausch(hin, s->m_Name, f.m_strName);
    Tausch(hin, s->m_Longname, f.m_strLangname);
    if (hin) s->m_SortId = GetSortId();
    Tausch(hin, s->m_TypeHeader1, f.m_nKopfArt);
    Tausch(hin, s->m_TypeHeader2, f.m_nListenWert);
    Tausch(hin, s->m_Format, f.m_nFormat);
    Tausch(hin, s->m_FixedFlag, f.m_nFixierung);
    Tausch(hin, s->m_NoCol, f.m_nSichtSpalten);
    Tausch(hin, s->m_Col1, f.m_nNachSpalten);
    Tausch(hin, s->m_ColAct, f.m_nSelSpalte);
    Tausch(hin, s->m_NoCol11, f.m_nSpalten11);
    Tausch(hin, s->m_NoCol20_30, f.m_nSpaltenUebersicht);
    Tausch(hin, s->m_NoColFtn, f.m_nLegendenSpalten);
    Tausch(hin, s->m_NoColFtn11_30, f.m_nUebFussnotenSpalten);
    Tausch(hin, s->m_ColA, f.m_nKuerzelSpalten);
    Tausch(hin, s->m_NoRow, f.m_nSichtZeilen);
    Tausch(hin, s->m_Row1, f.m_nNachZeilen);
    Tausch(hin, s->m_RowAct, f.m_nSelZeile);
    Tausch(hin, s->m_NoRow11, f.m_nZeilen11);
    Tausch(hin, s->m_NoRow20_30, f.m_nZeilenUebersicht);
    Tausch(hin, s->m_NoRowTitle, f.m_nKopfZeilen);
    Tausch(hin, s->m_RowA, f.m_nZeilenKopfStil);
    Tausch(hin, s->m_TypeTitle, f.m_nKuerzelArt);
    Tausch(hin, s->m_IntHeadingRow11_30, f.m_nOption3);
    Tausch(hin, s->m_IntHeadingCol11_30, f.m_nOption4);
    Tausch(hin, s->m_TT_Version, f.m_nRevision);
    Tausch(hin, s->m_NoDaysPerSheet, f.m_nTageProSeite);
    Tausch(hin, s->m_LayoutHeader, f.m_nKopfStil);
    Tausch(hin, s->m_LayoutLessn, f.m_nBelegtStil);
    Tausch(hin, s->m_LayoutLessn1, f.m_nFreiStil);
    Tausch(hin, s->m_Position1, f.m_nLegendenLage);
    Tausch(hin, s->m_Position2, f.m_nUntListenLage);
    Tausch(hin, s->m_Position3, f.m_nKuerzelLage);
    Tausch(hin, s->m_NoTTPerPage, f.m_nPlaeneProSeite);
    Tausch(hin, s->m_NoTTPerPage1, f.m_nPlaeneUntereinander);
    Tausch(hin, s->m_NoTTPerPage2, f.m_nPlaeneNebeneinander);
    Tausch(hin, s->m_PeriodFrom, f.m_nErstePeriode);
    Tausch(hin, s->m_PeriodTo, f.m_nLetztePeriode);
    Tausch(hin, s->m_WeekPeriodFrom, f.m_nErsteWochenStunde);
    Tausch(hin, s->m_WeekPeriodTo, f.m_nLetzteWochenStunde);
    Tausch(hin, s->m_NoNamesPerLine, f.m_nNamenProZeile);
    Tausch(hin, s->m_NoTimesPerLine, f.m_nZeitenProZeile);
    Tausch(hin, s->m_MinutDayFrom, f.m_nErsterTag);
    Tausch(hin, s->m_MinutDayTo, f.m_nLetzterTag);
    Tausch(hin, s->m_MinutPeriodFrom, f.m_nErsteMinute);
    Tausch(hin, s->m_MinutPeriodTo, f.m_nLetzteMinute);
    Tausch(hin, s->m_MinutWeekPeriodFrom, f.m_nMinErsteStunde);
    Tausch(hin, s->m_MinutWeekPeriodTo, f.m_nMinLetzteStunde);
    Tausch(hin, s->m_SizeLeftX, f.m_nZeilenKopfBreite);
    Tausch(hin, s->m_SizeLeftY, f.m_nZeilenHoehe);
    Tausch(hin, s->m_SizeTopX, f.m_nSpaltenBreite);
    Tausch(hin, s->m_SizeTopY, f.m_nKopfHoehe);
    Tausch(hin, s->m_HtmlTitleWidth, f.m_Html.nZeilenKopfBreite);
    Tausch(hin, s->m_HtmlColHeight, f.m_Html.nZellenHoehe);
    Tausch(hin, s->m_HtmlColWidth, f.m_Html.nSpaltenBreite);
    Tausch(hin, s->m_HtmlTitleAlign, f.m_Html.nZeilenKopfAusrichtung);
    Tausch(hin, s->m_HtmlColAlign, f.m_Html.nStundeAusrichtung);
    Tausch(hin, s->m_HtmlFieldWidth, f.m_Html.nGanzeBreite);
    Tausch(hin, s->m_PrintValue1, f.m_nDruckWert1);
    Tausch(hin, s->m_PrintValue2, f.m_nDruckWert2);
    Tausch(hin, s->m_NoTTPerPage94, f.m_nPlaeneProSeite94);
    // A row from before these columns holds 0: the values a data file's
    // empty fields give.
    if (!hin) {
        if (f.m_nDruckWert1 == 0) f.m_nDruckWert1 = 1;
        if (f.m_nDruckWert2 == 0) f.m_nDruckWert2 = 1;
        if (f.m_nPlaeneProSeite94 == 0) f.m_nPlaeneProSeite94 = 99;
    }
}

// ---- the cell fields ------------------------------------------------------------------

CDbTabTT_FormatField::CDbTabTT_FormatField(CDbSitzung& sitzung) : CDbTabUnterzeilen(sitzung, kCode, CDbTabTT_Format::kCode)
{
    m_bNoReRead = true;
}

std::vector<std::string> CDbTabTT_FormatField::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    for (const char* spalte : {"TT_FORMAT_ID", "Number", "Number1"}) sort.emplace_back(spalte);
    return sort;
}

CStp* CDbTabTT_FormatField::OwnerFormat() const
{
    const auto* owner = dynamic_cast<const CDbTabTT_Format*>(OwnerTab());
    return owner != nullptr ? owner->Format() : nullptr;
}

int CDbTabTT_FormatField::BuildSubSaetze()
{
    CStp* stp = OwnerFormat();
    if (stp == nullptr) return 0;
    for (const std::int32_t nummer : kListenNummern) {
        CStp::FeldListe& liste = *ListeDerNummer(*stp, nummer);
        CStp::NormalizeFeldListe(liste);
        std::int32_t position = 0;
        for (const auto& feld : liste) {
            auto satz = std::make_unique<CDbTT_FormatField>();
            CopyElementToSatz(*satz, false);
            satz->m_Id = stp->m_nId;
            satz->m_Number = nummer;
            satz->m_Number1 = ++position;
            satz->m_FieldType = CharText(static_cast<unsigned char>(feld->m_cArt), kOhneLeerzeichen);
            satz->m_Flags = feld->OptionLetters();
            CRelativeFont werte;
            werte.wert1 = feld->m_nProzent;
            werte.wert2 = static_cast<std::int16_t>(feld->m_nMaxZeichen);
            werte.block[0] = feld->m_nX;
            werte.block[1] = feld->m_nY;
            satz->m_RelativeFont = fensterspalten::RelativeFontText(werte, feld->m_Schrift);
            satz->m_Font = SchriftText(feld->m_Schrift);
            FeldSpalten(true, *satz, *feld);
            m_apSubSaetze.push_back(std::move(satz));
        }
    }
    return static_cast<int>(m_apSubSaetze.size());
}

bool CDbTabTT_FormatField::ReadSatz()
{
    auto* satz = dynamic_cast<CDbTT_FormatField*>(GetRecord());
    auto* owner = dynamic_cast<CDbTabTT_Format*>(m_Sitzung.FindTab(CDbTabTT_Format::kCode));
    if (satz == nullptr || owner == nullptr) return false;
    m_pCurOwner = owner;
    auto* stp = static_cast<CStp*>(owner->FindById(satz->m_Id));
    owner->SetAkt(stp);
    if (stp == nullptr) return false;
    auto feld = std::make_unique<CStpFeld>(satz->m_FieldType.empty() ? ' ' : satz->m_FieldType.front());
    feld->ReadOptionLetters(satz->m_Flags);
    CRelativeFont werte;
    if (fensterspalten::RelativeFontFromText(satz->m_RelativeFont, werte, feld->m_Schrift)) {
        feld->m_nProzent = static_cast<std::int16_t>(werte.wert1);
        feld->m_nMaxZeichen = static_cast<std::uint16_t>(werte.wert2);
        feld->m_nX = werte.block[0];
        feld->m_nY = werte.block[1];
    }
    SchriftFromText(satz->m_Font, feld->m_Schrift);
    FeldSpalten(false, *satz, *feld);
    if (CStp::FeldListe* liste = ListeDerNummer(*stp, satz->m_Number)) liste->push_back(std::move(feld));
    return true;
}
