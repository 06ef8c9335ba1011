#include "input/ui/erfform.h"

#include <algorithm>
#include <iterator>
#include <span>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "grid/ui/vsflexgrid.h"
#include "input/erfregeln.h"
#include "input/ui/erfhilfe.h"
#include "input/ui/erfpropsheet.h"
#include "input/ui/formelement.h"
#include "input/ui/formmass.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"
#include "views/ui/elementedit.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"

namespace {

constexpr int kZugeklappt = 42;  // height of the collapsed pane

// The form's tool tips: control id, text and line.
struct CFormTipp {
    int id;
    int text;
    int zeile;
};
constexpr CFormTipp kFormTipps[] = {{12001, 1001, 1}, {12164, 1016, 1}, {12010, 1006, 1}, {12011, 1005, 1},
                                    {12012, 1007, 1}, {12018, 1002, 1}, {12009, 1003, 1}, {12016, 1009, 1},
                                    {12816, 1010, 1}, {12917, 6600, 1}};

}  // namespace

CErfForm::CErfForm(CMaske& maske, CGrid* grid, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_pGrid(grid)
{
    const char art = maske.GetArt();
    const bool light = CProgModus::IsLightModus();
    CMask0* def = maske.GetMask0();
    const auto feld = [def](int id) { return def != nullptr ? def->WertFeld(id) : nullptr; };
    const auto name = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);
    auto* raster = new QGridLayout;
    haupt->addLayout(raster);

    // The short name with its spin and the change button.
    auto* kopf = new QHBoxLayout;
    m_pKurzname = new CElementEdit(this);
    name(m_pKurzname, 12001);
    m_pKurzname->SetMaske(&maske);
    m_pKurzname->setMaximumWidth(120);
    auto* spin = new CElementSpin(this);
    name(spin, 12142);
    spin->SetEdit(m_pKurzname);
    auto* aendern = new QPushButton(QtText(LinguaText(9036, 2)), this);
    name(aendern, 12106);
    connect(aendern, &QPushButton::clicked, this, &CErfForm::OnAendern);
    m_pVerbergen = new QToolButton(this);
    name(m_pVerbergen, 18391);
    m_pVerbergen->setArrowType(Qt::UpArrow);
    connect(m_pVerbergen, &QToolButton::clicked, this, &CErfForm::OnHideForm);
    kopf->addWidget(m_pKurzname);
    kopf->addWidget(spin);
    kopf->addWidget(aendern);
    kopf->addStretch(1);
    kopf->addWidget(m_pVerbergen);
    raster->addLayout(kopf, 0, 0, 1, 2);
    // The flags.
    auto* flags = new QHBoxLayout;
    for (const int id : {12164, 12010, 12011, 12012}) {
        auto* box = new QCheckBox(this);
        name(box, id);
        box->setEnabled(feld(id) != nullptr);
        connect(box, &QCheckBox::clicked, this, [this, id] { OnCheck(id); });
        flags->addWidget(box);
    }
    flags->addStretch(1);
    raster->addLayout(flags, 1, 0, 1, 2);
    // The edits of the common fields; groups keep only the long name.
    const auto zeile = [&](int id, int labelId, int reihe) {
        auto* label = new QLabel(this);
        name(label, labelId);
        auto* edit = new CFeldEdit(this);
        name(edit, id);
        edit->Attach(&maske, (id == 12018 || (art != 'G' && maske.m_aFelder.size() > 2)) ? feld(id) : nullptr);
        edit->m_fnGespeichert = [this] { LoadElement(); };
        label->setBuddy(edit);
        raster->addWidget(label, reihe, 0);
        raster->addWidget(edit, reihe, 1);
        return edit;
    };
    m_pLangname = zeile(12018, 12045, 2);
    m_pText = zeile(12009, 12046, 3);
    m_pBeschreibung = zeile(12016, 12047, 4);
    m_pStatistik = zeile(12816, 12815, 5);
    auto* wuensche = new QLabel(this);
    name(wuensche, 12916);
    m_pZeitwuensche = new QCheckBox(this);
    name(m_pZeitwuensche, 12917);
    m_pZeitwuensche->setEnabled(false);
    raster->addWidget(wuensche, 6, 0);
    raster->addWidget(m_pZeitwuensche, 6, 1);
    m_pWertZeile = new QLabel(this);
    name(m_pWertZeile, 12684);
    raster->addWidget(m_pWertZeile, 7, 0, 1, 2);
    raster->setRowStretch(8, 1);

    // Captions, hidden controls and tool tips.
    const int felder = static_cast<int>(maske.m_aFelder.size());
    for (const CErfText& text : ErfFormTexte(art, TheDaten().GetLandCode(), light, felder)) {
        const QString caption = text.text == 0 ? QString() : QtText(LinguaText(text.text, text.zeile));
        QWidget* control = findChild<QWidget*>(QString::number(text.id));
        if (auto* label = qobject_cast<QLabel*>(control)) label->setText(caption);
        if (auto* knopf = qobject_cast<QAbstractButton*>(control)) knopf->setText(caption);
    }
    for (const int id : ErfFormVerborgen(art, light)) {
        if (QWidget* control = findChild<QWidget*>(QString::number(id))) control->hide();
    }
    // Tool tips while the setting "ToolTips" is on.
    const std::span<const CFormTipp> tipps = TheDaten().m_nToolTips != 0 ? std::span(kFormTipps) : std::span<const CFormTipp>();
    for (const CFormTipp& tipp : tipps) {
        if (QWidget* control = findChild<QWidget*>(QString::number(tipp.id))) {
            control->setToolTip(QtText(LinguaText(tipp.text, tipp.zeile)));
        }
    }

    // The sheet with the kind's pages beside the fields.
    if (ErfFormHatSheet(art, light)) {
        auto* sheet = new CErfPropSheet(maske, ErfUmfeldAktuell(art, maske.IsUntMaske()), this);
        if (sheet->HatSeiten()) {
            name(sheet, 12143);
            sheet->SetNeuLaden([this] { LoadElement(); });
            haupt->addWidget(sheet, 1);
            m_pSheet = sheet;
            // The runtime mask knows the active page's print list kind.
            const auto seitenListArt = [this] {
                if (CMaske* m = Maske()) m->m_nFormListArt = m_pSheet->AktListArt();
            };
            connect(sheet, &QTabWidget::currentChanged, this, seitenListArt);
            seitenListArt();
        } else {
            delete sheet;
        }
    }
    if (m_pSheet == nullptr) haupt->addStretch(1);

    // The element edit's steps and the grid's rows make another element
    // current: the form follows (after the grid's own handling).
    connect(m_pKurzname, &QLineEdit::textChanged, this, [this] {
        if (!m_bLaedt) QTimer::singleShot(0, this, &CErfForm::ElementGewechselt);
    });
    if (grid != nullptr) {
        connect(&grid->Gitter(), &CVSFlexGrid::nachZellwechsel, this, [this] { LoadElement(); });
        connect(&grid->Gitter(), &CVSFlexGrid::nachBearbeiten, this, [this] { LoadElement(); });
    }
    m_pKurzname->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pKurzname, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punkt) { ArtenMenue().popup(m_pKurzname->mapToGlobal(punkt)); });
    m_bEditRecht = CDbTabUser::HatRecht(ErfRechtPosten(art), 0, 130) != 0;
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    LoadElement();
}

CErfForm::~CErfForm()
{
    if (CMaske* m = Maske()) m->m_nFormListArt = 0;
    if (m_pDoc != nullptr && (!m_pLebt.expired() || CHDoc::GetAktuell() == m_pDoc)) m_pDoc->RemoveView(this);
}

CMaske* CErfForm::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

void CErfForm::LoadElement()
{
    CMaske* maske = Maske();
    if (maske == nullptr || m_bLaedt) return;
    const QScopedValueRollback<bool> laedt(m_bLaedt, true);
    CElement* element = FormElementZeigen(*maske, *m_pKurzname, {m_pLangname, m_pText, m_pBeschreibung, m_pStatistik});
    if (element == nullptr) return;
    m_pWertZeile->setText(QtText(ErfWertZeile(*element)));
    const CMask0* def = maske->GetMask0();
    for (const int id : {12164, 12010, 12011, 12012}) {
        const CFeld* feld = def != nullptr ? def->WertFeld(id) : nullptr;
        if (auto* box = findChild<QCheckBox*>(QString::number(id))) {
            box->setChecked(feld != nullptr && feld->m_strNeu.starts_with('x'));
        }
    }
    m_pZeitwuensche->setChecked(element->HasZeitwuensche());
    if (m_pSheet != nullptr) m_pSheet->UpdatePages(0);
}

void CErfForm::Speichern()
{
    for (CFeldEdit* edit : {m_pLangname, m_pText, m_pBeschreibung, m_pStatistik}) edit->Speichern();
    if (m_pSheet != nullptr) m_pSheet->UpdatePages(1);
}

void CErfForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    // Before the windows close nothing is shown any more.
    if ((hint & 0x8000U) != 0) return;
    LoadElement();
}

void CErfForm::OnCheck(int id)
{
    CMaske* maske = Maske();
    const CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr;
    CFeld* feld = def != nullptr ? def->WertFeld(id) : nullptr;
    if (feld != nullptr) feld->ToggleCheck(maske->m_pAktElement);
    if (id == 12010) {
        // The ignore question is asked again at the next click.
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.m_nAntwortAlle = 0;
        verw.m_bPeriodenFrage = true;
        verw.m_bIgnoreFrage = true;
    }
    LoadElement();
}

void CErfForm::ElementGewechselt()
{
    CMaske* maske = Maske();
    if (maske == nullptr || maske->m_pAktElement == nullptr) return;
    FormZeileFolgen(*maske);
    LoadElement();
}

void CErfForm::OnAendern()
{
    if (m_pGrid) m_pGrid->OnUmbenennen();
    LoadElement();
}

void CErfForm::OnHideForm()
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (splitter == nullptr || splitter->count() < 2) return;
    if (m_bGezeigt) {
        // Only the line of the short name stays.
        m_aGespeichert = splitter->sizes();
        const QWidget* kopf[] = {m_pKurzname, findChild<QWidget*>(QStringLiteral("12142")),
                                 findChild<QWidget*>(QStringLiteral("12106")), m_pVerbergen};
        for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (std::find(std::begin(kopf), std::end(kopf), kind) != std::end(kopf) || kind->isHidden()) continue;
            kind->hide();
            m_aVerborgen.emplace_back(kind);
        }
        const int gesamt = m_aGespeichert.value(0) + m_aGespeichert.value(1);
        splitter->setSizes({kZugeklappt, std::max(0, gesamt - kZugeklappt)});
        m_pVerbergen->setArrowType(Qt::DownArrow);
    } else {
        for (const QPointer<QWidget>& kind : m_aVerborgen) {
            if (kind) kind->show();
        }
        m_aVerborgen.clear();
        // Collapsed before the window was laid out: the form takes its own
        // height.
        const int gesamt = splitter->sizes().value(0) + splitter->sizes().value(1);
        if (m_aGespeichert.value(0) <= kZugeklappt) m_aGespeichert = {sizeHint().height(), gesamt - sizeHint().height()};
        splitter->setSizes(m_aGespeichert);
        m_pVerbergen->setArrowType(Qt::UpArrow);
    }
    m_bGezeigt = !m_bGezeigt;
}

void CErfForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_Groesse.Merken(*this);
}

void CErfForm::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_pGrid) m_pGrid->OnContextMenu(event->globalPos());
    event->accept();
}

void CErfForm::keyPressEvent(QKeyEvent* ereignis)
{
    // F1 on a control of the form (the pages take their own).
    if (!ErfHilfeTaste(*this, *ereignis, ErfHilfeThema)) QWidget::keyPressEvent(ereignis);
}

void CErfForm::OnStammdaten(int befehl)
{
    const char art = ErfArtVonBefehl(befehl);
    if (art != ' ') MaskeOeffnen(art, 1);
}

QMenu& CErfForm::ArtenMenue()
{
    if (m_pArtenMenue == nullptr) {
        m_pArtenMenue = new QMenu(this);
        for (const CErfArtBefehl& eintrag : kErfArtBefehle) {
            QAction* aktion = m_pArtenMenue->addAction(QtText(LinguaText(eintrag.text, 1)));
            aktion->setData(eintrag.befehl);
            const int befehl = eintrag.befehl;
            connect(aktion, &QAction::triggered, this, [this, befehl] { OnStammdaten(befehl); });
        }
    }
    return *m_pArtenMenue;
}

void CErfForm::OnNormalSize(bool strg, bool alt, bool esc)
{
    m_Groesse.Naechste(*this, Maske(), m_pGrid ? &m_pGrid->Gitter() : nullptr, sizeHint(), strg, alt, esc);
}
