#include "database/dbtableinfo.h"

void CDbTableInfo::Binden()
{
    m_bType = true;
    CountFields();
}

void CDbTableInfo::DoFieldExchange(CFeldAustausch& fx)
{
    CDbElement0::DoFieldExchange(fx);
    RFX_Long(fx, "ID", m_Id);
    RFX_Long(fx, "Date", m_Date);
    RFX_Int(fx, "Time", m_Time);
    RFX_Long(fx, "IdMax", m_IdMax);
    RFX_Long(fx, "SortIdMax", m_SortIdMax);
    RFX_Long(fx, "LessonNrMax", m_LessonNrMax);
}

int CDbTableInfo::CountFields()
{
    CDbElement0::CountFields();
    m_Date = m_Time = m_IdMax = m_SortIdMax = m_LessonNrMax = 0;
    m_nFields += 5;
    return m_nFields;
}

CDbElement0& CDbTableInfo::CopyFrom(const CDbElement0& anderer)
{
    CDbElement0::CopyFrom(anderer);
    if (const auto* info = dynamic_cast<const CDbTableInfo*>(&anderer)) {
        m_Date = info->m_Date;
        m_Time = info->m_Time;
        m_IdMax = info->m_IdMax;
        m_SortIdMax = info->m_SortIdMax;
        m_LessonNrMax = info->m_LessonNrMax;
    }
    return *this;
}
