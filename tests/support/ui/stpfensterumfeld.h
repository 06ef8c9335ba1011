#pragma once
// What the tests of timetable windows share: the document of a template
// environment, the timetable frames registered, no formats and no elements
// before and after, and the kind's standard format over the school year.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "timetable/ui/stprahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/schuljahrbasis.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace stpfenster {

// A new document with the timetable frames registered, empty lists and the
// school year 2023/24; false when no document could be made.
inline bool Anmelden(CVorlagenTestUmfeld& umfeld)
{
    umfeld.app->SetupSettingsStores(std::nullopt);
    if (umfeld.manager->OnFileNew() == nullptr) return false;
    ChildFrameAnmelden();
    StpRahmenAnmelden();
    for (CStp* stp : GetStpListe()) RemoveStp(stp);
    datenschule::Leeren();
    testenv::SetSchuljahr(20230901, 20240731);
    return true;
}

inline void Abmelden(CVorlagenTestUmfeld& umfeld)
{
    CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, {});
    SetStpOeffner(nullptr);
    RegisterRahmenKlasse("CChildFrame", {});
    umfeld.manager->CloseAllDocuments();
    for (CStp* stp : GetStpListe()) RemoveStp(stp);
    datenschule::Leeren();
}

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
