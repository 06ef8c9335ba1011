#include "input/ui/namen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "input/ui/formelement.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/elementedit.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"

namespace {

constexpr int kNamenZugeklappt = 16;  // height of the collapsed pane
constexpr int kNamenBreite = 580;      // the form's size (32090)
constexpr int kNamenHoehe = 100;
constexpr std::uint32_t kHintAktElement = 4;
constexpr std::uint32_t kHintOhneNamen = 2048 | 4096;

// The absence reason's flags: control, caption text and line.
struct CNamenFlag {
    int id;
    int text;
    int zeile;
};
constexpr CNamenFlag kNamenFlags[] = {{12407, 22138, 3}, {12462, 22137, 3}, {13103, 21069, 1}, {13182, 21070, 1}};

// The item of the edit right by the mask's type; 0: the kind's table.
int NamenRechtPosten(std::uint16_t typ)
{
    if (typ == FensterTyp("LR")) return 230;
    if (typ == FensterTyp("Ab")) return 242;
    if (typ == FensterTyp("Un")) return 231;
    if (typ == FensterTyp("Wv")) return 244;
    return 0;
}

template <typename W>
W* NamenControl(W* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

}  // namespace

bool CNamen::HatNamenForm(char art) { return art == '=' || art == 'E' || art == 'H' || art == 'M' || art == 'W'; }

CNamen::CNamen(CMaske& maske, CGrid* grid, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_pGrid(grid)
{
    const char art = maske.GetArt();
    const CMask0* def = maske.GetMask0();
    const auto feld = [def](int id) { return def != nullptr ? def->WertFeld(id) : nullptr; };
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(4, 4, 4, 4);

    // The name group: short name with spin, change and delete.
    auto* name = NamenControl(new QGroupBox(QtText(LinguaText(1001, 2)), this), 12044);
    auto* kopf = new QHBoxLayout(name);
    m_pKurzname = NamenControl(new CElementEdit(name), 12001);
    m_pKurzname->SetMaske(&maske);
    m_pKurzname->setMaximumWidth(120);
    auto* spin = NamenControl(new CElementSpin(name), 12147);
    spin->SetEdit(m_pKurzname);
    auto* aendern = NamenControl(new QPushButton(QtText(LinguaText(9036, 2)), name), 12106);
    auto* loeschen = NamenControl(new QPushButton(QtText(LinguaText(9036, 3)), name), 12107);
    connect(aendern, &QPushButton::clicked, this, &CNamen::OnAendern);
    connect(loeschen, &QPushButton::clicked, this, &CNamen::OnLoeschen);
    kopf->addWidget(m_pKurzname);
    kopf->addWidget(spin);
    kopf->addWidget(aendern);
    kopf->addWidget(loeschen);
    raster->addWidget(name, 0, 0, 1, 2);
    m_pVerbergen = NamenControl(new QToolButton(this), 18391);
    m_pVerbergen->setArrowType(Qt::UpArrow);
    connect(m_pVerbergen, &QToolButton::clicked, this, &CNamen::OnHideForm);
    raster->addWidget(m_pVerbergen, 0, 3, Qt::AlignTop | Qt::AlignRight);

    // The long name.
    auto* langLabel = NamenControl(new QLabel(QtText(LinguaText(1002, 2)), this), 12045);
    m_pLangname = NamenControl(new CFeldEdit(this), 12018);
    m_pLangname->Attach(&maske, feld(12018));
    m_pLangname->m_fnGespeichert = [this] { LoadElement(); };
    langLabel->setBuddy(m_pLangname);
    raster->addWidget(langLabel, 1, 0);
    raster->addWidget(m_pLangname, 1, 1);

    // Absence reasons: the four flags; descriptions: the statistics code.
    if (art == 'W') {
        auto* flags = new QGridLayout;
        int i = 0;
        for (const CNamenFlag& flag : kNamenFlags) {
            auto* box = NamenControl(new QCheckBox(QtText(LinguaText(flag.text, flag.zeile)), this), flag.id);
            box->setEnabled(feld(flag.id) != nullptr);
            const int id = flag.id;
            connect(box, &QCheckBox::clicked, this, [this, id] { OnCheck(id); });
            flags->addWidget(box, i / 2, i % 2);
            ++i;
        }
        raster->addLayout(flags, 2, 0, 1, 2);
    } else if (art == '=') {
        auto* label = NamenControl(new QLabel(QtText(LinguaText(1010, 1)), this), 12926);
        m_pStatistik = NamenControl(new CFeldEdit(this), 12927);
        m_pStatistik->Attach(&maske, feld(12816));
        m_pStatistik->m_fnGespeichert = [this] { LoadElement(); };
        label->setBuddy(m_pStatistik);
        raster->addWidget(label, 2, 0);
        raster->addWidget(m_pStatistik, 2, 1);
    }
    raster->setColumnStretch(2, 1);
    raster->setRowStretch(3, 1);

    connect(m_pKurzname, &QLineEdit::textChanged, this, [this] {
        if (!m_bLaedt) QTimer::singleShot(0, this, &CNamen::ElementGewechselt);
    });
    if (grid != nullptr) {
        connect(&grid->Gitter(), &CVSFlexGrid::nachZellwechsel, this, [this] { LoadElement(); });
        connect(&grid->Gitter(), &CVSFlexGrid::nachBearbeiten, this, [this] { LoadElement(); });
    }
    const int posten = NamenRechtPosten(maske.GetTyp());
    m_bEditRecht = CDbTabUser::HatRecht(posten != 0 ? posten : CDb::GetArtNr(art), 0, 130) != 0;
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    LoadElement();
}

CNamen::~CNamen()
{
    if (m_pDoc != nullptr && (!m_pLebt.expired() || CHDoc::GetAktuell() == m_pDoc)) m_pDoc->RemoveView(this);
}

CMaske* CNamen::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

void CNamen::LoadElement()
{
    CMaske* maske = Maske();
    if (maske == nullptr || m_bLaedt) return;
    const QScopedValueRollback<bool> laedt(m_bLaedt, true);
    const CElement* element = FormElementZeigen(*maske, *m_pKurzname, {m_pLangname, m_pStatistik});
    if (const auto* grund = dynamic_cast<const CAbsenzGrund*>(element)) {
        const std::uint8_t bits[] = {CAbsenzGrund::kZ, CAbsenzGrund::kG, CAbsenzGrund::kF,
                                     CAbsenzGrund::kA};
        for (std::size_t i = 0; i < std::size(kNamenFlags); ++i) {
            SetButtonCheck(findChild<QCheckBox*>(QString::number(kNamenFlags[i].id)),
                           (grund->m_nGrundFlags & bits[i]) != 0 ? 1 : 0);
        }
    }
}

void CNamen::Speichern()
{
    for (CFeldEdit* edit : {m_pLangname, m_pStatistik}) {
        if (edit != nullptr) edit->Speichern();
    }
}

void CNamen::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    CMaske* maske = Maske();
    if (maske == nullptr || (hint & 0x8000U) != 0) return;
    CElement* element = TheDaten().GetAktElemente()[0];
    const bool folgen = element != nullptr && element->m_cArt == maske->GetArt() && (hint & kHintOhneNamen) == 0 &&
                        !((hint & kHintAktElement) != 0 && sender == this);
    if (!folgen) {
        LoadElement();
        return;
    }
    if (element != maske->m_pAktElement) {
        maske->m_pAktElement = element;
        maske->ShowElement(element, 0, 1);
    }
    LoadElement();
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CNamen::ElementGewechselt()
{
    CMaske* maske = Maske();
    if (maske == nullptr) return;
    FormZeileFolgen(*maske);
    LoadElement();
}

void CNamen::OnAendern()
{
    if (m_pGrid) m_pGrid->OnUmbenennen();
    LoadElement();
}

void CNamen::OnLoeschen()
{
    if (m_pGrid) {
        m_pGrid->OnLoeschen();
    } else if (CMaske* maske = Maske()) {
        maske->DeleteSelected();
    }
    LoadElement();
}

void CNamen::OnCheck(int id)
{
    CMaske* maske = Maske();
    const CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr;
    CFeld* feld = def != nullptr ? def->WertFeld(id) : nullptr;
    // The flag changes only through its field (edit lock, rights, database
    // queue, change marks); a refusal leaves the box as the element has it.
    if (feld != nullptr) feld->ToggleCheck(maske->m_pAktElement);
    LoadElement();
}

int CNamen::HilfeThema() const
{
    const CMaske* maske = Maske();
    switch (maske != nullptr ? maske->GetArt() : ' ') {
    case 'W': return 133088;
    case 'H': return 95569;
    case 'M': return 95568;
    case '=': return 95571;
    default: return 0;
    }
}

void CNamen::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() != Qt::Key_F1) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    // The change and delete buttons have topics of their own.
    const QWidget* fokus = focusWidget();
    const int id = fokus != nullptr ? fokus->objectName().toInt() : 0;
    const int thema = (id == 12106 || id == 12107) ? 131072 + id : HilfeThema();
    if (thema != 0) TheDaten().m_nHilfeKontext = thema;
    ereignis->accept();
}

void CNamen::OnHideForm()
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (splitter == nullptr || splitter->count() < 2) return;
    const int gesamt = splitter->sizes().value(0) + splitter->sizes().value(1);
    if (m_bGezeigt) {
        // Only the button stays.
        m_aGespeichert = splitter->sizes();
        for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (kind != m_pVerbergen) kind->setVisible(false);
        }
        const int hoehe = std::max(kNamenZugeklappt, m_pVerbergen->sizeHint().height());
        splitter->setSizes({hoehe, std::max(0, gesamt - hoehe)});
        m_pVerbergen->setArrowType(Qt::DownArrow);
    } else {
        for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) kind->setVisible(true);
        if (m_aGespeichert.value(0) <= kNamenZugeklappt) m_aGespeichert = {sizeHint().height(), gesamt - sizeHint().height()};
        splitter->setSizes(m_aGespeichert);
        m_pVerbergen->setArrowType(Qt::UpArrow);
    }
    m_bGezeigt = !m_bGezeigt;
}

void CNamen::RestoreSplitter()
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (m_bGezeigt || splitter == nullptr || m_aGespeichert.size() != splitter->count()) return;
    splitter->setSizes(m_aGespeichert);
}

void CNamen::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    m_Groesse.Merken(*this);
}

void CNamen::OnNormalSize(bool strg, bool alt, bool esc)
{
    const QSize form = sizeHint().expandedTo(QSize(kNamenBreite, kNamenHoehe));
    m_Groesse.Naechste(*this, Maske(), m_pGrid ? &m_pGrid->Gitter() : nullptr, form, strg, alt, esc);
}
