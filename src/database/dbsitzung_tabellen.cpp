// The session's registry of the model's tables: each accessor with its
// recordset (on the session's connection), its model list and its
// sub-tables, in load order.

#include <memory>

#include "database/dbklalesaetze.h"
#include "database/dbschuelersaetze.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtabalias.h"
#include "database/dbtabcouplcond.h"
#include "database/dbtabklale.h"
#include "database/dbtablesson.h"
#include "database/dbtablessongroup.h"
#include "database/dbtablessonsequence.h"
#include "database/dbtablessontt.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabstudent.h"
#include "database/dbtabstudentchoice.h"
#include "database/dbtabterms.h"
#include "database/dbtabunter.h"
#include "database/dbuntersaetze.h"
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
    auto lessonElement = std::make_unique<CDbTabLessonElement>(*this);
    auto lessonTT = std::make_unique<CDbTabLessonTT>(*this);
    auto lessonTTMinut = std::make_unique<CDbTabLessonTTMinut>(*this);
    const std::vector<CDbTab*> lessonSubTabs{lessonElement.get(), lessonTT.get(), lessonTTMinut.get()};

    // The common data are the session's own and come before these (InitSession).
    TabHinzufuegen(std::make_unique<CDbTabTerms>(*this), Satz<CDbTerms>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabDepartment>(*this), Satz<CDbDepartment>(db), daten.GetListe('M'));
    TabHinzufuegen(std::make_unique<CDbTabDescription>(*this), Satz<CDbDescription>(db), daten.GetListe('='));
    // Gap: the Corridor's sub-table BreakSupervision.
    TabHinzufuegen(std::make_unique<CDbTabCorridor>(*this), Satz<CDbCorridor>(db), daten.GetListe('H'));
    TabHinzufuegen(std::make_unique<CDbTabCV_Reason>(*this), Satz<CDbCV_Reason>(db), daten.GetListe('E'));
    // Gap: the time-request sub-tables of rooms, subjects, teachers and
    // classes (TimeRequest, TimeRequestMinut, DayRequest, SubstPlGrid,
    // BreakSVRequest, Glaettung, ValueCorrection) join their owners' lists.
    TabHinzufuegen(std::make_unique<CDbTabRoom>(*this), Satz<CDbRoom>(db), daten.GetListe('R'));
    TabHinzufuegen(std::make_unique<CDbTabLessonGroup>(*this), Satz<CDbLessonGroup>(db), daten.GetListe('G'));
    TabHinzufuegen(std::make_unique<CDbTabPeriodsTable>(*this), Satz<CDbPeriodsTable>(db), daten.GetListe('S'),
                   {perTabElementTab});
    TabHinzufuegen(std::make_unique<CDbTabSubjects>(*this), Satz<CDbSubjects>(db), daten.GetListe('F'));
    TabHinzufuegen(std::make_unique<CDbTabTeacher>(*this), Satz<CDbTeacher>(db), daten.GetListe('L'),
                   {addressTab, teachQualiTab});
    TabHinzufuegen(std::make_unique<CDbTabClass>(*this), Satz<CDbClass>(db), daten.GetListe('K'));
    TabHinzufuegen(std::make_unique<CDbTabStudent>(*this), Satz<CDbStudent>(db), daten.GetListe('T'),
                   {studentChoiceTab});
    TabHinzufuegen(std::make_unique<CDbTabHoliday>(*this), Satz<CDbHolliday>(db), daten.GetListe('I'));
    TabHinzufuegen(std::make_unique<CDbTabAbsenceReason>(*this), Satz<CDbAbsenceReason>(db), daten.GetListe('W'));
    // Gap: CountValue and the time-request tables.
    TabHinzufuegen(std::make_unique<CDbTabLesson>(*this), Satz<CDbLesson>(db), nullptr, lessonSubTabs);
    TabHinzufuegen(std::move(lessonElement), Satz<CDbLessonElement>(db), nullptr);
    // Gap: TimeRequestUnt, the lessons' time requests, between their coupling
    // lines and their placements.
    TabHinzufuegen(std::move(lessonTT), Satz<CDbLesson_TT>(db), nullptr);
    TabHinzufuegen(std::move(lessonTTMinut), Satz<CDbLesson_TTMinut>(db), nullptr);
    TabHinzufuegen(std::move(address), Satz<CDbAddress>(db), nullptr);
    TabHinzufuegen(std::move(teachQuali), Satz<CDbTeachQuali>(db), nullptr);
    TabHinzufuegen(std::move(perTabElement), Satz<CDbPerTabElement>(db), nullptr);
    TabHinzufuegen(std::move(studentChoice), Satz<CDbStudentChoice>(db), nullptr);
    // Gap: Glaettung and ValueCorrection.
    TabHinzufuegen(std::make_unique<CDbTabLessonSequence>(*this), Satz<CDbLessonSequence>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabAlias>(*this), Satz<CDbAlias>(db), nullptr);
    TabHinzufuegen(std::make_unique<CDbTabCouplCond>(*this), Satz<CDbCouplCond>(db), nullptr);
    // Gap: the tables after CouplCond (Calendar ... EventElement).
}
