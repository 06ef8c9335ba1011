// The teacher and class accessors.

#include "database/dbtabklale.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "model/abt.h"
#include "model/aktuelleperiode.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/sttafel.h"

namespace {

// The per-period copies of the accessor's list for the current period.
void PeriodenKopienAbgleichen(const CElListe* liste)
{
    if (liste == nullptr || liste->m_pPeriodenGruppen == nullptr) return;
    SyncPeriodenKopien(*liste->m_pPeriodenGruppen, AktuellePeriode());
}

}  // namespace

// ---- teachers ---------------------------------------------------------------

CDbTabTeacher::CDbTabTeacher(CDbSitzung& sitzung)
    : CDbTabStamm(sitzung, 101, {"TEACHER_ID", "TERM_ID"}), m_pPuffer(std::make_unique<CDbTeacher>())
{
}

CDbTabTeacher::~CDbTabTeacher() = default;

bool CDbTabTeacher::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* le = dynamic_cast<CLe*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbTeacher*>(GetRecord());
    if (le == nullptr || satz == nullptr) return true;
    // The row names every department of the teacher: what a re-read brings
    // replaces the list, it is not appended to the old one.
    le->m_apAbt.clear();
    le->m_aAbtNamen.clear();
    for (int i = 0; i < CDbTeacher::kAbteilungen; ++i) {
        const std::int32_t id = satz->Abteilung(i);
        if (id == 0) break;
        auto* abt = dynamic_cast<CAbt*>(FindElement(kCodeAbteilung, id, 0));
        if (abt == nullptr) continue;
        if (std::ranges::find(le->m_apAbt, abt) == le->m_apAbt.end()) le->m_apAbt.push_back(abt);
        le->m_aAbtNamen.push_back(abt->m_strName);
    }
    le->m_cOptKennzeichen = TextZeichen(satz->m_OptVarTeacher);
    ExchangeFields(*satz, kSatzZuElement);
    if (le->m_strName.starts_with('?')) le->m_nLeFlagsA |= CLe::kPlatzhalter;
    TermKopieAbgleichen();
    SechsAktuelle();
    return true;
}

CDbElement0* CDbTabTeacher::UpdateSatz(int /*zeile*/)
{
    CDbTeacher& satz = *m_pPuffer;
    CopyTermElementToSatz(satz);
    if (auto* le = dynamic_cast<CLe*>(m_pCurElement)) {
        // Only the first five departments have a column.
        for (int i = 0; i < CDbTeacher::kAbteilungen; ++i) {
            const auto n = static_cast<std::size_t>(i);
            satz.Abteilung(i) = n < le->m_apAbt.size() ? DbNr(le->m_apAbt[n]) : 0;
        }
        satz.m_OptVarTeacher = ZeichenText(le->m_cOptKennzeichen);
    }
    ExchangeFields(satz, kElementZuSatz);
    return &satz;
}

void CDbTabTeacher::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbTeacher*>(&satz0);
    if (satz == nullptr) return;
    ExchangeKlaLeFields(*satz, flags);
    auto* le = dynamic_cast<CLe*>(m_pCurElement);
    if (le != nullptr && (flags & kElementZuSatz) != 0) {
        satz->m_PNumber = le->m_strPersonalNr;
        satz->m_Status = le->m_strStatus;
        satz->m_FirstName = le->m_strVorname;
        satz->m_Title = le->m_strTitel;
        satz->m_OwnSchool = le->m_strStammschule;
        satz->m_IgnoreReason = le->m_strEntfallGrund;
        satz->m_Email = le->m_strEmail;
        satz->m_Tel = le->m_strTelefon;
        satz->m_Handy = le->m_strHandy;
        satz->m_ExternId = le->m_strExternId;
        satz->m_AvailMax = le->m_nBereitschaftMax;
        satz->m_SubstBlock = le->m_nVertretungsSperre;
    } else if (le != nullptr && (flags & kSatzZuElement) != 0) {
        le->m_strPersonalNr = satz->m_PNumber;
        le->m_strStatus = satz->m_Status;
        le->m_strVorname = satz->m_FirstName;
        le->m_strTitel = satz->m_Title;
        le->m_strStammschule = satz->m_OwnSchool;
        le->m_strEntfallGrund = satz->m_IgnoreReason;
        le->m_strEmail = satz->m_Email;
        le->m_strTelefon = satz->m_Tel;
        le->m_strHandy = satz->m_Handy;
        le->m_strExternId = satz->m_ExternId;
        le->m_nBereitschaftMax = satz->m_AvailMax;
        le->m_nVertretungsSperre = satz->m_SubstBlock;
    }

    using T = CDbTeacher;
    auto& leer = satz->m_Leer;
    const auto wert = [&](int i, char buchstabe, auto& spalte, auto glied, std::uint8_t CLe::*bits, std::uint8_t maske,
                          std::int64_t standard) {
        bool* indikator = i >= 0 ? &leer[static_cast<std::size_t>(i)] : nullptr;
        Leerwert<CLe>(*satz, flags, le, indikator, buchstabe, spalte, glied, bits, maske, standard);
    };
    // In the order of the letters: A, a, B, b, ... H, then the hourly rate.
    wert(T::kPointBreaksupMax, 'A', satz->m_PointBreaksupMax, &CLe::m_nAufsichtMax, &CLe::m_nLeFlagsA, CLe::kAufsichtLeer, 999);
    wert(T::kNoLessnSucc, 'a', satz->m_NoLessnSucc, &CLe::m_nFolgeMax, &CLe::m_nLeFlagsB, CLe::kFolgeLeer, 99);
    wert(T::kCavityMin, 'B', satz->m_CavityMin, &CLe::m_nHohlMin, &CLe::m_nLeFlagsB, CLe::kHohlMinLeer, 0);
    wert(T::kCavityMax, 'b', satz->m_CavityMax, &CLe::m_nHohlMax, &CLe::m_nLeFlagsB, CLe::kHohlMaxLeer, 99);
    wert(T::kPlannedWeek, 'C', satz->m_PlannedWeek, &CLe::m_nWochenSoll, &CLe::m_nLeFlagsB, CLe::kWochenSollLeer,
         CLe::kStandardWochenSoll);
    wert(T::kPlannedWeekMax, 'c', satz->m_PlannedWeekMax, &CLe::m_nWochenSollMax, &CLe::m_nLeFlagsB,
         CLe::kWochenSollMaxLeer, CLe::kStandardWochenSollMax);
    wert(T::kPlannedYear, 'D', satz->m_PlannedYear, &CLe::m_nJahresSoll, &CLe::m_nLeFlagsB, CLe::kJahresSollLeer, 0);
    wert(T::kPlannedYearMax, 'd', satz->m_PlannedYearMax, &CLe::m_nJahresSollMax, &CLe::m_nLeFlagsB,
         CLe::kJahresSollMaxLeer, 999999);
    wert(T::kDayBreak, 'E', satz->m_DayBreak, &CLe::m_nTagesrandPause, &CLe::m_nLeFlagsB, CLe::kTagesrandLeer, 0);
    const bool mitElement = le != nullptr;
    std::uint8_t ohneBits = 0;
    CDatum ohneDatum;
    std::uint8_t& bitsC = mitElement ? le->m_nLeFlagsC : ohneBits;
    Datum(*satz, flags, mitElement, 'e', satz->m_BirthDate, mitElement ? le->m_Geburtsdatum : ohneDatum, bitsC,
          CLe::kGeburtLeer);
    Datum(*satz, flags, mitElement, 'F', satz->m_ArrivalDate, mitElement ? le->m_Eintritt : ohneDatum, bitsC,
          CLe::kEintrittLeer);
    Datum(*satz, flags, mitElement, 'f', satz->m_DepartureDate, mitElement ? le->m_Austritt : ohneDatum, bitsC,
          CLe::kAustrittLeer);
    wert(T::kMinutBreaksWeekMin, 'G', satz->m_MinutBreaksWeekMin, &CLe::m_nHohlZeitMin, &CLe::m_nLeFlagsC,
         CLe::kHohlZeitLeer, 0);
    wert(T::kMinutBreaksWeekMax, 'g', satz->m_MinutBreaksWeekMax, &CLe::m_nPausenZeitMax, &CLe::m_nLeFlagsC,
         CLe::kPausenZeitLeer, CLe::kGanzerTag);
    wert(T::kMinutSucessMax, 'H', satz->m_MinutSucessMax, &CLe::m_nFolgeZeitMax, &CLe::m_nLeFlagsC, CLe::kFolgeZeitLeer,
         CLe::kGanzerTag);
    wert(-1, kStundensatzBuchstabe, satz->m_SalaryPeHour, &CLe::m_nStundensatz, &CLe::m_nLeFlagsC,
         CLe::kStundensatzLeer, 0);
}

void CDbTabTeacher::CreateTermCopy() { PeriodenKopienAbgleichen(GetListe()); }

// ---- classes ----------------------------------------------------------------

CDbTabClass::CDbTabClass(CDbSitzung& sitzung)
    : CDbTabStamm(sitzung, 100, {"CLASS_ID", "TERM_ID"}), m_pPuffer(std::make_unique<CDbClass>())
{
}

CDbTabClass::~CDbTabClass() = default;

bool CDbTabClass::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* kla = dynamic_cast<CKla*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbClass*>(GetRecord());
    if (kla == nullptr || satz == nullptr) return true;
    kla->m_pStTafel = satz->m_PERIODS_TABLE_ID != 0
                          ? dynamic_cast<CStTafel*>(FindElement(kCodeStTafel, satz->m_PERIODS_TABLE_ID, 0))
                          : nullptr;
    kla->m_strStTafelName = kla->m_pStTafel != nullptr ? kla->m_pStTafel->m_strName : std::string();
    if (satz->m_TEACHER_ID != 0) {
        if (const CElement* lehrer = FindElement(kCodeLehrer, satz->m_TEACHER_ID, satz->m_TERM_ID))
            kla->m_strKlassenlehrer = lehrer->m_strName;
    }
    kla->m_pAbt = satz->m_DEPARTMENT_ID != 0 ? dynamic_cast<CAbt*>(FindElement(kCodeAbteilung, satz->m_DEPARTMENT_ID, 0))
                                             : nullptr;
    kla->m_strAbtName = kla->m_pAbt != nullptr ? kla->m_pAbt->m_strName : std::string();
    kla->m_cKlGruppe = TextZeichen(satz->m_ClassGroup);
    ExchangeFields(*satz, kSatzZuElement);
    TermKopieAbgleichen();
    SechsAktuelle();
    return true;
}

CDbElement0* CDbTabClass::UpdateSatz(int /*zeile*/)
{
    CDbClass& satz = *m_pPuffer;
    CopyTermElementToSatz(satz);
    if (auto* kla = dynamic_cast<CKla*>(m_pCurElement)) {
        satz.m_PERIODS_TABLE_ID = CKla::GetStTafelNr(kla);
        satz.m_TEACHER_ID = kla->GetKlassenlehrerNr();
        satz.m_DEPARTMENT_ID = DbNr(kla->m_pAbt);
        satz.m_ClassGroup = ZeichenText(kla->m_cKlGruppe);
    }
    ExchangeFields(satz, kElementZuSatz);
    return &satz;
}

void CDbTabClass::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbClass*>(&satz0);
    if (satz == nullptr) return;
    ExchangeKlaLeFields(*satz, flags);
    auto* kla = dynamic_cast<CKla*>(m_pCurElement);
    if (kla != nullptr && (flags & kElementZuSatz) != 0) {
        satz->m_NameYearBefore = kla->m_strVorjahrName;
        satz->m_MainClass = kla->m_strHauptklasse;
        satz->m_OwnSchool = kla->m_strStammschule;
    } else if (kla != nullptr && (flags & kSatzZuElement) != 0) {
        kla->m_strVorjahrName = satz->m_NameYearBefore;
        kla->m_strHauptklasse = satz->m_MainClass;
        kla->m_strStammschule = satz->m_OwnSchool;
    }

    using C = CDbClass;
    auto& leer = satz->m_Leer;
    // The dates: yyyymmdd; a blank one is the school year's first or last day.
    const auto datum = [&](int i, char buchstabe, std::int32_t& spalte, CDatum CKla::*glied, std::uint8_t maske, bool ende) {
        const bool leerText = HasFlagLetter(satz->m_BlankFlags, buchstabe);
        if (kla != nullptr && (flags & kElementZuSatz) != 0) {
            const bool blank = (kla->m_nKlaFlagsA & maske) != 0;
            AppendFlagLetter(satz->m_BlankFlags, buchstabe, blank);
            spalte = (kla->*glied).GetYmd();
            leer[static_cast<std::size_t>(i)] = blank;
        } else if (kla != nullptr && (flags & kSatzZuElement) != 0) {
            SetzeBits(kla->m_nKlaFlagsA, maske, leerText);
            const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
            if (leerText) kla->*glied = ende ? schuljahr.m_Ende : schuljahr.m_Beginn;
            else (kla->*glied).Set(spalte, 1);
            leer[static_cast<std::size_t>(i)] = leerText;
        } else {
            leer[static_cast<std::size_t>(i)] = leerText;
        }
    };
    const auto wert = [&](int i, char buchstabe, auto& spalte, auto glied, std::uint8_t CKla::*bits, std::uint8_t maske,
                          std::int64_t standard) {
        Leerwert<CKla>(*satz, flags, kla, &leer[static_cast<std::size_t>(i)], buchstabe, spalte, glied, bits, maske,
                       standard);
    };
    datum(C::kDateFrom, 'A', satz->m_DateFrom, &CKla::m_DatumVon, CKla::kVonLeer, false);
    datum(C::kDateTo, 'a', satz->m_DateTo, &CKla::m_DatumBis, CKla::kBisLeer, true);
    wert(C::kMSubjSuccMax, 'B', satz->m_MSubjSuccMax, &CKla::m_nHfFolgeMax, &CKla::m_nKlaFlagsA, CKla::kHfFolgeLeer, 99);
    wert(C::kMSubjDayMax, 'b', satz->m_MSubjDayMax, &CKla::m_nHfTagMax, &CKla::m_nKlaFlagsA, CKla::kHfTagLeer, 99);
    wert(C::kLevel, 'C', satz->m_Level, &CKla::m_nJahrgang, &CKla::m_nKlaFlagsB, CKla::kJahrgangLeer, 0);
    wert(C::kMale, 'c', satz->m_NoStudentMale, &CKla::m_nMaennlich, &CKla::m_nKlaFlagsA, CKla::kMaennlichLeer, 0);
    wert(C::kFemale, 'D', satz->m_NoStudentFemale, &CKla::m_nWeiblich, &CKla::m_nKlaFlagsA, CKla::kWeiblichLeer, 0);
    wert(C::kMinutMSubjDayMax, 'd', satz->m_MinutMSubjDayMax, &CKla::m_nHfZeitMax, &CKla::m_nKlaFlagsB, CKla::kHfZeitLeer,
         CKla::kGanzerTag);
    wert(C::kMinutBreakMax, 'E', satz->m_MinutBreakMax, &CKla::m_nPausenMax, &CKla::m_nKlaFlagsB, CKla::kPausenLeer,
         CKla::kGanzerTag);
}

void CDbTabClass::CreateTermCopy() { PeriodenKopienAbgleichen(GetListe()); }
