#include "timetable/ui/stpelementedit.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/elementbefehle.h"
#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

constexpr int kEditNameUnbekannt = 2;  // "Kurzname nicht definiert"
constexpr int kEditMaxSchritte = 11;
constexpr int kEditErstes = befehl::kErstesElement;
constexpr int kEditLetztes = befehl::kLetztesElement;
constexpr int kEditNaechstes = befehl::kNaechstesElement;
constexpr int kEditVorheriges = befehl::kVorherigesElement;

bool EditIstUebersichtZeile(const CStpLayout& layout, const CElement* element)
{
    const auto& e = layout.Eintraege();
    return std::any_of(e.begin(), e.end(), [element](const CStpElEintrag& x) { return x.pElement == element; });
}

}  // namespace

CStpElementEdit::CStpElementEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &CStpElementEdit::OnTextGeaendert);
}

void CStpElementEdit::SetElement(CElement* element, bool nachEingabe)
{
    m_pElement = element;
    if (!m_bAendert) m_strGetippt.clear();
    const QString name = element != nullptr ? QtText(element->m_strName) : QString();
    if (text() == name) return;
    const bool vorher = m_bAendert;
    m_bAendert = true;
    setText(name);
    if (nachEingabe) {
        setCursorPosition(static_cast<int>(name.size()));
    } else {
        selectAll();
    }
    m_bAendert = vorher;
}

CStpEl* CStpElementEdit::Suchen(const std::string& text, bool nurArt) const
{
    if (text.empty() || m_pLayout == nullptr) return nullptr;
    CDaten& daten = TheDaten();
    const char gezeigt = m_pLayout->m_pListe != nullptr ? m_pLayout->m_pListe->m_cArt : m_pLayout->GetStp().m_cArt;
    std::string arten(1, gezeigt);
    if (!nurArt && gezeigt != 'F') {
        for (const char art : {'K', 'L', 'R', 'T'}) {
            CElListe* liste = daten.GetListe(art);
            if (art == 'T' && (liste == nullptr || liste->GetSize() == 0)) continue;
            if (arten.find(art) == std::string::npos) arten += art;
        }
    }
    const std::string muster = MakeUpperNational(text) + (nurArt ? "*" : "");
    for (const char art : arten) {
        CElListe* liste = daten.GetListe(art);
        if (liste == nullptr) continue;
        if (!nurArt) {
            if (auto* el = dynamic_cast<CStpEl*>(liste->FindByName(text, CElListe::kNameStill | CElListe::kNameGrossKlein))) {
                return el;
            }
            continue;
        }
        for (int i = 0; i < liste->GetSize(); ++i) {
            auto* el = dynamic_cast<CStpEl*>(liste->GetAt(i));
            if (el != nullptr && MatchWildcard(MakeUpperNational(el->m_strName), muster)) return el;
        }
    }
    return nullptr;
}

void CStpElementEdit::OnTextGeaendert(const QString& eingabe)
{
    if (m_bAendert || m_pLayout == nullptr) return;
    const std::string text = eingabe.toStdString();
    // Characters deleted from the end of what was typed (or only the
    // marked rest).
    const bool geloescht = eingabe.size() <= m_strGetippt.size() && m_strGetippt.startsWith(eingabe);
    m_strGetippt = eingabe;
    if (m_pElement != nullptr && text == m_pElement->m_strName) return;
    m_bAendert = true;
    const int getippt = static_cast<int>(eingabe.size());
    if (CStpEl* el = Suchen(text, true); el != nullptr && el != m_pLayout->m_pElement && m_fnZeigen) m_fnZeigen(el);
    // The shown element's name completes what was typed, caret at the end:
    // the completed rest stays marked, so the next character typed replaces
    // it and the whole name typed shows that element. After a deletion the
    // text stays as the planner left it.
    CStpEl* gezeigt = m_pLayout->m_pElement;
    if (gezeigt != nullptr && !geloescht && MatchWildcard(MakeUpperNational(gezeigt->m_strName), MakeUpperNational(text) + "*")) {
        m_pElement = gezeigt;
        const QString name = QtText(gezeigt->m_strName);
        setText(name);
        setSelection(getippt, static_cast<int>(name.size()) - getippt);
    }
    m_bAendert = false;
}

void CStpElementEdit::FokusSchritt()
{
    // A window still being built has no layout yet: its box waits for the
    // element the layout chooses, never the current one of another kind.
    if (m_pLayout == nullptr) return;
    CDaten& daten = TheDaten();
    CElement* erstes = daten.GetAktElemente()[0];
    if (m_pElement == nullptr) {
        SetElement(m_pLayout->m_pElement);
        return;
    }
    if (m_pElement != erstes) {
        if (auto* el = dynamic_cast<CStpEl*>(m_pElement); el != nullptr && m_fnZeigen) m_fnZeigen(el);
        daten.SetAktElement(m_pElement);
    }
}

void CStpElementEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    FokusSchritt();
}

void CStpElementEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only a typed name is looked up; the box passing the focus on as its
    // window is built or activated shows what it was given.
    if (m_pLayout == nullptr || !isModified()) return;
    setModified(false);
    const std::string text = QLineEdit::text().toStdString();
    if (m_pElement != nullptr && text == m_pElement->m_strName) return;
    if (CStpEl* el = Suchen(text, false); el != nullptr && m_fnZeigen) m_fnZeigen(el);
    if (m_pElement == nullptr || text != m_pElement->m_strName) ShowMeldung(kEditNameUnbekannt, text);
}

void CStpElementEdit::Schritt(int befehl)
{
    if (!m_fnBefehl || m_pLayout == nullptr) return;
    m_fnBefehl(befehl);
    const int code = m_pLayout->GetLayoutCode();
    if (code < 20 || code > 30) return;
    // Overviews: elements that are no row of the overview are stepped over.
    int weiter = befehl == kEditErstes ? kEditNaechstes : befehl == kEditLetztes ? kEditVorheriges : befehl;
    for (int n = 0; n < kEditMaxSchritte; ++n) {
        if (EditIstUebersichtZeile(*m_pLayout, TheDaten().GetAktElemente()[0])) break;
        m_fnBefehl(weiter);
    }
}

void CStpElementEdit::keyPressEvent(QKeyEvent* event)
{
    const int taste = event->key();
    const bool hoch = taste == Qt::Key_Up || taste == Qt::Key_PageUp;
    const bool runter = taste == Qt::Key_Down || taste == Qt::Key_PageDown;
    if (hoch || runter) {
        FokusSchritt();
        const bool ganz = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
        Schritt(hoch ? (ganz ? kEditErstes : kEditVorheriges) : (ganz ? kEditLetztes : kEditNaechstes));
        SetElement(TheDaten().GetAktElemente()[0]);
    }
    QLineEdit::keyPressEvent(event);
}

CStpElementSpin::CStpElementSpin(CStpElementEdit& edit, QWidget* parent) : QWidget(parent), m_Edit(edit)
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto* hoch = new QToolButton(this);
    auto* runter = new QToolButton(this);
    hoch->setArrowType(Qt::UpArrow);
    runter->setArrowType(Qt::DownArrow);
    for (QToolButton* knopf : {hoch, runter}) {
        knopf->setAutoRepeat(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        spalte->addWidget(knopf);
    }
    connect(hoch, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
    connect(runter, &QToolButton::clicked, this, [this] { OnDeltaPos(1); });
}

void CStpElementSpin::OnDeltaPos(int delta)
{
    QKeyEvent druck(QEvent::KeyPress, delta <= 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&m_Edit, &druck);
}
