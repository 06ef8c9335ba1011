#include "base/ui/nachfragedlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "base/nachfragelayout.h"
#include "base/texttabelle.h"

namespace {

constexpr int kNachfrageRand = 8;
constexpr int kNachfrageBasisBreite = 300;
constexpr int kNachfrageBasisHoehe = 110;
constexpr int kNachfrageVorlageTextBreite = 280;

QString NachfrageQ(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CNachfrageDlg::CNachfrageDlg(int buttonSet, int iconKind, QWidget* owner)
    : m_pBesitzer(owner), m_nButtons(buttonSet), m_nIcon(iconKind)
{
    // No Qt parent: the question object owns the dialog, which may outlive
    // the main window; the owner only places it.
    setModal(true);
    m_pText = new QLabel(this);  // owned by the dialog
    m_pText->setObjectName(QString::number(kTextId));
    m_pText->setWordWrap(true);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHaken = new QCheckBox(this);
    m_pHaken->setObjectName(QString::number(kCheckId));
    SetStyle(iconKind);
    KnoepfeAnlegen();
}

CNachfrageDlg::~CNachfrageDlg() = default;

void CNachfrageDlg::SetStyle(int iconKind)
{
    m_nIcon = iconKind;
    int zeile = 1;  // "Warnung"
    if (iconKind == 16) zeile = 2;
    if (iconKind == 64) zeile = 3;
    if (iconKind == 32) zeile = 4;
    setWindowTitle(NachfrageQ(LinguaText(3000, zeile)));
}

void CNachfrageDlg::SetButtons(int buttonSet)
{
    if (buttonSet == m_nButtons) return;
    m_nButtons = buttonSet;
    KnoepfeAnlegen();
}

void CNachfrageDlg::KnoepfeAnlegen()
{
    for (CNachfrageButton& knopf : m_aKnoepfe) delete knopf.m_pKnopf.data();
    m_aKnoepfe.clear();
    switch (m_nButtons) {
    case 1: m_aKnoepfe = {{9002, 1}, {9001, 2}}; break;
    case 3: m_aKnoepfe = {{9085, 6}, {9086, 7}, {9001, 2}}; break;
    case 4: m_aKnoepfe = {{9085, 6}, {9086, 7}}; break;
    default: m_aKnoepfe = {{9002, 1}}; break;
    }
    for (CNachfrageButton& knopf : m_aKnoepfe) {
        auto* button = new QPushButton(NachfrageQ(LinguaText(knopf.GetTextNr(), 1)), this);  // owned by the dialog
        button->setObjectName(QString::number(knopf.GetId()));
        button->setFixedSize(kNachfrageKnopfBreite, kNachfrageKnopfHoehe);
        button->setAutoDefault(false);
        const int id = knopf.GetId();
        connect(button, &QPushButton::clicked, this, [this, id] { Beenden(id); });
        if (id == 1 || id == 6) {
            button->setDefault(true);
            button->setFocus();
        }
        knopf.m_pKnopf = button;
    }
}

void CNachfrageDlg::Beenden(int id)
{
    switch (id) {
    case 1:
    case 6: done(kNachfrageOk); break;
    case 7: done(kNachfrageNein); break;
    default: reject(); break;
    }
}

void CNachfrageDlg::reject()
{
    // Cancelling never switches a question off.
    m_pHaken->setChecked(false);
    done(kNachfrageAbbrechen);
}

void CNachfrageDlg::Layout(const std::string& text)
{
    const QFontMetrics fm(font());
    const SNachfrageTextMass mass = TextLineCount(
        text, [&fm](std::string_view wort) { return fm.horizontalAdvance(QString::fromUtf8(wort.data(), static_cast<qsizetype>(wort.size()))); },
        fm.horizontalAdvance(QLatin1Char(' ')));
    const int textBreite = std::max(mass.breite, kNachfrageVorlageTextBreite);
    const int textHoehe = mass.zeilen * fm.height();
    m_pText->setGeometry(kNachfrageRand, kNachfrageRand, textBreite, textHoehe);
    m_pText->setText(NachfrageQ(text));

    int breite = kNachfrageBasisBreite;
    if (breite < textBreite + 2 * kNachfrageRand) breite = textBreite + 2 * kNachfrageRand;
    const int hoehe = kNachfrageBasisHoehe + (mass.zeilen - 1) * fm.height();
    setFixedSize(breite, hoehe);

    const int n = static_cast<int>(m_aKnoepfe.size());
    for (int k = 0; k < n; ++k) {
        if (QPushButton* button = m_aKnoepfe[static_cast<std::size_t>(k)].m_pKnopf) {
            button->move(NachfrageKnopfX(breite, n, k), hoehe - 32);
        }
    }
    m_pHaken->adjustSize();
    m_pHaken->move(kNachfrageRand, hoehe - m_pHaken->height() - 42);
    const QWidget* besitzer = m_pBesitzer.data();
    if (const QScreen* bildschirm = besitzer != nullptr ? besitzer->screen() : QApplication::primaryScreen()) {
        const QRect ueber = besitzer != nullptr ? besitzer->geometry() : bildschirm->availableGeometry();
        move(ueber.center() - QPoint(breite / 2, hoehe / 2));
    }
}

void CNachfrageDlg::Vorbereiten(const std::string& text, bool dauerhaft)
{
    m_bHervorhebung = dauerhaft;
    m_pHaken->setText(NachfrageQ(dauerhaft ? LinguaText(61446, 1) : LinguaText(3010, 1)));
    QPalette palette = m_pHaken->palette();
    palette.setColor(QPalette::WindowText, dauerhaft ? palette.color(QPalette::Highlight)
                                                     : QApplication::palette().color(QPalette::WindowText));
    m_pHaken->setPalette(palette);
    m_pHaken->setChecked(false);
    Layout(text);
}

int CNachfrageDlg::Ausfuehren(const std::string& text, bool dauerhaft, bool& haken)
{
    Vorbereiten(text, dauerhaft);
    const int ergebnis = exec();
    haken = ergebnis != kNachfrageAbbrechen && m_pHaken->isChecked();
    return ergebnis;
}

void CNachfrageDlg::Anmelden(QWidget* owner)
{
    if (owner == nullptr) {
        SetNachfrageDialogFabrik({});
        return;
    }
    QPointer<QWidget> besitzer(owner);
    SetNachfrageDialogFabrik([besitzer](int buttons, int icon) -> std::unique_ptr<INachfrageDialog> {
        return std::make_unique<CNachfrageDlg>(buttons, icon, besitzer.data());
    });
}
