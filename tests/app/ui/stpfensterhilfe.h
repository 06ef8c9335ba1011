#pragma once
// Helpers of the timetable window tests: standard formats over the school
// year and the windows the main frame's commands open.

#include <memory>
#include <string>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/mainframe.h"
#include "base/schuljahrbasis.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace stpfenster {

// The kind's standard format over the whole school year.
inline CStp& StandardFormat(char art, const std::string& name)
{
    auto stp = std::make_unique<CStp>(art, 1);
    stp->m_strName = name;
    stp->SetFlag(CStp::kStandard, true);
    stp->m_nVonTag = AktuellesSchuljahr().GetBeginn().GetTag();
    stp->m_nBisTag = AktuellesSchuljahr().GetEnde().GetTag();
    return AddStp(std::move(stp));
}

// The window the command opened; null when it opened none.
inline QMdiSubWindow* Oeffnen(CMainFrame& frame, int befehl)
{
    const auto vorher = frame.MdiArea()->subWindowList().size();
    if (!frame.OnBefehl(befehl)) return nullptr;
    QApplication::processEvents();
    const auto fenster = frame.MdiArea()->subWindowList();
    return fenster.size() == vorher + 1 ? fenster.back() : nullptr;
}

}  // namespace stpfenster
