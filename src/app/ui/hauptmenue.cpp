#include "app/ui/hauptmenue.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "document/befehle.h"
#include "app/imexmenue.h"
#include "app/menues.h"
#include "document/menuetextgruppe.h"
#include "base/befehlsziel.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {


// The label an item has before its popup first opens: its own text from the
// menu where no text number labels it.
std::string Grundtext(int id, std::string_view eigen)
{
    const SBefehl* zeile = FindeBefehl(id);
    if (zeile == nullptr || zeile->textRef == 0) return eigen.empty() ? std::to_string(id) : std::string(eigen);
    const int ref = zeile->textRef;
    return ref > 0 ? LinguaText(ref, 1) : LinguaText(-ref / 100, -ref % 100);
}

}  // namespace

CHauptmenue::CHauptmenue(QMenuBar& leiste, LageFn lage, BefehlFn befehl, HandlerFn hatHandler)
    : QObject(&leiste), m_Leiste(leiste), m_Lage(std::move(lage)), m_Befehl(std::move(befehl)),
      m_HatHandler(std::move(hatHandler)), m_Freigabe(MenuTextCache())
{
}

void CHauptmenue::Aufbauen(int menueId)
{
    const CMenueBaum popups = Hauptmenue(menueId);
    if (popups.empty()) return;
    // The bar owns the popups of the menu before; they go with it.
    for (QAction* oben : m_Leiste.actions()) {
        if (QMenu* popup = oben->menu()) popup->deleteLater();
    }
    m_Leiste.clear();
    m_Aktionen.clear();
    m_Titel.clear();
    m_Dynamisch.clear();
    m_pDateiMenu = nullptr;
    m_pMruAnker = nullptr;
    m_pImExPopup = nullptr;
    m_nMenue = menueId;
    for (const SMenuEintrag& eintrag : popups) {
        QMenu* popup = m_Leiste.addMenu(QString());
        Fuellen(*popup, eintrag);
    }
}

void CHauptmenue::Fuellen(QMenu& popup, const SMenuEintrag& eintrag)
{
    const std::string titel = eintrag.textNr != 0 ? LinguaText(eintrag.textNr, 1) : std::string(eintrag.titel);
    popup.setTitle(QtText(titel.find('&') == std::string::npos ? "&" + titel : titel));
    for (std::size_t i = 0; i < eintrag.kinder.size(); ++i) {
        const SMenuEintrag& kind = eintrag.kinder[i];
        switch (kind.art) {
        case MenuArt::Befehl: BefehlAnlegen(popup, kind.id, kind.titel); break;
        case MenuArt::Trenner: popup.addSeparator(); break;
        case MenuArt::Popup: {
            QMenu* unter = popup.addMenu(QString());
            // A sub-menu's title takes its access key in its parent's group.
            if (kind.textNr != 0) m_Titel.emplace(unter, STitel{eintrag.gruppe, kind.textNr});
            Fuellen(*unter, kind);
            if (!kind.kinder.empty() && IstImExPopup(static_cast<int>(i), kind.kinder.front().id, m_nMenue == menue::kLight)) {
                m_pImExPopup = unter;
                m_nImExKopf = static_cast<int>(ImExKopfLaenge(kind.kinder));
            }
            break;
        }
        case MenuArt::LetzteDateien:
            m_pDateiMenu = &popup;
            m_pMruAnker = popup.addAction(QString());
            m_pMruAnker->setVisible(false);
            break;
        case MenuArt::Dynamisch: {
            // Filled by the lists they show whenever the popup opens.
            QAction* anker = popup.addAction(QString());
            anker->setVisible(false);
            m_Dynamisch.push_back({&popup, kind.id, kind.idBis, anker});
            break;
        }
        }
    }
    connect(&popup, &QMenu::aboutToShow, this, [this, &popup] { PopupAktualisieren(popup); });
}

QAction* CHauptmenue::BefehlAnlegen(QMenu& popup, int id, std::string_view text)
{
    QAction* aktion = popup.addAction(QtText(Grundtext(id, text)));
    aktion->setData(id);
    connect(aktion, &QAction::triggered, this, [this, id] { m_Befehl(id); });
    m_Aktionen.emplace(id, aktion);
    return aktion;
}

QAction* CHauptmenue::Aktion(int befehl) const
{
    const auto it = m_Aktionen.find(befehl);
    return it != m_Aktionen.end() ? it->second : nullptr;
}

QMenu* CHauptmenue::Popup(int befehl) const
{
    const QAction* aktion = Aktion(befehl);
    if (aktion == nullptr) return nullptr;
    for (QObject* besitzer : aktion->associatedObjects()) {
        if (auto* popup = qobject_cast<QMenu*>(besitzer)) return popup;
    }
    return nullptr;
}

std::vector<int> CHauptmenue::PopupIds(const QMenu& popup) const
{
    std::vector<int> ids;
    for (const QAction* aktion : popup.actions()) {
        if (aktion == m_pMruAnker) continue;
        ids.push_back(aktion->isSeparator() || aktion->menu() != nullptr ? 0 : aktion->data().toInt());
    }
    return ids;
}

SBefehlsAnzeige CHauptmenue::Anzeige(int id, const SBefehlsLage& lage, const SMenuOrt& ort)
{
    SBefehlsAnzeige anzeige = m_Freigabe.Aktualisieren(id, lage, ort);
    const SBefehl* zeile = FindeBefehl(id);
    const int ziel = zeile != nullptr && zeile->aliasVon != 0 ? zeile->aliasVon : id;
    // The stations of the command walk: the active window's content, then
    // the window. Their rule decides for the commands they take; they run
    // before the main frame, so such a command counts as built. While a file
    // is read every item stays disabled.
    const QMdiArea* bereich = m_Leiste.window() != nullptr ? m_Leiste.window()->findChild<QMdiArea*>() : nullptr;
    QMdiSubWindow* aktiv = bereich != nullptr ? bereich->currentSubWindow() : nullptr;
    std::optional<bool> station;
    for (QObject* objekt : {aktiv != nullptr ? static_cast<QObject*>(aktiv->widget()) : nullptr,
                            static_cast<QObject*>(aktiv)}) {
        const auto* kandidat = dynamic_cast<const IBefehlsZiel*>(objekt);
        if (kandidat != nullptr && !station) station = kandidat->BefehlFrei(ziel);
    }
    if (station) {
        anzeige.enabled = *station && !lage.liestOderSchreibt && !lage.periodenWechsel;
    } else {
        anzeige.enabled = anzeige.enabled && !IstBefehlOffen(id) && !IstBefehlOffen(ziel) &&
                          (!m_HatHandler || m_HatHandler(ziel));
    }
    return anzeige;
}

void CHauptmenue::DynamischFuellen(QMenu& popup)
{
    for (const SDynamisch& bereich : m_Dynamisch) {
        if (bereich.popup != &popup) continue;
        for (QAction* aktion : popup.actions()) {
            const int id = aktion->data().toInt();
            if (aktion == bereich.anker || id < bereich.von || id > bereich.bis) continue;
            m_Aktionen.erase(id);
            popup.removeAction(aktion);
            aktion->deleteLater();
        }
        for (const auto& [id, text] : DynamischeEintraege(bereich.von, bereich.bis)) {
            QAction* aktion = BefehlAnlegen(popup, id, text);
            popup.removeAction(aktion);
            popup.insertAction(bereich.anker, aktion);
            aktion->setText(QtText(text));
        }
    }
}

void CHauptmenue::ImExAufbauen(QMenu& popup, const SBefehlsLage& lage)
{
    const QList<QAction*> alle = popup.actions();
    for (qsizetype i = alle.size() - 1; i >= m_nImExKopf; --i) {
        QAction* aktion = alle.at(i);
        if (QMenu* unter = aktion->menu()) {
            for (const QAction* kind : unter->actions()) m_Aktionen.erase(kind->data().toInt());
            m_Titel.erase(unter);
            unter->deleteLater();
        } else if (!aktion->isSeparator()) {
            m_Aktionen.erase(aktion->data().toInt());
        }
        popup.removeAction(aktion);
        aktion->deleteLater();
    }
    const auto anhaengen = [this](QMenu& ziel, const SImExMenuPunkt& punkt) {
        if (punkt.IstTrenner()) {
            ziel.addSeparator();
        } else {
            BefehlAnlegen(ziel, punkt.befehl);
        }
    };
    for (const SImExMenuPunkt& punkt : BuildImExMenu(lage.imExMenuModus, lage.lightModus, lage.schulLand)) {
        if (!punkt.IstUntermenue()) {
            anhaengen(popup, punkt);
            continue;
        }
        QMenu* unter = popup.addMenu(QtText(LinguaText(punkt.titelText, 1)));
        for (const SImExMenuPunkt& kind : punkt.kinder) anhaengen(*unter, kind);
        connect(unter, &QMenu::aboutToShow, this, [this, unter] { PopupAktualisieren(*unter); });
    }
}

void CHauptmenue::PopupAktualisieren(QMenu& popup)
{
    DynamischFuellen(popup);
    const SBefehlsLage lage = m_Lage();
    if (&popup == m_pImExPopup) ImExAufbauen(popup, lage);
    std::vector<int> ids = PopupIds(popup);
    if (const auto einfuegung = PopupEinfuegung(ids, lage.lightModus); einfuegung && !Aktion(einfuegung->befehl)) {
        QAction* neu = BefehlAnlegen(popup, einfuegung->befehl);
        const QList<QAction*> alle = popup.actions();
        if (einfuegung->position >= 0 && einfuegung->position < alle.size() - 1) {
            popup.removeAction(neu);
            popup.insertAction(alle.at(einfuegung->position), neu);
        }
        ids = PopupIds(popup);
    }
    // The item that empties the popup's group goes first, also where it does
    // not stand first (the Light menu's master-data popup), so that the items
    // before it get the same keys at every opening.
    QList<QAction*> reihe = popup.actions();
    const auto start = std::ranges::find_if(reihe, [](const QAction* a) {
        return !a->isSeparator() && a->menu() == nullptr && CBefehlsFreigabe::IstPopupStart(a->data().toInt());
    });
    if (start != reihe.end()) std::rotate(reihe.begin(), start, start + 1);
    for (QAction* aktion : reihe) {
        if (aktion->isSeparator() || aktion->menu() != nullptr || aktion == m_pMruAnker) continue;
        const int id = aktion->data().toInt();
        if (id >= befehl::kLetzteDatei && id < befehl::kLetzteDatei + 16) continue;  // the recent files
        const std::string aktuell = aktion->text().toStdString();
        const SBefehlsAnzeige anzeige = Anzeige(id, lage, SMenuOrt{ids, aktuell});
        aktion->setEnabled(anzeige.enabled);
        aktion->setCheckable(anzeige.checked);
        aktion->setChecked(anzeige.checked);
        const bool dynamisch = std::ranges::any_of(m_Dynamisch, [id](const SDynamisch& bereich) {
            return id >= bereich.von && id <= bereich.bis;
        });
        if (anzeige.text && !dynamisch) {
            // "status text\ntool tip": the item shows the first part and
            // hands it to the status bar while the pointer rests on it.
            const QString text = QtText(*anzeige.text);
            const qsizetype umbruch = text.indexOf(QLatin1Char('\n'));
            aktion->setText(umbruch < 0 ? text : text.left(umbruch));
            if (umbruch >= 0) aktion->setStatusTip(text.left(umbruch));
        }
    }
    // The items the opening labels itself take their keys after the first
    // item's update emptied the popup's group, so that every opening gives
    // them the same keys.
    for (const auto& [id, text] : m_Freigabe.PopupTexte(ids, lage)) {
        if (QAction* aktion = Aktion(id)) aktion->setText(QtText(text));
    }
    if (lage.sprachtabelle) {
        for (QAction* aktion : popup.actions()) {
            const auto titel = aktion->menu() != nullptr ? m_Titel.find(aktion->menu()) : m_Titel.end();
            if (titel != m_Titel.end())
                aktion->menu()->setTitle(QtText(MenuTextCache().GetMenuText(titel->second.gruppe, titel->second.textNr)));
        }
    }
    TastenEindeutig(popup);
}

void CHauptmenue::TastenEindeutig(QMenu& popup)
{
    QString vergeben;
    for (QAction* aktion : popup.actions()) {
        if (aktion->isSeparator() || !aktion->isVisible()) continue;
        QMenu* unter = aktion->menu();
        const QString text = unter != nullptr ? unter->title() : aktion->text();
        // The shortcut after the tab is no part of the label.
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString beschriftung = tab < 0 ? text : text.left(tab);
        const qsizetype und = beschriftung.indexOf(QLatin1Char('&'));
        if (und < 0 || und + 1 >= beschriftung.size()) continue;
        const QChar taste = beschriftung.at(und + 1).toUpper();
        if (!vergeben.contains(taste)) {
            vergeben += taste;
            continue;
        }
        const QString neu = QtText(TasteNeuVergeben(beschriftung.toStdString(), vergeben.toStdString()));
        const qsizetype neuUnd = neu.indexOf(QLatin1Char('&'));
        if (neuUnd >= 0 && neuUnd + 1 < neu.size()) vergeben += neu.at(neuUnd + 1).toUpper();
        const QString ganz = tab < 0 ? neu : neu + text.mid(tab);
        if (unter != nullptr) {
            unter->setTitle(ganz);
        } else {
            aktion->setText(ganz);
        }
    }
}
