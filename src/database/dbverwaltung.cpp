#include "database/dbverwaltung.h"

#include "database/dbsitzung.h"
#include "database/dbtabcommondata.h"
#include "database/dbtabexam.h"
#include "database/dbtabschool.h"
#include "database/dbtabstudent.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabversion.h"

void DbTableInfoAktualisieren(CDbSitzung& sitzung) { sitzung.TableInfoTab().CheckTableInfo(); }

void DbVersionKlammer(CDbSitzung& sitzung, int modus) { sitzung.VersionTab().WriteVersionRow(modus); }

bool DbCommonDataSchreiben(CDbSitzung& sitzung, std::uint32_t block)
{
    bool fehler = false;
    sitzung.CommonDataTab().WriteCommonData(0, block, fehler);
    return !fehler;
}

// The exams' rows take the sort numbers of the exam list's order.
void DbKlausurenNeuNummerieren(CDbSitzung& sitzung, int /*flags*/)
{
    if (auto* klausuren = dynamic_cast<CDbTabExam*>(sitzung.FindTab(CDbTabExam::kCode))) klausuren->WriteSortIds();
}

// The choice lists in the order of their numbers; each choice was linked
// to its course when its row was read.
void DbStudentenVerknuepfen(CDbSitzung& sitzung)
{
    if (auto* studenten = dynamic_cast<CDbTabStudent*>(sitzung.FindTab(103))) studenten->SortWahlListen();
}

bool DbVerwaltungLoeschen(CDbSitzung& sitzung, DbVerwaltungsTabelle tabelle, std::int32_t school, std::int32_t year,
                          std::int32_t version)
{
    switch (tabelle) {
        case DbVerwaltungsTabelle::Version: return sitzung.VersionTab().DeleteRows(school, year, version);
        case DbVerwaltungsTabelle::TableInfo: return sitzung.TableInfoTab().DeleteRows(school, year, version);
        case DbVerwaltungsTabelle::SchoolYear: return sitzung.SchoolYearTab().DeleteRows(school, year, 0);
        case DbVerwaltungsTabelle::School: return sitzung.SchoolTab().DeleteRows(school, 0, 0);
    }
    return false;
}
