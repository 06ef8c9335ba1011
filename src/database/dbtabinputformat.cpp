#include "database/dbtabinputformat.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/bild.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "base/textformen.h"
#include "base/textrand.h"
#include "database/dbsitzung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

constexpr int kTextAnsicht = 8023;  // "Ansicht"

using fensterspalten::Tausch;

char ErstesZeichen(const std::string& text) { return text.empty() ? ' ' : text.front(); }

// A field's own columns both ways (kElementZuSatz: true).
void FeldSpalten(bool hin, CDbInputFormatField& satz, CFeld& feld)
{
    Tausch(hin, satz.m_Col, feld.m_nSpalte);
    Tausch(hin, satz.m_Width, feld.m_nBreite);
    Tausch(hin, satz.m_WidthMax, feld.m_nDruckBreite);
    Tausch(hin, satz.m_SortNumber, feld.m_nSortNr);
    Tausch(hin, satz.m_Filter, feld.m_strExtra1);
    Tausch(hin, satz.m_Header1, feld.m_strExtra2);
    Tausch(hin, satz.m_Header2, feld.m_strExtra3);
}

}  // namespace

CDbTabInputFormat::CDbTabInputFormat(CDbSitzung& sitzung) : CDbTabFensterListe(sitzung, kCode, "INPUT_FORMAT_ID") {}

std::vector<CFenster*> CDbTabInputFormat::Liste() const
{
    std::vector<CFenster*> liste;
    for (const auto& maske : TheAnsichtenVerw().GetMasken()) liste.push_back(maske.get());
    return liste;
}

void CDbTabInputFormat::ListeOrdnen(const std::vector<CFenster*>& reihenfolge)
{
    std::vector<CMask0*> masken;
    for (CFenster* fenster : reihenfolge) masken.push_back(static_cast<CMask0*>(fenster));
    TheAnsichtenVerw().SetReihenfolge(masken);
}

CMask0* CDbTabInputFormat::Maske() const { return static_cast<CMask0*>(GetAkt()); }

std::string CDbTabInputFormat::GetListText() const { return LinguaText(kTextAnsicht, 1); }

int CDbTabInputFormat::GetSatzCount() const { return GetAkt() != nullptr && GetAkt()->m_nTyp != 0 ? 1 : 0; }

bool CDbTabInputFormat::Uebergehen(const CFenster& maske) const { return maske.m_nTyp == 0; }

std::string CDbTabInputFormat::GetElementName(const CElement0* element) const
{
    const auto* maske = dynamic_cast<const CMask0*>(element);
    return maske != nullptr ? maske->GetTitel(1) : std::string();
}

std::string CDbTabInputFormat::GetElementText() const { return GetElementName(Maske()); }

bool CDbTabInputFormat::ReadSatz()
{
    auto* satz = dynamic_cast<CDbInputFormat*>(GetRecord());
    if (satz == nullptr) return false;
    auto neu = std::make_unique<CMask0>(' ', 0);
    CMask0& maske = *neu;
    SetAkt(&maske);
    maske.m_cArt = ErstesZeichen(satz->m_TypeX);
    maske.SetOptionBuchstaben(satz->m_Flags);
    maske.m_pBild = fensterspalten::BildAusSatz(*satz);
    maske.m_strElement.clear();
    if (CElListe* gruende = TheDaten().GetListe('W'); gruende != nullptr && satz->m_ActualELEMENT_ID2 != 0) {
        if (const CElement* grund = gruende->FindByNr(satz->m_ActualELEMENT_ID2, 1); grund != nullptr && !grund->IsGeloescht())
            maske.m_strElement = grund->m_strName;
    }
    maske.m_aKopfItems = NumberPairListFromText(satz->m_HeaderFields);
    maske.m_cMaskArt = CDbSitzung::GetArtLetter(satz->m_Type2);
    SchriftFromText(satz->m_Font, maske.m_GridSchrift);
    SchriftFromText(satz->m_PrintFont, maske.m_DruckSchrift);
    PageLayoutFromText(satz->m_Printer, maske.m_Layout);
    ExchangeFields(*satz, kSatzZuElement);
    Gelesen(TheAnsichtenVerw().AppendMask0(std::move(neu)), satz->m_SortId);
    return true;
}

CDbElement0* CDbTabInputFormat::UpdateSatz(int /*zeile*/)
{
    CMask0* maske = Maske();
    if (maske != nullptr) maske->AfterRead();
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (maske == nullptr) return &m_Puffer;
    m_Puffer.m_TypeX = CharText(static_cast<unsigned char>(maske->m_cArt), kOhneLeerzeichen);
    m_Puffer.m_Flags.clear();
    maske->GetOptionBuchstaben(m_Puffer.m_Flags);
    fensterspalten::BildZuSatz(maske->m_pBild.get(), m_Puffer);
    CElListe* gruende = TheDaten().GetListe('W');
    CElement* grund = gruende != nullptr && !maske->m_strElement.empty()
                          ? gruende->FindByName(maske->m_strElement, CElListe::kNameStill)
                          : nullptr;
    m_Puffer.m_ActualELEMENT_ID2 = grund != nullptr ? grund->GetNummer() : 0;
    m_Puffer.m_HeaderFields = NumberPairListText(maske->m_aKopfItems);
    m_Puffer.m_Type2 = static_cast<std::uint8_t>(CDb::GetArtNr(maske->m_cMaskArt));
    m_Puffer.m_Font = SchriftText(maske->m_GridSchrift);
    m_Puffer.m_PrintFont = SchriftText(maske->m_DruckSchrift);
    m_Puffer.m_Printer = PageLayoutText(maske->m_Layout);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabInputFormat::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbInputFormat*>(&satz0);
    CMask0* maske = Maske();
    if (satz == nullptr || maske == nullptr || (flags & (kElementZuSatz | kSatzZuElement)) == 0) return;
    const bool hin = (flags & kElementZuSatz) != 0;
    Tausch(hin, satz->m_Id, maske->m_nId);
    Tausch(hin, satz->m_Name, maske->m_strName);
    Tausch(hin, satz->m_Longname, maske->m_strLangName);
    if (hin) satz->m_SortId = GetSortId();
    Tausch(hin, satz->m_ColumnsStr, maske->m_aTexte[0]);
    Tausch(hin, satz->m_ColumnsActiveStr, maske->m_aTexte[1]);
    Tausch(hin, satz->m_ColWidthsStr, maske->m_aTexte[2]);
    Tausch(hin, satz->m_LayoutHaeder, maske->m_nSpaltenKopf);
    Tausch(hin, satz->m_ColsFixed, maske->m_nErsteKopfSpalte);
    Tausch(hin, satz->m_ColWidth, maske->m_nSpaltenBreite);
    Tausch(hin, satz->m_NoColTeacher, maske->m_nLehrplan2);
    // The number of columns is the class count of a class master-data
    // mask, as in the mask's window record.
    if (hin) {
        const bool klassen = maske->GetTyp() == masktyp::kSd && maske->m_cArt == 'K';
        satz->m_NoCol = klassen ? maske->m_nKlassenZahl : maske->m_nLehrplan1;
    } else {
        maske->m_nLehrplan1 = static_cast<std::int16_t>(satz->m_NoCol);
        if (maske->m_cArt == 'K') maske->m_nKlassenZahl = static_cast<std::int16_t>(satz->m_NoCol < 1 ? 10 : satz->m_NoCol);
    }
}

// ---- the fields ---------------------------------------------------------------------

CDbTabInputFormatField::CDbTabInputFormatField(CDbSitzung& sitzung) : CDbTabUnterzeilen(sitzung, kCode, CDbTabInputFormat::kCode)
{
    m_bNoReRead = true;
}

std::vector<std::string> CDbTabInputFormatField::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back("INPUT_FORMAT_ID");
    sort.emplace_back("Number");
    return sort;
}

CMask0* CDbTabInputFormatField::OwnerMaske() const
{
    const auto* owner = dynamic_cast<const CDbTabInputFormat*>(OwnerTab());
    return owner != nullptr ? owner->Maske() : nullptr;
}

int CDbTabInputFormatField::BuildSubSaetze()
{
    CMask0* maske = OwnerMaske();
    if (maske == nullptr) return 0;
    const bool mitFilter = maske->HatOption('A');
    std::int32_t position = 0;
    for (const auto& feld : maske->GetFelder()) {
        ++position;
        if (!feld->IsGezeigt() && !(mitFilter && !feld->m_strExtra1.empty())) continue;
        auto satz = std::make_unique<CDbInputFormatField>();
        CopyElementToSatz(*satz, false);
        satz->m_Id = maske->m_nId;
        satz->m_Number = position;
        satz->m_FieldName = feld->GetSchluessel();
        feld->GetOptionBuchstaben(satz->m_Flags);
        FeldSpalten(true, *satz, *feld);
        m_apSubSaetze.push_back(std::move(satz));
    }
    return static_cast<int>(m_apSubSaetze.size());
}

bool CDbTabInputFormatField::ReadSatz()
{
    auto* satz = dynamic_cast<CDbInputFormatField*>(GetRecord());
    auto* owner = dynamic_cast<CDbTabInputFormat*>(m_Sitzung.FindTab(CDbTabInputFormat::kCode));
    if (satz == nullptr || owner == nullptr) return false;
    m_pCurOwner = owner;
    auto* maske = static_cast<CMask0*>(owner->FindById(satz->m_Id));
    owner->SetAkt(maske);
    if (maske == nullptr) return false;
    CFeld* feld = maske->FindFeldById(FindFeldSchluessel(satz->m_FieldName));
    if (feld == nullptr) return false;
    feld->SetGezeigt(satz->m_FieldName);
    feld->SetOptionBuchstaben(satz->m_Flags);
    FeldSpalten(false, *satz, *feld);
    if (satz->m_Width > kBreiteMax) feld->m_nBreite = kBreiteMax;
    if (!feld->IsGezeigt()) feld->m_nSortNr = 0;
    feld->m_strExtra1 = std::string(Getrimmt(feld->m_strExtra1));
    return true;
}
