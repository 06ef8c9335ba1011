#include "courses/ui/kbd_rahmen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kopplung_fenster.h"
#include "document/fenster_statisch.h"
#include "grid/spaltenlayout.h"
#include "courses/coursesbefehle.h"

namespace {

int KbdPixel(const QWidget& w, std::int32_t hundertstel, bool senkrecht)
{
    return std::max(0, hundertstel) * (senkrecht ? w.logicalDpiY() : w.logicalDpiX()) / 100;
}

}  // namespace

CChildFrameKbd::CChildFrameKbd(CHDoc& doc, const CHorixDocTemplate& vorlage) : CEinzelRahmen(doc, vorlage)
{
    setObjectName(QString(kRahmenKlasse.data()));
    OffenerRahmen<CChildFrameKbd>() = this;
}

CChildFrameKbd::~CChildFrameKbd()
{
    if (OffenerRahmen<CChildFrameKbd>().data() == this) OffenerRahmen<CChildFrameKbd>() = nullptr;
}

CChildFrameKbd* CChildFrameKbd::Offen() { return OffenerRahmen<CChildFrameKbd>().data(); }

bool CChildFrameKbd::OnCreateClient()
{
    m_Panes.fenster = dynamic_cast<CKbdFenster*>(GetFenster());
    if (m_Panes.fenster == nullptr) return false;
    auto form = std::make_unique<CKbdForm>();
    auto mitte = std::make_unique<QSplitter>(Qt::Horizontal);
    mitte->setChildrenCollapsible(false);
    auto* bedingungen = new CGridKbdBed(mitte.get());
    auto* klassen = new CDlgKbdKla(mitte.get());
    mitte->addWidget(bedingungen);
    mitte->addWidget(klassen);
    mitte->setStretchFactor(0, 0);
    mitte->setStretchFactor(1, 1);
    auto lupe = std::make_unique<CGridKbdLupe>();
    m_Panes.form = form.get();
    m_Panes.bedingungen = bedingungen;
    m_Panes.klassen = klassen;
    m_Panes.lupe = lupe.get();
    m_pMitte = mitte.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(mitte));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true)) {
        m_Panes = SKbdPanes{};
        m_pMitte = nullptr;
        return false;
    }
    const CKbdFenster& fenster = *m_Panes.fenster;
    const int breite = KbdPixel(*this, fenster.m_aPane[CKbdFenster::kPaneBedingungen], false);
    m_pMitte->setSizes({breite, std::max(1, width() - breite)});
    setWindowTitle(QtText(LinguaText(11528, 1)));
    m_Panes.form->SetPanes(&m_Panes);
    m_Panes.bedingungen->SetPanes(&m_Panes);
    m_Panes.klassen->SetPanes(&m_Panes);
    m_Panes.lupe->SetPanes(&m_Panes);
    m_Panes.form->SetDokument(&GetDocument(), [this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_Panes.lupe->OnInitialUpdate();
    m_Panes.bedingungen->OnInitialUpdate();
    m_Panes.klassen->OnInitialUpdate();
    m_Panes.form->TextAktualisieren();
    return true;
}

std::array<std::int32_t, CHorixMDIChildWnd::kMaxPanes> CChildFrameKbd::PaneGroessen() const
{
    std::array<std::int32_t, kMaxPanes> groessen = CHorixMDIChildWnd::PaneGroessen();
    groessen[CKbdFenster::kPaneBedingungen] = 0;
    groessen[3] = 0;
    if (m_pMitte != nullptr && m_pMitte->count() > 0 && logicalDpiX() > 0) {
        groessen[CKbdFenster::kPaneBedingungen] = m_pMitte->sizes().front() * 100 / logicalDpiX();
    }
    return groessen;
}

bool CChildFrameKbd::BefehlAusfuehren(int id)
{
    if (id == kKopieren && m_Panes.bedingungen != nullptr) {
        QApplication::clipboard()->setText(QtText(GridCopyText(m_Panes.bedingungen->Grid(), '\t', false)));
        return true;
    }
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKbd::BefehlFrei(int id) const
{
    if (id == kKopieren) return m_Panes.bedingungen != nullptr;
    return CEinzelRahmen::BefehlFrei(id);
}

void CChildFrameKbd::DokumentSchliesst()
{
    if (m_Panes.form != nullptr) m_Panes.form->SetDokument(nullptr, {});
    m_Panes.fenster = nullptr;
}

void KbdRahmenAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKbd>("Kb");
    weg.Registrieren(befehl::kKbdBefehl, [](int) {
        if (CKbdFenster* fenster = GetKbdFenster()) fenster->Open(0);
    });
}
