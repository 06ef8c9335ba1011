// The accessor base: the columns every element table shares, from the row
// into the element and back, and the day limits of classes and teachers.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/wertcodes.h"
#include "database/dbelement0.h"
#include "database/dbelementklale.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/untdatenbank.h"

namespace {

std::int32_t DbNr(CElement* element) { return element != nullptr ? element->GetNummer() : 0; }

std::string MerkmalText(const CElement& element)
{
    return {element.m_aMerkmale.begin(), element.m_aMerkmale.end()};
}

// The factor text as the element keeps it: nine characters, trailing blanks
// cut.
std::string FaktorText(const CElement& element)
{
    std::string text(element.m_szFaktor.begin(), element.m_szFaktor.end());
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

void CDbTab::CopySatzToElement(char /*art*/)
{
    CElement* element = m_pCurElement;
    const CDbElement0* satz = Satz();
    if (element == nullptr || satz == nullptr) return;

    element->SetGeloescht(satz->m_Deleted);
    element->m_nNummer = satz->m_Id;
    element->m_strName = satz->m_Name;
    element->m_strLangname = satz->m_Longname;
    if (satz->m_bFlags) element->ReadFlagLetters(satz->m_Flags);
    if (satz->m_bSortId) element->m_nNummer2 = satz->m_SortId;
    if (satz->m_bStatistics) element->m_aMerkmale.assign(satz->m_Statistics.begin(), satz->m_Statistics.end());
    if (satz->m_bText) element->m_strText = satz->m_Text;
    if (satz->m_bDESCRIPTION_ID)
        element->m_pBeschreibung = dynamic_cast<CBeschreibung*>(ElementDesCodes(CDb::GetArtNr('='), satz->m_DESCRIPTION_ID, 0));
    if (satz->m_bFactor) {
        const std::string text = satz->m_Factor + std::string(10, ' ');
        std::memcpy(element->m_szFaktor.data(), text.data(), element->m_szFaktor.size());
        element->m_nFaktor = ParseWertCode(std::string_view(element->m_szFaktor.data(), element->m_szFaktor.size()),
                                           static_cast<int>(element->m_szFaktor.size()), kWertCodeTausendstel);
    }
    if (satz->m_bForeignKey) element->m_strFremdschluessel = satz->m_ForeignKey;
    if (satz->m_bForeignData) element->m_strFremddaten = satz->m_ForeignData;
    if (satz->m_bROOM_ID) element->m_pRaum = ElementDesCodes(CDb::GetArtNr('R'), satz->m_ROOM_ID, 1);
    element->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
    if (satz->m_bColor) {
        element->m_nVordergrund = static_cast<std::uint32_t>(satz->m_ForeColor);
        element->m_nHintergrund = static_cast<std::uint32_t>(satz->m_BackColor);
        if (satz->m_ForeColor != 0 || satz->m_BackColor != 0) element->m_nFlags1 |= CElement::kEigeneFarben;
    }
}

void CDbTab::CopyElementToSatz(CDbElement0& satz, bool deleted)
{
    satz.CountFields();
    satz.m_SCHOOL_ID = m_Sitzung.m_SchoolId;
    satz.m_SCHOOLYEAR_ID = m_Sitzung.m_SchoolYearId;
    satz.m_VERSION_ID = static_cast<std::uint8_t>(m_Sitzung.m_Version);
    satz.m_USER_ID = m_Sitzung.m_UserId;
    satz.m_Id = GetElementId();
    satz.m_Counter = m_Sitzung.m_CounterNew;
    satz.m_Deleted = deleted;

    CElement* element = m_pCurElement;
    if (element == nullptr) return;
    if (satz.m_bName) satz.m_Name = element->m_strName;
    if (satz.m_bLongname) satz.m_Longname = element->m_strLangname;
    if (satz.m_bSortId) satz.m_SortId = GetSortId();
    if (satz.m_bStatistics) satz.m_Statistics = MerkmalText(*element);
    if (satz.m_bDESCRIPTION_ID) satz.m_DESCRIPTION_ID = DbNr(element->m_pBeschreibung);
    if (satz.m_bForeignKey) satz.m_ForeignKey = element->m_strFremdschluessel;
    if (satz.m_bForeignData) satz.m_ForeignData = element->m_strFremddaten;
    if (satz.m_bFlags) {
        satz.m_Flags.clear();
        element->WriteFlagLetters(satz.m_Flags);
    }
}

void CDbTab::CopyElement1ToSatz(CDbElement0& satz)
{
    CElement* element = m_pCurElement;
    CopyElementToSatz(satz, element != nullptr && element->IsGeloescht());
    if (element == nullptr) return;
    satz.m_ROOM_ID = DbNr(element->m_pRaum);
    const bool farben = (element->m_nFlags1 & CElement::kEigeneFarben) != 0;
    satz.m_ForeColor = farben ? static_cast<std::int32_t>(element->m_nVordergrund) : 0;
    satz.m_BackColor = farben ? static_cast<std::int32_t>(element->m_nHintergrund) : 0;
    satz.m_Text = element->m_strText;
    satz.m_Statistics = MerkmalText(*element);
    satz.m_Factor = FaktorText(*element);
}

void CDbTab::CopyTermElementToSatz(CDbElement0& satz)
{
    CopyElement1ToSatz(satz);
    satz.m_TERM_ID = GetElementTerm();
}

namespace {

// One of the nine day limits that may be left unset: its BlankFlags letter,
// its value when unset, and where record and element keep value and mark.
struct CKlaLeGrenze {
    char buchstabe;
    std::int32_t leer;
    std::int32_t (*satzWert)(const CDbElementKlaLe&);
    void (*satzSetzen)(CDbElementKlaLe&, std::int32_t);
    std::int32_t (*elementWert)(const CKlaLe&);
    void (*elementSetzen)(CKlaLe&, std::int32_t);
    std::uint8_t CKlaLe::*bits;
    std::uint8_t maske;
};

template <auto SatzGlied, auto ElementGlied>
constexpr CKlaLeGrenze Grenze(char buchstabe, std::int32_t leer, std::uint8_t CKlaLe::*bits, std::uint8_t maske)
{
    return {buchstabe,
            leer,
            [](const CDbElementKlaLe& s) { return static_cast<std::int32_t>(s.*SatzGlied); },
            [](CDbElementKlaLe& s, std::int32_t w) { s.*SatzGlied = static_cast<std::remove_reference_t<decltype(s.*SatzGlied)>>(w); },
            [](const CKlaLe& e) { return static_cast<std::int32_t>(e.*ElementGlied); },
            [](CKlaLe& e, std::int32_t w) { e.*ElementGlied = static_cast<std::remove_reference_t<decltype(e.*ElementGlied)>>(w); },
            bits,
            maske};
}

using S = CDbElementKlaLe;
using K = CKlaLe;

// In the order of the record's not-set marks.
const CKlaLeGrenze kKlaLeGrenzen[] = {
    Grenze<&S::m_MinutBreakMin, &K::m_nMinPause>('9', CStpEl::kStandardPause, &K::m_nStpFlags, CStpEl::kPauseLeer),
    Grenze<&S::m_LunchBreakMin, &K::m_nMittagMin>('8', 0, &K::m_nGrenzFlags, K::kMittagMinLeer),
    Grenze<&S::m_LunchBreakMax, &K::m_nMittagMax>('7', K::kKeineGrenze, &K::m_nGrenzFlags, K::kMittagMaxLeer),
    Grenze<&S::m_LssnPerDayMin, &K::m_nStdProTagMin>('6', 0, &K::m_nGrenzFlags, K::kStdMinLeer),
    Grenze<&S::m_LssnPerDayMax, &K::m_nStdProTagMax>('5', K::kKeineGrenze, &K::m_nGrenzFlags, K::kStdMaxLeer),
    Grenze<&S::m_MinutMinutesPerDayMin, &K::m_nMinutenProTagMin>('4', 0, &K::m_nGrenzFlags, K::kMinutenMinLeer),
    Grenze<&S::m_MinutMinutesPerDayMax, &K::m_nMinutenProTagMax>('3', K::kGanzerTag, &K::m_nGrenzFlags2, K::kMinutenMaxLeer),
    Grenze<&S::m_MinutLunchBreakPerDayMin, &K::m_nMittagMinutenMin>('2', 0, &K::m_nGrenzFlags2, K::kMittagMinutenMinLeer),
    Grenze<&S::m_MinutLunchBreakPerDayMax, &K::m_nMittagMinutenMax>('1', K::kMittagMinutenStandard, &K::m_nGrenzFlags2,
                                                                       K::kMittagMinutenMaxLeer),
};
static_assert(std::size(kKlaLeGrenzen) == CDbElementKlaLe::kNichtGesetztAnzahl);

}  // namespace

void CDbTab::ExchangeKlaLeFields(CDbElementKlaLe& satz, int flags)
{
    auto* element = dynamic_cast<CKlaLe*>(m_pCurElement);
    const bool schreiben = (flags & kElementZuSatz) != 0 && element != nullptr;
    const bool lesen = (flags & kSatzZuElement) != 0 && element != nullptr;
    if (schreiben) {
        satz.m_BlocksNoDays = element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage];
        satz.m_BlocksLssnFrom = element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreVon];
        satz.m_BlocksLssnTo = element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreBis];
    } else if (lesen) {
        element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = satz.m_BlocksNoDays;
        element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreVon] = satz.m_BlocksLssnFrom;
        element->m_TagesWerte.m_nGrenzen[CKlaLe::kSperreBis] = satz.m_BlocksLssnTo;
    }
    for (std::size_t i = 0; i < std::size(kKlaLeGrenzen); ++i) {
        const CKlaLeGrenze& grenze = kKlaLeGrenzen[i];
        if (schreiben) {
            const bool leer = ((element->*grenze.bits) & grenze.maske) != 0;
            satz.m_NichtGesetzt[i] = leer;
            AppendFlagLetter(satz.m_BlankFlags, grenze.buchstabe, leer);
            grenze.satzSetzen(satz, grenze.elementWert(*element));
        } else if (lesen) {
            const bool leer = HasFlagLetter(satz.m_BlankFlags, grenze.buchstabe);
            SetzeBits(element->*grenze.bits, grenze.maske, leer);
            grenze.elementSetzen(*element, leer ? grenze.leer : grenze.satzWert(satz));
        } else if ((flags & (kElementZuSatz | kSatzZuElement)) == 0) {
            satz.m_NichtGesetzt[i] = HasFlagLetter(satz.m_BlankFlags, grenze.buchstabe);
        }
    }
}
