// The session's registry of the model's tables: each accessor with its
// recordset (on the session's connection), its model list and its
// sub-tables, in load order.

#include <memory>

#include "database/dbformatsaetze.h"
#include "database/dbklalesaetze.h"
#include "database/dbschuelersaetze.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtababsence.h"
#include "database/dbtabalias.h"
#include "database/dbtabbreaksupervision.h"
#include "database/dbtabcalendar.h"
#include "database/dbtabcouplcond.h"
#include "database/dbtabevent.h"
#include "database/dbtabexam.h"
#include "database/dbtabinputformat.h"
#include "database/dbtabklale.h"
#include "database/dbtablesson.h"
#include "database/dbtablessongroup.h"
#include "database/dbtablessonsequence.h"
#include "database/dbtablessontt.h"
#include "database/dbtablewerte.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabscreenset.h"
#include "database/dbtabstudent.h"
#include "database/dbtabstudentchoice.h"
#include "database/dbtabsubstitution.h"
#include "database/dbtabterms.h"
#include "database/dbtabtimerequestunt.h"
#include "database/dbtabtransfer.h"
#include "database/dbtabtt_format.h"
#include "database/dbtabunter.h"
#include "database/dbtabviews.h"
#include "database/dbtabwindows.h"
#include "database/dbtabzeitwunsch.h"
#include "database/dbuntersaetze.h"
#include "database/dbvertretungssaetze.h"
#include "database/dbzeitwunschsaetze.h"
#include "model/daten.h"

namespace {

template <class S>
std::unique_ptr<CRecordset> Satz(CDatabase& db)
{
    return std::make_unique<S>(kDbDsn, &db);
}

}  // namespace

void CDbSitzung::ModellTabellenAnmelden()
{
    m_bModellTabellenAngemeldet = true;
    CDaten& daten = TheDaten();
    CDatabase& db = m_Database;

    // The sub-tables are made first, so that their owners can name them;
    // each is registered at its own place in the load order.
    auto address = std::make_unique<CDbTabAddress>(*this);
    auto teachQuali = std::make_unique<CDbTabTeachQuali>(*this);
    auto perTabElement = std::make_unique<CDbTabPerTabElement>(*this);
    CDbTab* addressTab = address.get();
    CDbTab* teachQualiTab = teachQuali.get();
    auto studentChoice = std::make_unique<CDbTabStudentChoice>(*this);
    CDbTab* perTabElementTab = perTabElement.get();
    CDbTab* studentChoiceTab = studentChoice.get();
    auto timeRequestMinut = std::make_unique<CDbTabTimeRequestMinut>(*this);
    auto timeRequest = std::make_unique<CDbTabTimeRequest>(*this);
    auto breakSVRequest = std::make_unique<CDbTabBreakSVRequest>(*this);
    auto dayRequest = std::make_unique<CDbTabDayRequest>(*this);
    auto substPlGrid = std::make_unique<CDbTabSubstPlGrid>(*this);
    auto glaettung = std::make_unique<CDbTabGlaettung>(*this);
    auto valueCorrection = std::make_unique<CDbTabValueCorrection>(*this);
    CDbTab* minutTab = timeRequestMinut.get();
    CDbTab* zeitwunschTab = timeRequest.get();
    CDbTab* aufsichtTab = breakSVRequest.get();
    CDbTab* tageTab = dayRequest.get();
    CDbTab* rasterTab = substPlGrid.get();
    CDbTab* glaettungTab = glaettung.get();
    CDbTab* korrekturTab = valueCorrection.get();
    auto breakSupervision = std::make_unique<CDbTabBreakSupervision>(*this);
    auto calendarDay = std::make_unique<CDbTabCalendarDay>(*this);
    auto examElement = std::make_unique<CDbTabExamElement>(*this);
    auto eventElement = std::make_unique<CDbTabEventElement>(*this);
    CDbTab* breakSupervisionTab = breakSupervision.get();
    CDbTab* calendarDayTab = calendarDay.get();
    CDbTab* examElementTab = examElement.get();
    CDbTab* eventElementTab = eventElement.get();
    auto formatField = std::make_unique<CDbTabTT_FormatField>(*this);
    auto inputFormatField = std::make_unique<CDbTabInputFormatField>(*this);
    CDbTab* formatFieldTab = formatField.get();
    CDbTab* inputFormatFieldTab = inputFormatField.get();
    auto windows = std::make_unique<CDbTabWindows>(*this);
    CDbTab* windowsTab = windows.get();
    auto lessonElement = std::make_unique<CDbTabLessonElement>(*this);
    auto lessonTT = std::make_unique<CDbTabLessonTT>(*this);
    auto lessonTTMinut = std::make_unique<CDbTabLessonTTMinut>(*this);
    // The lessons' time requests share the time-request recordset, which
    // the other elements' accessor owns.
    auto timeRequestUnt = std::make_unique<CDbTabTimeRequestUnt>(*this);
    auto timeRequestSatz = Satz<CDbTimeRequest>(db);
    CRecordset* timeRequestRecord = timeRequestSatz.get();
    const std::vector<CDbTab*> lessonSubTabs{lessonElement.get(), timeRequestUnt.get(), lessonTT.get(),
                                             lessonTTMinut.get()};

    // The common data are the session's own and come before these (InitSession).
    TabHinzufuegen(std::make_unique<CDbTabTerms>(*this), Satz<CDbTerms>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabDepartment>(*this), Satz<CDbDepartment>(db), daten.GetListe('M'));
    TabHinzufuegen(std::make_unique<CDbTabDescription>(*this), Satz<CDbDescription>(db), daten.GetListe('='));
    TabHinzufuegen(std::make_unique<CDbTabCorridor>(*this), Satz<CDbCorridor>(db), daten.GetListe('H'),
                   {breakSupervisionTab});
    TabHinzufuegen(std::make_unique<CDbTabCV_Reason>(*this), Satz<CDbCV_Reason>(db), daten.GetListe('E'));
    TabHinzufuegen(std::make_unique<CDbTabRoom>(*this), Satz<CDbRoom>(db), daten.GetListe('R'), {zeitwunschTab, minutTab});
    TabHinzufuegen(std::make_unique<CDbTabLessonGroup>(*this), Satz<CDbLessonGroup>(db), daten.GetListe('G'));
    TabHinzufuegen(std::make_unique<CDbTabPeriodsTable>(*this), Satz<CDbPeriodsTable>(db), daten.GetListe('S'),
                   {perTabElementTab});
    TabHinzufuegen(std::make_unique<CDbTabSubjects>(*this), Satz<CDbSubjects>(db), daten.GetListe('F'),
                   {zeitwunschTab, minutTab});
    TabHinzufuegen(std::make_unique<CDbTabTeacher>(*this), Satz<CDbTeacher>(db), daten.GetListe('L'),
                   {zeitwunschTab, minutTab, tageTab, addressTab, teachQualiTab, aufsichtTab, glaettungTab, korrekturTab});
    TabHinzufuegen(std::make_unique<CDbTabClass>(*this), Satz<CDbClass>(db), daten.GetListe('K'),
                   {zeitwunschTab, minutTab, tageTab, rasterTab});
    TabHinzufuegen(std::make_unique<CDbTabStudent>(*this), Satz<CDbStudent>(db), daten.GetListe('T'),
                   {studentChoiceTab});
    TabHinzufuegen(std::make_unique<CDbTabHoliday>(*this), Satz<CDbHolliday>(db), daten.GetListe('I'));
    TabHinzufuegen(std::make_unique<CDbTabAbsenceReason>(*this), Satz<CDbAbsenceReason>(db), daten.GetListe('W'));
    TabHinzufuegen(std::make_unique<CDbTabCountValue>(*this), Satz<CDbCountValue>(db), daten.GetListe('C'));
    TabHinzufuegen(std::make_unique<CDbTabLesson>(*this), Satz<CDbLesson>(db), nullptr, lessonSubTabs);
    m_pUntZeitwunschTab = &TabHinzufuegen(std::move(timeRequestUnt), timeRequestRecord, nullptr);
    TabHinzufuegen(std::move(lessonElement), Satz<CDbLessonElement>(db), nullptr);
    TabHinzufuegen(std::move(lessonTT), Satz<CDbLesson_TT>(db), nullptr);
    TabHinzufuegen(std::move(lessonTTMinut), Satz<CDbLesson_TTMinut>(db), nullptr);
    TabHinzufuegen(std::move(timeRequestMinut), Satz<CDbTimeRequestMinut>(db), nullptr);
    TabHinzufuegen(std::move(timeRequest), std::move(timeRequestSatz), nullptr);
    TabHinzufuegen(std::move(breakSupervision), Satz<CDbBreakSupervision>(db), nullptr);
    TabHinzufuegen(std::move(breakSVRequest), Satz<CDbBreakSVRequest>(db), nullptr);
    TabHinzufuegen(std::move(dayRequest), Satz<CDbDayRequest>(db), nullptr);
    TabHinzufuegen(std::move(substPlGrid), Satz<CDbSubstPlGrid>(db), nullptr);
    TabHinzufuegen(std::move(address), Satz<CDbAddress>(db), nullptr);
    TabHinzufuegen(std::move(teachQuali), Satz<CDbTeachQuali>(db), nullptr);
    TabHinzufuegen(std::move(perTabElement), Satz<CDbPerTabElement>(db), nullptr);
    TabHinzufuegen(std::move(studentChoice), Satz<CDbStudentChoice>(db), nullptr);
    TabHinzufuegen(std::move(glaettung), Satz<CDbGlaettung>(db), nullptr);
    TabHinzufuegen(std::move(valueCorrection), Satz<CDbValueCorrection>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabLessonSequence>(*this), Satz<CDbLessonSequence>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabAlias>(*this), Satz<CDbAlias>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabCouplCond>(*this), Satz<CDbCouplCond>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabInputFormat>(*this), Satz<CDbInputFormat>(db), nullptr,
                   {inputFormatFieldTab, windowsTab});
    TabHinzufuegen(std::make_unique<CDbTabTT_Format>(*this), Satz<CDbTT_Format>(db), nullptr, {formatFieldTab, windowsTab});
    TabHinzufuegen(std::make_unique<CDbTabViews>(*this), Satz<CDbViews>(db), nullptr, {windowsTab});
    TabHinzufuegen(std::make_unique<CDbTabEvent>(*this), Satz<CDbEvent>(db), nullptr, {eventElementTab});
    TabHinzufuegen(std::make_unique<CDbTabTransfer>(*this), Satz<CDbTransfer>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabAbsence>(*this), Satz<CDbAbsence>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabSubstitution>(*this), Satz<CDbSubstitution>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabCalendar>(*this), Satz<CDbCalendar>(db), nullptr, {calendarDayTab});
    TabHinzufuegen(std::make_unique<CDbTabExam>(*this), Satz<CDbExam>(db), nullptr, {examElementTab});
    TabHinzufuegen(std::make_unique<CDbTabScreenSet>(*this), Satz<CDbScreenSet>(db), nullptr, {windowsTab});
    TabHinzufuegen(std::move(windows), Satz<CDbWindows>(db), nullptr);
    TabHinzufuegen(std::move(formatField), Satz<CDbTT_FormatField>(db), nullptr);
    TabHinzufuegen(std::move(inputFormatField), Satz<CDbInputFormatField>(db), nullptr);
    TabHinzufuegen(std::move(calendarDay), Satz<CDbCalendarDay>(db), nullptr);
    TabHinzufuegen(std::move(examElement), Satz<CDbExamElement>(db), nullptr);
    TabHinzufuegen(std::move(eventElement), Satz<CDbEventElement>(db), nullptr);
}
