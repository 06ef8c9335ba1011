#include "app/ui/fensterliste.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

namespace {

// The child windows a user can reach: visible ones, in creation order.
QList<QMdiSubWindow*> Erreichbar(const QMdiArea& bereich, QMdiArea::WindowOrder ordnung)
{
    QList<QMdiSubWindow*> fenster = bereich.subWindowList(ordnung);
    fenster.removeIf([](const QMdiSubWindow* f) { return !f->isVisible() && !f->isMinimized(); });
    return fenster;
}

void Aktivieren(QMdiArea& bereich, QMdiSubWindow& fenster)
{
    if (fenster.isMinimized()) fenster.showNormal();
    bereich.setActiveSubWindow(&fenster);
}

}  // namespace

CFensterListe::CFensterListe(QMenu& popup, QMdiArea& bereich) : QObject(&popup), m_Popup(popup), m_Bereich(bereich)
{
    connect(&popup, &QMenu::aboutToShow, this, &CFensterListe::Fuellen);
}

void CFensterListe::Fuellen()
{
    for (QAction* eintrag : m_Eintraege) {
        m_Popup.removeAction(eintrag);
        eintrag->deleteLater();
    }
    m_Eintraege.clear();
    const QList<QMdiSubWindow*> fenster = Erreichbar(m_Bereich, QMdiArea::CreationOrder);
    if (fenster.isEmpty()) return;
    m_Eintraege.push_back(m_Popup.addSeparator());
    const QMdiSubWindow* aktiv = m_Bereich.currentSubWindow();
    const int anzahl = std::min(static_cast<int>(fenster.size()), kMaxFenster);
    for (int i = 0; i < anzahl; ++i) {
        QMdiSubWindow* f = fenster.at(i);
        QString titel = f->windowTitle();
        titel.remove(QStringLiteral("[*]")).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* eintrag = m_Popup.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(titel));
        eintrag->setCheckable(true);
        eintrag->setChecked(f == aktiv);
        QMdiArea& bereich = m_Bereich;
        connect(eintrag, &QAction::triggered, f, [&bereich, f] { Aktivieren(bereich, *f); });
        m_Eintraege.push_back(eintrag);
    }
}

void FensterWechselTastenAnlegen(QWidget& fenster, QMdiArea& bereich)
{
    const struct {
        const char* taste;
        bool vor;
    } tasten[] = {{"Ctrl+Tab", true}, {"Ctrl+F6", true}, {"Ctrl+Shift+Tab", false}, {"Ctrl+Shift+F6", false}};
    for (const auto& [taste, vor] : tasten) {
        auto* kuerzel = new QShortcut(QKeySequence(QString::fromLatin1(taste)), &fenster);  // owned by the window
        kuerzel->setContext(Qt::WindowShortcut);
        QObject::connect(kuerzel, &QShortcut::activated, &bereich, [&bereich, vor = vor] {
            if (vor) {
                bereich.activateNextSubWindow();
            } else {
                bereich.activatePreviousSubWindow();
            }
        });
    }
}

void FensterUeberlappend(QMdiArea& bereich)
{
    // Back to front, so that the active window ends in front.
    QList<QMdiSubWindow*> fenster = Erreichbar(bereich, QMdiArea::StackingOrder);
    fenster.removeIf([](const QMdiSubWindow* f) { return f->isMinimized(); });
    if (fenster.isEmpty()) return;
    if (QMdiSubWindow* aktiv = bereich.activeSubWindow(); aktiv != nullptr && fenster.removeOne(aktiv)) fenster.append(aktiv);
    const QRect flaeche = bereich.viewport()->rect();
    const QStyle* stil = fenster.front()->style();
    const int schritt = stil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster.front()) +
                        stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fenster.front());
    // Three quarters of the area, as large as each window's content needs
    // at least.
    const int n = static_cast<int>(fenster.size());
    const int stufen = std::max(1, std::min(n, (flaeche.height() / 4) / std::max(1, schritt) + 1));
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* f = fenster.at(i);
        if (f->isMaximized()) f->showNormal();
        const QSize mindest = f->minimumSizeHint().expandedTo(f->minimumSize());
        const QSize groesse = QSize(flaeche.width() * 3 / 4, flaeche.height() * 3 / 4).expandedTo(mindest).boundedTo(flaeche.size());
        // A window that needs nearly the whole area moves back as far as it must.
        const int versatz = (i % stufen) * schritt;
        const int x = std::max(0, std::min(versatz, flaeche.width() - groesse.width()));
        const int y = std::max(0, std::min(versatz, flaeche.height() - groesse.height()));
        f->setGeometry(flaeche.left() + x, flaeche.top() + y, groesse.width(), groesse.height());
        f->raise();
    }
    if (QMdiSubWindow* vorne = fenster.back()) bereich.setActiveSubWindow(vorne);
}
