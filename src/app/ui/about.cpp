#include "app/ui/about.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "app/anwendung.h"
#include "app/ui/weblink.h"
#include "base/happ.h"
#include "base/ui/qttext.h"

namespace {


constexpr int kLinkHoehe = 16;
// The least width of the box: room for the title bar's buttons beside the title.
constexpr int kAboutMindestBreite = 320;

}  // namespace

CAboutDlg::CAboutDlg(const CAboutInhalt& inhalt, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kEditionsTitel));
    auto* layout = new QVBoxLayout(this);  // every widget below belongs to the dialog
    m_pTitel = new QLabel(QtText(inhalt.titelZeile), this);
    m_pHinweis = new QLabel(QtText(inhalt.hinweis), this);
    m_pDatum = new QLabel(QtText(inhalt.datum), this);
    const QUrl profil = inhalt.profilLink ? QUrl::fromLocalFile(QString::fromStdString(inhalt.profilLink->string()))
                                          : QUrl();
    m_pHaendler1 = new CWebLink(QtText(inhalt.haendler1), profil, fontInfo().pixelSize(), false, this);
    if (!inhalt.profilLink) m_pHaendler1->setFont(font());
    m_pHaendler2 = new QLabel(QtText(inhalt.haendler2), this);
    m_pLink = new CWebLink(QtText(inhalt.link), QUrl(QtText(WebAdresse())), kLinkHoehe, false, this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTitel, m_pHinweis, m_pDatum, m_pHaendler1, m_pHaendler2,
                                                      m_pLink}) {
        layout->addWidget(w);
    }
    if (inhalt.supportZeile) {
        m_pSupport = new QLabel(QtText(*inhalt.supportZeile), this);
        layout->addWidget(m_pSupport);
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(knoepfe);
    Auslegen();
}

void CAboutDlg::Auslegen()
{
    // Empty lines take no room; italic text keeps its last letter's slant
    // inside the label.
    for (QLabel* zeile : findChildren<QLabel*>()) {
        zeile->setVisible(!zeile->text().isEmpty());
        zeile->setContentsMargins(0, 0, zeile->fontMetrics().averageCharWidth(), 0);
    }
    // The box is as large as its lines need, and wide enough that the
    // title bar shows its whole title beside its buttons.
    const int titel = fontMetrics().horizontalAdvance(windowTitle());
    layout()->addItem(new QSpacerItem(std::max(titel * 2, kAboutMindestBreite), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* CAboutDlg::Feld(int nummer) const
{
    switch (nummer) {
    case 16743: return m_pHinweis;
    case 16744: return m_pTitel;
    case 16745: return m_pDatum;
    case 16746: return m_pHaendler1;
    case 16747: return m_pHaendler2;
    case 16748: return m_pLink;
    case 16828: return m_pSupport;
    default: return nullptr;
    }
}

void ShowAboutBox(QWidget* parent)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    const Qt::KeyboardModifiers tasten = QGuiApplication::keyboardModifiers();
    bool support = (tasten & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    if (const CAnwendung* anwendung = CAnwendung::Get()) {
        support = support || anwendung->Tasten().strg;
    }
    // The data file's header keeps no customer name in this build.
    CAboutDlg box(AboutInhalt(*app, support, std::string()), parent);
    box.exec();
}
