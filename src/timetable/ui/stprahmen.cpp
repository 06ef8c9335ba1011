#include "timetable/ui/stprahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "document/toolbarressourcen.h"
#include "document/ui/childframe.h"
#include "document/ui/fensterrahmen.h"
#include "document/dynamischeeintraege.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/rahmeninhalt.h"
#include "base/ui/qttext.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/stpel.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "timetable/stploeschen.h"
#include "timetable/stplayout.h"
#include "timetable/stpoeffnen.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stploeschendlg.h"
#include "timetable/ui/stpfrm.h"
#include "timetable/ui/stplupview.h"
#include "timetable/timetablebefehle.h"

namespace {

// The commands of the formats menu.

// The format whose window is being created.
CStp*& OeffnendesStp()
{
    static CStp* stp = nullptr;
    return stp;
}

// What the frame of a timetable window hands its view.
class CStpInhalt final : public IRahmenInhalt {
public:
    explicit CStpInhalt(CStpDisView& sicht) : m_pSicht(&sicht) {}

    [[nodiscard]] char ElementArt() const override
    {
        return m_pSicht && !m_pSicht->IsFormatWeg() ? m_pSicht->GetStp().m_cArt : ' ';
    }
    [[nodiscard]] CElement* GetElement() const override
    {
        return m_pSicht && !m_pSicht->IsFormatWeg() ? m_pSicht->GetLayout().m_pElement : nullptr;
    }
    void ElementZeigen(CElement* element) override
    {
        auto* el = dynamic_cast<CStpEl*>(element);
        if (!m_pSicht || m_pSicht->IsFormatWeg() || el == nullptr) return;
        CStpLayout& layout = m_pSicht->GetLayout();
        if (layout.m_pListe != nullptr && el->m_cArt != layout.m_pListe->m_cArt) return;
        layout.m_pElement = el;
        layout.m_pLetztesElement = nullptr;
        layout.Fill();
        m_pSicht->update();
        if (m_pSicht->m_fnRahmenFormAktualisieren) m_pSicht->m_fnRahmenFormAktualisieren();
    }
    bool Befehl(int id) override { return m_pSicht && m_pSicht->BefehlFrei(id).has_value() && m_pSicht->Befehl(id); }
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override
    {
        return m_pSicht ? m_pSicht->BefehlFrei(id) : std::nullopt;
    }
    // Print and preview of the window go to its view.
    bool Drucken() override
    {
        if (m_pSicht && !m_pSicht->IsFormatWeg()) m_pSicht->FilePrint();
        return true;
    }
    bool Vorschau() override
    {
        if (m_pSicht && !m_pSicht->IsFormatWeg()) m_pSicht->FilePrintPreview();
        return true;
    }
    bool Kopieren() override
    {
        if (m_pSicht && !m_pSicht->IsFormatWeg()) m_pSicht->KopierenAlsBild();
        return true;
    }
    // A lesson moved in the timetable is a change of the program's change
    // list: the window takes back the newest change as every other does.
    bool Rueckgaengig() override { return TheAenderungsListe().Undo(1); }
    [[nodiscard]] int UndoEintraege() const override
    {
        return static_cast<int>(TheAenderungsListe().GetEintraege().size());
    }
    void FokusErhalten() override
    {
        if (m_pSicht) m_pSicht->FokusErhalten();
    }
    void FokusVerloren() override
    {
        if (m_pSicht) m_pSicht->FokusVerloren();
    }

private:
    QPointer<CStpDisView> m_pSicht;
};

bool StpClientBauen(CChildFrame& rahmen)
{
    CStp* stp = OeffnendesStp();
    if (stp == nullptr) return false;
    rahmen.SetFenster(stp);
    if (ToolbarRessource(CChildFrame::kStundenplanLeiste)) rahmen.CreateToolBar(CChildFrame::kStundenplanLeiste);
    auto sicht = std::make_unique<CStpDisView>(*stp, &rahmen.GetDocument());
    CStpDisView& view = *sicht;
    view.m_fnRahmenUpdate = [fenster = QPointer<CChildFrame>(&rahmen)](std::uint32_t hint) {
        if (fenster) fenster->OnLayoutHint(hint);
    };
    // The format went: the frame lets go of it before it closes.
    view.m_fnFensterSchliessen = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (!fenster) return;
        fenster->SetFenster(nullptr);
        for (CFensterBindung* bindung : fenster->findChildren<CFensterBindung*>()) {
            fenster->removeEventFilter(bindung);
            delete bindung;
        }
        QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
    };
    view.m_fnMaximiert = [fenster = QPointer<CChildFrame>(&rahmen)] { return fenster && fenster->isMaximized(); };
    view.m_fnNormalGroesse = [fenster = QPointer<CChildFrame>(&rahmen)](QSize zuwachs) {
        if (fenster) fenster->resize(fenster->size() + zuwachs);
    };
    // The frame opens large enough for the whole timetable once the view
    // knows it: it grows by what the view lacks, as far as the area allows.
    view.m_fnGroesseBekannt = [fenster = QPointer<CChildFrame>(&rahmen), sicht = QPointer<CStpDisView>(&view)] {
        QMetaObject::invokeMethod(fenster, [fenster, sicht] {
            if (!fenster || !sicht || fenster->isMaximized() || fenster->isMinimized()) return;
            const QSize noetig = sicht->NormalGroesse();
            if (!noetig.isValid()) return;
            QSize ziel = fenster->size() + (noetig - sicht->size()).expandedTo(QSize(0, 0));
            if (const QMdiArea* bereich = fenster->mdiArea()) ziel = ziel.boundedTo(bereich->viewport()->size().expandedTo(fenster->size()));
            if (ziel != fenster->size()) fenster->resize(ziel);
        }, Qt::QueuedConnection);
    };
    // The hints of selecting cells go out while the frame is the active one.
    view.m_fnRahmenAktiv = [fenster = QPointer<CChildFrame>(&rahmen)] {
        return fenster && fenster->mdiArea() != nullptr && fenster->mdiArea()->activeSubWindow() == fenster;
    };
    // The header form above the view and the magnifier below it.
    auto form = std::make_unique<CStpFrm>(view, &rahmen.GetDocument());
    auto lupe = std::make_unique<CStpLupView>(view, &rahmen.GetDocument());
    CStpFrm& frm = *form;
    view.m_fnRahmenFormAktualisieren = [f = QPointer<CStpFrm>(&frm)] {
        if (f) f->Refresh();
    };
    frm.m_fnRahmenBefehl = [fenster = QPointer<CChildFrame>(&rahmen)](int befehl) {
        if (fenster) fenster->BefehlAusfuehren(befehl);
    };
    frm.m_fnTitel = [fenster = QPointer<CChildFrame>(&rahmen)](const std::string& titel) {
        if (fenster) fenster->setWindowTitle(QtText(titel));
    };
    // The magnifier's autosize: the frame grows by the difference and the
    // magnifier pane takes it.
    lupe->m_fnRahmenHoehe = [fenster = QPointer<CChildFrame>(&rahmen),
                             pane = QPointer<CStpLupView>(lupe.get())](int zuwachs) {
        if (!fenster || !pane || fenster->isMaximized() || fenster->isMinimized()) return;
        const int hoehe = pane->height() + zuwachs;
        fenster->resize(fenster->width(), fenster->height() + zuwachs);
        fenster->SetPaneGroesse(2, hoehe);
    };
    CStpLupView* lupenPane = lupe.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(sicht));
    panes.push_back(std::move(lupe));
    // The timetable takes what the form and the magnifier leave.
    if (!rahmen.CreateSplitter(std::move(panes), true, 1)) return false;
    QObject::connect(rahmen.GetSplitter(), &QSplitter::splitterMoved, lupenPane,
                     [lupenPane](int, int) { lupenPane->PaneGezogen(); });
    rahmen.SetInhalt(std::make_unique<CStpInhalt>(view));
    rahmen.setWindowTitle(QtText(stp->m_strName));
    return true;
}

// Every call opens a new window of the format.
void StpFensterAufmachen(CStp& stp)
{
    const std::optional<SFensterZiel> ziel = FensterZiel();
    const CFensterTypZeile* zeile = FindFensterTyp(FensterTyp("St"));
    if (!ziel || zeile == nullptr) return;
    QMdiArea& bereich = ziel->bereich;
    TheDaten().m_pAktStp = &stp;
    CChildFrame::SetFensterBit(zeile->fensterBit);
    OeffnendesStp() = &stp;
    CHorixMDIChildWnd* rahmen = CreateNewFrame(ChildFrameVorlage(ziel->manager), ziel->doc, bereich);
    OeffnendesStp() = nullptr;
    if (rahmen == nullptr) return;
    rahmen->PreCreateWindow(&stp);
    rahmen->RestoreMinimized();
    new CFensterBindung(stp, *rahmen);  // owned by the frame
    stp.m_nFlags |= CFenster::kOffen;
    bereich.setActiveSubWindow(rahmen);
    if (auto* sicht = rahmen->findChild<CStpDisView*>()) {
        sicht->OnInitialUpdate();
        if (auto* frm = rahmen->findChild<CStpFrm*>()) frm->OnInitialUpdate();
        if (auto* lupe = rahmen->findChild<CStpLupView*>()) lupe->OnInitialUpdate();
        sicht->setFocus();
    }
}

}  // namespace

void StpRahmenAnmelden()
{
    CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, StpClientBauen);
    SetStpOeffner(StpFensterAufmachen);
    // The timetable popup lists the formats offered, each under a number of
    // the formats' range.
    SetDynamischeEintraege(befehl::kStpFormatErster, befehl::kStpFormatLetzter, AppendStpFormats);
}

void StpBefehleRegistrieren(CBefehlsWeg& weg)
{
    for (const auto& [id, zweit, art] :
         {std::tuple{befehl::kStpKlassen, befehl::kStpKlassenLeiste, 'K'},
          std::tuple{befehl::kStpLehrer, befehl::kStpLehrerLeiste, 'L'},
          std::tuple{befehl::kStpRaeume, befehl::kStpRaeumeLeiste, 'R'},
          std::tuple{befehl::kStpFaecher, befehl::kStpFaecherLeiste, 'F'},
          std::tuple{befehl::kStpStudenten, befehl::kStpStudentenLeiste, 'T'}}) {
        const char kind = art;
        weg.Registrieren(id, [kind](int) { OpenStp(kind, {}, 0); });
        weg.Registrieren(zweit, [kind](int) { OpenStp(kind, {}, 0); });
    }
    weg.Registrieren(befehl::kStpFormatErster, befehl::kStpFormatLetzter, [](int id) { OpenStp(' ', {}, id); });
    // Deleting the timetable (its guards, busy state and right 237, are the
    // command table's).
    weg.Registrieren(befehl::kStpLoeschen, [](int) {
        TheStpLoeschenOptionen().OnStundenplanLoeschen([](StpLoeschenOptionen& wahl) {
            CStpLoeschenDlg dialog(QApplication::activeWindow());
            return dialog.Ausfuehren(wahl);
        });
    });
}
