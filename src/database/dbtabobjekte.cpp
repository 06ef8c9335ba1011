#include "database/dbtabobjekte.h"

#include "base/datum.h"
#include "database/dbsitzung.h"
#include "model/element.h"

bool DbImSyncZyklus(const CDbSitzung& sitzung) { return sitzung.m_State == CDbSitzung::kOffen; }

std::int32_t DbYmd(const CDatum& datum) { return datum.IsEmpty() ? 0 : datum.GetYmd(); }

std::int32_t DbElementNr(const CElement* element) { return element != nullptr ? element->m_nNummer : 0; }
