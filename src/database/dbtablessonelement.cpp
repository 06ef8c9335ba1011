#include "database/dbtablessonelement.h"

#include <algorithm>
#include <memory>

#include "base/datenfeld.h"
#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtablesson.h"
#include "database/dbunterrichtsaetze.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

// The position (from 1) of the element in the lesson's array, appended when
// it is not there yet.
template <class E>
std::uint8_t ZeilenPosition(std::vector<E*>& array, E* element)
{
    auto it = std::find(array.begin(), array.end(), element);
    if (it == array.end()) {
        array.push_back(element);
        it = array.end() - 1;
    }
    return static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(it - array.begin() + 1, 255));
}

// A one-character code as its column text, and back (empty: the default).
std::string ZeichenSpalte(char zeichen) { return static_cast<unsigned char>(zeichen) > ' ' ? std::string(1, zeichen) : std::string(); }
char SpaltenZeichen(std::string_view text, char standard) { return text.empty() ? standard : text.front(); }

}  // namespace

// ---- the common base --------------------------------------------------------------

CDbTabLessonZeilen::CDbTabLessonZeilen(CDbSitzung& sitzung, std::uint8_t tabCode)
    : CDbTabUnterzeilen(sitzung, tabCode, CDbTabLesson::kCode)
{
}

std::vector<std::string> CDbTabLessonZeilen::GetOrderBy() const
{
    // The merge write walks an owner's rows together: by Number alone the
    // second line of one lesson would stand after the first of the next.
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"LESSON_ID", "TERM_ID", "Number"});
    return sort;
}

CDbTabLesson* CDbTabLessonZeilen::LessonTab() const { return dynamic_cast<CDbTabLesson*>(OwnerTab()); }

CUnt* CDbTabLessonZeilen::OwnerUnt() const
{
    const CDbTabLesson* tab = LessonTab();
    return tab != nullptr ? tab->GetUnt() : nullptr;
}

CElement* CDbTabLessonZeilen::FindOwnerElement(const CDbElement0& satz)
{
    m_pCurOwner = m_Sitzung.FindTab(CDbTabLesson::kCode);
    if (CDbTabLesson* tab = LessonTab()) tab->FindUntById(satz);
    return nullptr;
}

const void* CDbTabLessonZeilen::FindOwnerObjekt(const CDbElement0& satz)
{
    FindOwnerElement(satz);
    const CUnt* unt = OwnerUnt();
    return unt != nullptr && !unt->IsGeloescht() ? unt : nullptr;
}

CUnt* CDbTabLessonZeilen::ZielUnt(const CDbElement0& satz)
{
    FindOwnerElement(satz);
    CUnt* unt = OwnerUnt();
    if (unt == nullptr) return nullptr;
    if (m_Sitzung.m_State != CDbSitzung::kOffen) return unt;
    m_Scratch.m_nPeriode = unt->m_nPeriode;
    return &m_Scratch;
}

CElement* CDbTabLessonZeilen::PerElement(char art, std::int32_t nummer, const CUnt& unt)
{
    if (nummer == 0) return nullptr;
    return FindElement(CDb::GetArtNr(art), nummer, unt.m_nPeriode + 1);
}

void CDbTabLessonZeilen::ScratchVonOwner(const CUnt& owner)
{
    m_Scratch.ClearData();
    static_cast<CUntSkalar&>(m_Scratch) = owner;
    m_Scratch.m_aRaumZeilen = owner.m_aRaumZeilen;
}

// ---- coupling lines -----------------------------------------------------------------

CDbTabLessonElement::CDbTabLessonElement(CDbSitzung& sitzung) : CDbTabLessonZeilen(sitzung, kCode) {}

bool CDbTabLessonElement::HasSubRows() const
{
    const CUnt* unt = OwnerUnt();
    return unt != nullptr && !unt->m_aKoppZeilen.empty();
}

int CDbTabLessonElement::BuildSubSaetze()
{
    CUnt* unt = OwnerUnt();
    if (unt == nullptr) return 0;
    BuildKoppZeilen(*unt);
    return static_cast<int>(m_apSubSaetze.size());
}

void CDbTabLessonElement::BuildKoppZeilen(CUnt& unt)
{
    for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
        CKoppZeile& zeile = unt.m_aKoppZeilen[i];
        auto satz = std::make_unique<CDbLessonElement>();
        CopyElementToSatz(*satz, false);
        satz->m_Id = unt.GetDbNr();
        satz->m_TERM_ID = CDbTabLesson::TermId(unt);
        satz->m_Number = static_cast<std::int32_t>(i + 1);
        satz->m_TEACHER_ID = zeile.GetElementPer(unt, 'L');
        satz->m_SUBJECT_ID = zeile.GetElementPer(unt, 'F');
        satz->m_LINE_ROOM_ID = zeile.GetElementPer(unt, 'R');
        satz->m_CLASS_ROOM_ID = zeile.GetElementPer(unt, 'S');
        satz->m_TEACHER_ID_ORIGINAL = CDbTabStamm::DbNr(zeile.m_pVorLe);
        std::string klassen = ",";
        for (const std::uint8_t index : zeile.m_aKlaIndex) {
            const std::int32_t nummer = CDbTabStamm::DbNr(unt.GetKla(index));
            if (nummer != 0) klassen += std::to_string(nummer) + ",";
        }
        satz->m_ClassIds = std::move(klassen);
        satz->m_Flags.clear();
        zeile.WriteFlagLetters(satz->m_Flags);
        satz->m_Statistics = ZeichenSpalte(zeile.m_cCode);
        satz->m_Factor.assign(WertCodeZeichen(zeile.m_szWert));
        satz->m_Type2 = ZeichenSpalte(zeile.m_cZeile);
        ExchangeSubFields(*satz, &zeile, kElementZuSatz);
        m_apSubSaetze.push_back(std::move(satz));
    }
}

bool CDbTabLessonElement::ReadSatz()
{
    auto* satz = dynamic_cast<CDbLessonElement*>(GetRecord());
    if (satz == nullptr) return false;
    CUnt* unt = ZielUnt(*satz);
    if (unt == nullptr) return false;
    ReadKoppZeile(*satz, *unt);
    return true;
}

void CDbTabLessonElement::ReadKoppZeile(CDbLessonElement& satz, CUnt& unt)
{
    CKoppZeile zeile;
    if (auto* le = dynamic_cast<CLe*>(PerElement('L', satz.m_TEACHER_ID, unt))) zeile.m_nLeIndex = ZeilenPosition(unt.m_apLe, le);
    zeile.m_pVorLe = dynamic_cast<CLe*>(PerElement('L', satz.m_TEACHER_ID_ORIGINAL, unt));
    if (auto* fa = dynamic_cast<CFa*>(PerElement('F', satz.m_SUBJECT_ID, unt))) zeile.m_nFaIndex = ZeilenPosition(unt.m_apFa, fa);
    if (auto* raum = dynamic_cast<CRaum*>(PerElement('R', satz.m_LINE_ROOM_ID, unt))) {
        auto& zeilen = unt.m_aRaumZeilen;
        auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const CUntRaumZeile& z) { return z.m_pRaum == raum; });
        if (it == zeilen.end()) {
            zeilen.emplace_back();
            it = zeilen.end() - 1;
            it->m_pRaum = raum;
        }
        it->m_pWunschRaum = dynamic_cast<CRaum*>(PerElement('R', satz.m_CLASS_ROOM_ID, unt));
        zeile.m_nRaumIndex = static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(it - zeilen.begin() + 1, 255));
    }
    zeile.ReadFlagLetters(satz.m_Flags);
    zeile.m_cCode = SpaltenZeichen(satz.m_Statistics, ' ');
    zeile.m_szWert = kWertCodeLeer;
    std::copy_n(satz.m_Factor.begin(), std::min(satz.m_Factor.size(), zeile.m_szWert.size()), zeile.m_szWert.begin());
    zeile.m_cZeile = SpaltenZeichen(satz.m_Type2, 'n');
    ExchangeSubFields(satz, &zeile, kSatzZuElement);
    for (int i = 2; i < 2 + kMaxKlassen; ++i) {
        const int id = SplitPartInt(satz.m_ClassIds, i, ',');
        if (id == 0) break;
        auto* kla = dynamic_cast<CKla*>(PerElement('K', id, unt));
        if (kla == nullptr) continue;
        const std::uint8_t position = ZeilenPosition(unt.m_apKla, kla);
        if (std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), position) == zeile.m_aKlaIndex.end())
            zeile.m_aKlaIndex.push_back(position);
    }
    unt.m_aKoppZeilen.push_back(std::move(zeile));
}

void CDbTabLessonElement::ExchangeSubFields(CDbLessonElement& satz, CKoppZeile* zeile, int flags)
{
    auto& leer = satz.m_Leer;
    if (zeile != nullptr && (flags & kElementZuSatz) != 0) {
        satz.m_Identifyer = zeile->m_nNummer;
        satz.m_Text = zeile->m_strText1;
        satz.m_Text2 = zeile->m_strText2;
        satz.m_Type1 = zeile->m_strText3;
        satz.m_Reason = zeile->m_strText4;
    } else if (zeile != nullptr && (flags & kSatzZuElement) != 0) {
        zeile->m_nNummer = satz.m_Identifyer;
        zeile->m_strText1 = satz.m_Text;
        zeile->m_strText2 = satz.m_Text2;
        zeile->m_strText3 = satz.m_Type1;
        zeile->m_strText4 = satz.m_Reason;
    } else {
        zeile = nullptr;
    }
    CDbTabStamm::Leerwert(satz, flags, zeile != nullptr ? &zeile->m_nSchueler1 : nullptr, zeile != nullptr ? &zeile->m_nFlags : nullptr,
             CKoppZeile::kAnzahl1Leer, &leer[CDbLessonElement::kNoStudentMale], 'A', satz.m_NoStudentMale, 0);
    CDbTabStamm::Leerwert(satz, flags, zeile != nullptr ? &zeile->m_nSchueler2 : nullptr, zeile != nullptr ? &zeile->m_nFlags : nullptr,
             CKoppZeile::kAnzahl2Leer, &leer[CDbLessonElement::kNoStudentFemale], 'a', satz.m_NoStudentFemale, 0);
}

void CDbTabLessonElement::ExchangeFields(CDbElement0& satz, int flags)
{
    if (auto* zeile = dynamic_cast<CDbLessonElement*>(&satz)) ExchangeSubFields(*zeile, nullptr, flags);
}

void CDbTabLessonElement::BeginSubRows()
{
    m_Scratch.ClearData();
    m_Scratch.m_apFa.clear();
    m_Scratch.m_apKla.clear();
    m_Scratch.m_apLe.clear();
}

void CDbTabLessonElement::EndSubRows()
{
    CUnt* unt = OwnerUnt();
    if (unt == nullptr) return;
    unt->m_apFa = m_Scratch.m_apFa;
    unt->m_apKla = m_Scratch.m_apKla;
    unt->m_apLe = m_Scratch.m_apLe;
    unt->m_aKoppZeilen.resize(m_Scratch.m_aKoppZeilen.size());
    for (std::size_t i = 0; i < m_Scratch.m_aKoppZeilen.size(); ++i) unt->m_aKoppZeilen[i].CopyFrom(m_Scratch.m_aKoppZeilen[i], true);
    unt->m_aRaumZeilen = m_Scratch.m_aRaumZeilen;
    TheUntListe().SetAenderung(CUntListe::kGeaendert);
}

void CDbTabLessonElement::AfterRead()
{
    CUntListe& liste = TheUntListe();
    std::vector<CUnt*> unterrichte;
    if (GetPeriodenZahl() > 1) liste.Collect(unterrichte, CUntListe::kNurAktive);
    else liste.Collect(unterrichte, 0);
    for (CUnt* unt : unterrichte) {
        if (unt->IsGeloescht()) continue;
        // Each lesson is prepared once, as the data file's reader does it.
        liste.ClearAenderung(CUntListe::kStdVorbereitet);
        unt->ClearStunden();
    }
    liste.ClearAenderung(CUntListe::kStdVorbereitet);
}
