#include "views/ui/elementedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/elementbefehle.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "views/maske.h"

namespace {

constexpr int kElementEditMeldung = 2;

std::string ElementEditTrim(const std::string& text)
{
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

CElement* ErstesElementDerListe(const CElListe* liste)
{
    if (liste == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        if (element != nullptr && !element->IsGeloescht()) return element.get();
    }
    return nullptr;
}

}  // namespace

CElementEdit::CElementEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CElementEdit::OnTextGeaendert);
}

void CElementEdit::TextSetzen(const std::string& text)
{
    const QScopedValueRollback<bool> setzt(m_bSetzt, true);
    setText(QString::fromStdString(text));
    if (m_bAllesMarkieren) {
        selectAll();
    } else {
        end(false);
    }
    m_bAllesMarkieren = false;
}

void CElementEdit::ShowValue(int flags)
{
    std::string text;
    if (m_pElement == nullptr || (m_pMaske != nullptr && m_pMaske->m_bAbfrageModus)) {
        text = (flags & 1) != 0 ? LinguaText(6029, 1) : LinguaText(2911, 1);
    } else if (m_pElement->m_strName != ".") {
        text = m_pElement->m_strName;
    }
    TextSetzen(text);
}

void CElementEdit::SetElement(CElement* element)
{
    if (m_pMaske != nullptr &&
        (element == nullptr ||
         (element->m_cArt != m_pMaske->GetArt() && (m_pMaske->IsUntMaske() || m_pMaske->m_nFuellZustand > 1)))) {
        m_pMaske->PublishElement();
        return;
    }
    m_pElement = element;
    TextSetzen(element != nullptr && element->m_strName != "." ? element->m_strName : std::string());
}

void CElementEdit::OnTextGeaendert(const QString& text)
{
    if (m_bSetzt || m_pMaske == nullptr) return;
    const std::string name = ElementEditTrim(text.toStdString());
    CElement* akt = m_pMaske->m_pAktElement;
    if (name.empty() || akt == nullptr || akt->m_strName == name || !m_bBenennen || m_pMaske->m_nAenderungsSperre != 0) {
        return;
    }
    {
        const QScopedValueRollback<int> fuellt(m_pMaske->m_nFuellZustand, 1);
        m_pElement = m_pMaske->FollowTypedName(name);
    }
    m_pMaske->m_pAktElement = m_pElement;
    m_bAllesMarkieren = false;
}

void CElementEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_bBenennen || m_pMaske == nullptr || m_pMaske->m_nFuellZustand > 1) return;
    CElement* aktuell = TheDaten().GetAktElemente()[0];
    // The program's current element may be of another kind (a room after a
    // room timetable): the field shows the current one of its mask's kind,
    // never a name its mask does not know.
    if (aktuell != nullptr && aktuell->m_cArt != m_pMaske->GetArt()) aktuell = TheDaten().GetAktElement(m_pMaske->GetArt());
    if (aktuell != nullptr && !m_pMaske->m_bAbfrageModus) {
        SetElement(aktuell);
        if (m_pElement != aktuell) m_pMaske->ShowElement(aktuell, 0, 1);
    }
    m_pMaske->m_nAktFeld = m_pMaske->m_nErstesFeld;
}

void CElementEdit::keyPressEvent(QKeyEvent* event)
{
    m_bAllesMarkieren = false;
    const int taste = event->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        // A field that only names elements takes the typed name at once.
        if (!m_bBenennen) CheckName();
        return;
    }
    const bool hoch = taste == Qt::Key_Up || taste == Qt::Key_PageUp;
    const bool runter = taste == Qt::Key_Down || taste == Qt::Key_PageDown;
    if (!hoch && !runter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The stepping keys never reach the default handling.
    if (m_pMaske == nullptr || m_pMaske->m_bAbfrageModus || TheDaten().GetAktElemente()[0] == nullptr) return;
    const bool umschalt = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    if (m_pMaske->IsUntMaske()) {
        // The lesson list is built anew for the element the step reaches.
        if (hoch) umschalt ? m_pMaske->Navigieren(4, 0) : m_pMaske->Navigieren(2, -1);
        if (runter) umschalt ? m_pMaske->Navigieren(8, 999) : m_pMaske->Navigieren(1, 1);
    } else {
        if (hoch) m_pMaske->Befehl(umschalt ? befehl::kErstesElement : befehl::kVorherigesElement);
        if (runter) m_pMaske->Befehl(umschalt ? befehl::kLetztesElement : befehl::kNaechstesElement);
    }
    SetElement(TheDaten().GetAktElemente()[0]);
    if (!m_bBenennen && m_pMaske->m_pAktElement != nullptr) emit elementGewaehlt(m_pMaske->m_pAktElement);
}

void CElementEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CheckName();
    if (m_pMaske != nullptr) m_pMaske->m_nAenderungsSperre = 0;
}

int CElementEdit::CheckName()
{
    if (m_pMaske == nullptr) return 0;
    const std::string name = ElementEditTrim(text().toStdString());
    const char art = m_pMaske->GetArt();
    CElement* gefunden = TheDaten().FindElement(name, std::string(1, art), m_bBenennen ? 0 : CDaten::kFindMeldung);
    if (gefunden != nullptr) {
        if (gefunden != m_pElement) SetElement(gefunden);
        if (!m_bBenennen && gefunden->m_cArt == art && gefunden != m_pMaske->m_pAktElement) emit elementGewaehlt(gefunden);
        return 1;
    }
    if (m_pMaske->m_bAbfrageModus) return 0;
    if (!m_bBenennen) {
        ShowValue(0);
        return 0;
    }
    if (m_pElement == nullptr) {
        // A new element is made by its kind's factory.
        std::unique_ptr<CElement> neu = CElListe::NewElement(art);
        neu->m_cArt = art;
        neu->m_strName = ".";
        CElement* element = nullptr;
        if (CElListe* liste = m_pMaske->GetListe()) {
            element = liste->Add(std::move(neu));
        } else {
            // A mask without an element list makes no new element.
            return 0;
        }
        m_pElement = element;
        m_pMaske->m_pAktElement = element;
    }
    if (m_pElement->m_strName.empty() || m_pElement->m_strName == ".") {
        MarkDokumentGeaendert();
        const std::size_t punkte = name.find_first_not_of('.');
        const std::string_view neuerName = punkte == std::string::npos ? std::string_view() : std::string_view(name).substr(punkte);
        m_pElement->m_strName.assign(neuerName.data(), neuerName.size());
        if (m_pMaske->m_pAktElement != nullptr) m_pMaske->m_pAktElement->m_strName = m_pElement->m_strName;
        m_pMaske->UebernimmElement(m_pElement);
        m_pMaske->WriteZeile();
        m_pMaske->m_bNameGeaendert = true;
        m_pMaske->FillZeilen();
        if (m_pMaske->GetTyp() == CMaske::kStammdaten) m_pMaske->ZeileAbhaken();
        return 1;
    }
    ShowMeldung(kElementEditMeldung, name);
    CElement* erstes = ErstesElementDerListe(m_pMaske->GetListe());
    TheDaten().SetAktElement(erstes);
    m_pElement = erstes;
    m_pMaske->m_pAktElement = erstes;
    m_pMaske->m_pDefElement1 = erstes;
    m_pMaske->m_pDefElement2 = erstes;
    ShowValue(0);
    return 0;
}

CElementSpin::CElementSpin(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* hoch = new QToolButton(this);  // the buttons belong to the spin
    hoch->setArrowType(Qt::UpArrow);
    auto* runter = new QToolButton(this);
    runter->setArrowType(Qt::DownArrow);
    layout->addWidget(hoch);
    layout->addWidget(runter);
    connect(hoch, &QToolButton::clicked, this, [this] { Schritt(-1); });
    connect(runter, &QToolButton::clicked, this, [this] { Schritt(1); });
}

void CElementSpin::Schritt(int delta)
{
    if (m_pEdit == nullptr) return;
    QKeyEvent taste(QEvent::KeyPress, delta <= 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(m_pEdit, &taste);
}
