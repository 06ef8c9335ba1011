#include "database/dbtabexam.h"

#include <algorithm>
#include <memory>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

constexpr int kTextKlausur = 40220;  // "Klausur"
constexpr int kNachSortId = 4;

template <class E>
E* ElementVon(char art, std::int32_t nummer, int flags)
{
    const CElListe* liste = TheDaten().GetListe(art);
    return dynamic_cast<E*>(liste != nullptr && nummer != 0 ? liste->FindByNr(nummer, flags) : nullptr);
}

template <class E>
void EinmalAnhaengen(std::vector<E*>& liste, E* element)
{
    if (element != nullptr && std::ranges::find(liste, element) == liste.end()) liste.push_back(element);
}

}  // namespace

CDbTabExam::CDbTabExam(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "EXAM_ID") {}

std::vector<CKlausur*> CDbTabExam::Objekte() const
{
    std::vector<CKlausur*> objekte;
    for (const auto& klausur : TheKlausurListe().m_apKlausuren) objekte.push_back(klausur.get());
    return objekte;
}

std::int32_t CDbTabExam::Schluessel(const CKlausur& klausur) const { return klausur.m_nNummer; }

bool CDbTabExam::IstGeloescht(const CKlausur& klausur) const { return klausur.m_bGeloescht; }

CKlausur* CDbTabExam::Finden(std::int32_t nummer) const { return TheKlausurListe().FindKlausur(nummer); }

bool CDbTabExam::ObjektLoeschen(CKlausur& klausur)
{
    TheKlausurListe().Loeschen(&klausur);
    return true;
}

std::int32_t CDbTabExam::GetSortId()
{
    const CKlausur* klausur = Aktuell();
    return klausur != nullptr ? klausur->m_nReserviert : 0;
}

void CDbTabExam::SetSortId(std::int32_t sortId)
{
    if (CKlausur* klausur = Aktuell()) klausur->m_nReserviert = sortId;
}

std::int32_t CDbTabExam::GetSortIdAt(int i) const
{
    return i >= 0 && i < static_cast<int>(m_aArray.size()) ? m_aArray[static_cast<std::size_t>(i)]->m_nReserviert : 0;
}

int CDbTabExam::CompareArrayEntries(int i, int j, int flags) const
{
    if ((flags & kNachSortId) == 0) return CDbTabObjekte::CompareArrayEntries(i, j, flags);
    return DbOrdnung(GetSortIdAt(i), GetSortIdAt(j));
}

void CDbTabExam::RenumberIds()
{
    std::int32_t sortId = 0;
    for (CKlausur* klausur : Objekte()) klausur->m_nReserviert = ++sortId;
    FillSortArray();
    SortArray(kNachSortId);
}

std::string CDbTabExam::GetListText() const { return LinguaText(kTextKlausur, 1); }

std::string CDbTabExam::GetElementText() const
{
    const CKlausur* klausur = Aktuell();
    return klausur != nullptr ? klausur->GetText(1) : std::string();
}

bool CDbTabExam::ReadSatz()
{
    auto* satz = dynamic_cast<CDbExam*>(GetRecord());
    if (satz == nullptr) return false;
    CDatum tag;
    tag.Set(satz->m_Date, 1);
    CKlausur* klausur = ImSyncZyklus() ? Finden(satz->m_Id) : nullptr;
    if (klausur == nullptr) {
        klausur = TheKlausurListe().NeueKlausur(satz->m_Name, tag.GetTag(), satz->m_LessonFrom, satz->m_LessonTo);
        m_bModelChanged = true;
    }
    SetAktuell(klausur);
    klausur->m_nNummer = satz->m_Id;
    klausur->SetTag(tag.GetTag());
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabExam::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, false);
    const CKlausur* klausur = Aktuell();
    if (klausur == nullptr) return &m_Puffer;
    m_Puffer.m_Date = klausur->GetTag() > 0 ? DbYmd(CDatum::FromTag(klausur->GetTag())) : 0;
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabExam::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbExam*>(&satz0);
    CKlausur* klausur = Aktuell();
    if (satz == nullptr || klausur == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_SortId = klausur->m_nReserviert;
        satz->m_Name = klausur->m_strName;
        satz->m_Text = klausur->m_strText;
        satz->m_Statistics = klausur->m_strStatistik;
        satz->m_LessonFrom = static_cast<std::uint8_t>(klausur->m_nErsteStunde);
        satz->m_LessonTo = static_cast<std::uint8_t>(klausur->m_nLetzteStunde);
    } else if ((flags & kSatzZuElement) != 0) {
        klausur->m_nReserviert = satz->m_SortId;
        klausur->m_strName = satz->m_Name;
        klausur->m_strText = satz->m_Text;
        klausur->m_strStatistik = satz->m_Statistics;
        klausur->SetStunden(satz->m_LessonFrom, satz->m_LessonTo);
    }
}

// ---- courses, students and supervisions ------------------------------------

CDbTabExamElement::CDbTabExamElement(CDbSitzung& sitzung) : CDbTabUnterObjekte(sitzung, kCode) {}

bool CDbTabExamElement::HasSubRows() const
{
    const CKlausur* klausur = OwnerObjekt();
    return klausur != nullptr &&
           (!klausur->m_aKurse.empty() || !klausur->m_apStudenten.empty() || !klausur->m_aAufsichten.empty());
}

void CDbTabExamElement::BeginSubRows()
{
    CKlausur* klausur = OwnerObjekt();
    if (klausur == nullptr) return;
    klausur->m_aKurse.clear();
    for (CKlausurAufsicht& aufsicht : klausur->m_aAufsichten) {
        aufsicht.apLehrer.clear();
        aufsicht.apRaeume.clear();
    }
}

int CDbTabExamElement::BuildSubSaetze()
{
    const CKlausur* klausur = OwnerObjekt();
    if (klausur == nullptr) return 0;
    // Row r carries the r-th course and the r-th student; the supervisions
    // follow period by period, a period with t teachers and m rooms taking
    // max(t, m) rows.
    const std::size_t stunden = klausur->m_aAufsichten.size();
    std::size_t j = 0;
    std::size_t basis = 0;
    int anzahl = 0;
    for (std::size_t r = 0;; ++r) {
        auto satz = std::make_unique<CDbExamElement>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = static_cast<std::int32_t>(r + 1);
        bool gefuellt = false;
        if (r < klausur->m_aKurse.size()) {
            const CKlausurKurs& kurs = klausur->m_aKurse[r];
            satz->m_LESSON_ID = kurs.pUnt != nullptr ? kurs.pUnt->GetDbNr() : 0;
            satz->m_SUBJECT_ID = DbElementNr(kurs.pFach);
            satz->m_CouplingNo = kurs.nZeile;
            gefuellt = true;
        }
        if (r < klausur->m_apStudenten.size()) {
            satz->m_STUDENT_ID = DbElementNr(klausur->m_apStudenten[r]);
            gefuellt = true;
        }
        while (j < stunden) {
            const CKlausurAufsicht& aufsicht = klausur->m_aAufsichten[j];
            const std::size_t d = r - basis;
            if (d >= aufsicht.apLehrer.size() && d >= aufsicht.apRaeume.size()) {
                ++j;
                basis = r;
                continue;
            }
            satz->m_Lesson = static_cast<std::uint8_t>(klausur->m_nErsteStunde + static_cast<int>(j));
            if (d < aufsicht.apLehrer.size()) satz->m_TEACHER_ID = DbElementNr(aufsicht.apLehrer[d]);
            if (d < aufsicht.apRaeume.size()) satz->m_EX_ROOM_ID = DbElementNr(aufsicht.apRaeume[d]);
            gefuellt = true;
            break;
        }
        if (!gefuellt) break;
        m_apSubSaetze.push_back(std::move(satz));
        ++anzahl;
    }
    return anzahl;
}

bool CDbTabExamElement::ReadSatz()
{
    auto* satz = dynamic_cast<CDbExamElement*>(GetRecord());
    if (satz == nullptr) return false;
    FindOwnerElement(*satz);
    CKlausur* klausur = OwnerObjekt();
    if (klausur == nullptr) return false;
    if (satz->m_LESSON_ID != 0 || satz->m_SUBJECT_ID != 0) {
        // The lesson in its copy for the term of the exam's day.
        const int periode = klausur->GetTag() > 0 ? CDatum::FromTag(klausur->GetTag()).GetPeriode() : 0;
        CKlausurKurs kurs;
        kurs.pUnt = GetUntPerById(satz->m_LESSON_ID, periode);
        kurs.pFach = ElementVon<CFa>('F', satz->m_SUBJECT_ID, 0);
        kurs.nZeile = satz->m_CouplingNo;
        klausur->m_aKurse.push_back(kurs);
    }
    EinmalAnhaengen(klausur->m_apStudenten, ElementVon<CStudent>('T', satz->m_STUDENT_ID, 0));
    if (satz->m_TEACHER_ID != 0 || satz->m_EX_ROOM_ID != 0 || satz->m_Lesson != 0) {
        const int index = satz->m_Lesson - klausur->m_nErsteStunde;
        // A period outside the exam's periods carries nothing.
        if (index >= 0 && static_cast<std::size_t>(index) < klausur->m_aAufsichten.size()) {
            CKlausurAufsicht& aufsicht = klausur->m_aAufsichten[static_cast<std::size_t>(index)];
            EinmalAnhaengen(aufsicht.apLehrer, ElementVon<CLe>('L', satz->m_TEACHER_ID, 1));
            EinmalAnhaengen(aufsicht.apRaeume, ElementVon<CRaum>('R', satz->m_EX_ROOM_ID, 1));
        }
    }
    return true;
}
