#include "timetable/ui/einstrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include <QMdiArea>
#include <QPointer>
#include <QSplitter>

#include "document/ui/childframe.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/ui/qttext.h"
#include "document/fenster.h"
#include "document/hdoc.h"
#include "timetable/einsteditor.h"
#include "timetable/einstfenster.h"
#include "timetable/einstformsicht.h"
#include "timetable/ui/einstformbasis.h"
#include "timetable/ui/einstformen.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/einstview.h"

namespace {

// The editor window being created: its window code, descriptor and the
// size of the main frame's client area measured when it was placed.
struct CEinstOeffnung {
    int code = 0;
    CFenster* fenster = nullptr;
    int w = 0;
    int h = 0;
};

CEinstOeffnung& EinstOeffnung()
{
    static CEinstOeffnung oeffnung;
    return oeffnung;
}

// The splitter of two rows: the kind's control form above, the editor view
// below.
bool EinstClientBauen(CChildFrame& rahmen)
{
    IEinstSheet* sheet = GetEinstSheet();
    const CEinstOeffnung& oeffnung = EinstOeffnung();
    if (sheet == nullptr) return false;
    auto sicht = std::make_unique<CEinstView>(*sheet);
    CEinstView& view = *sicht;
    view.m_fnFensterSchliessen = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (fenster) QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
    };
    view.m_fnTitel = [fenster = QPointer<CChildFrame>(&rahmen)](const std::string& titel) {
        if (fenster) fenster->setWindowTitle(QtText(titel));
    };
    std::unique_ptr<QWidget> form = MakeEinstForm(view.m_nArt, view);
    const int formHoehe = EinstFormHoehe(view.m_nArt, oeffnung.h);
    form->resize(oeffnung.w / 2, formHoehe);
    view.resize(oeffnung.w / 2, oeffnung.h * 40 / 100);
    QWidget* formPane = form.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(sicht));
    if (!rahmen.CreateSplitter(std::move(panes), true, 1)) return false;
    rahmen.SetPaneGroesse(0, formHoehe);
    formPane->setFocus();
    return true;
}

// The control form of the editor kind over the view: it takes the view from
// the sheet while it is made and is refreshed whenever the view changes.
std::unique_ptr<QWidget> EinstFormMachen(int editorArt, CEinstView& sicht)
{
    std::unique_ptr<CEinstFormBasis> form = NeueEinstForm(editorArt);
    if (!form) return nullptr;
    auto* sheet = dynamic_cast<CEinstPropSheet*>(GetEinstSheet());
    if (sheet != nullptr) sheet->m_pEditorSicht = &sicht.GetSicht();
    form->OnInitialUpdate();
    if (sheet != nullptr) sheet->m_pEditorSicht = nullptr;
    if (form->GetSicht() == nullptr) form->SetSicht(&sicht.GetSicht());
    sicht.m_fnFormAktualisieren = [pane = QPointer<CEinstFormBasis>(form.get())] {
        if (pane) pane->Refresh();
    };
    return form;
}

void EinstFensterAufmachen(int code, CFenster& fenster)
{
    const std::optional<SFensterZiel> ziel = FensterZiel();
    if (!ziel) return;
    // An editor belongs to an open format sheet.
    if (GetEinstSheet() == nullptr) return;
    QMdiArea& bereich = ziel->bereich;
    const QSize client = bereich.viewport()->size();
    const CEinstFensterLage lage = EinstFensterLage(code, client.width(), client.height());
    fenster.m_nX = lage.x;
    fenster.m_nY = lage.y;
    fenster.m_nBreite = lage.breite;
    fenster.m_nHoehe = lage.hoehe;
    EinstOeffnung() = {code, &fenster, client.width(), client.height()};
    CChildFrame::SetFensterBit(static_cast<std::uint32_t>(code));
    CHorixMDIChildWnd* rahmen = CreateNewFrame(ChildFrameVorlage(ziel->manager), ziel->doc, bereich);
    CChildFrame::SetFensterBit(0);
    EinstOeffnung() = {};
    if (rahmen == nullptr) return;
    rahmen->PreCreateWindow(&fenster);
    if (rahmen->isMinimized()) rahmen->showNormal();
    bereich.setActiveSubWindow(rahmen);
    if (auto* sicht = rahmen->findChild<CEinstView*>()) sicht->OnInitialUpdate();
}

}  // namespace

void EinstRahmenAnmelden()
{
    CChildFrame::SetClientFabrik(CChildFrame::kFormatLayout, EinstClientBauen);
    SetEinstEditorOeffner(EinstFensterAufmachen);
    SetEinstFormFabrik(EinstFormMachen);
}
