// The timetable view in the minute timetable: scrolling along the minute
// axis.

#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"

void CStpDisView::OnMinuteScroll(int code, int position)
{
    if (!m_bInitialisiert || m_bFormatWeg) return;
    if (m_pLayout->MinuteScroll(code, position)) update();
}
