#include "calendar/kalendertag.h"

#include "base/schuljahrbasis.h"
#include "calendar/kalender.h"

CDatum GetKalenderTag()
{
    const CDatum& tag = TheKalender().m_AktDatum;
    return tag.IsEmpty() ? AktuellesSchuljahr().GetBeginn() : tag;
}

void SetKalenderTag(const CDatum& tag)
{
    CKalender& kalender = TheKalender();
    kalender.m_AktDatum = tag;
    if (!tag.IsEmpty()) kalender.m_AktTagInfo.SetTag(tag.GetTag());
}
