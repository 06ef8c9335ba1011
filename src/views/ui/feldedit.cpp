#include "views/ui/feldedit.h"

#include <QScopedValueRollback>

#include "base/ui/qttext.h"
#include "model/feld.h"
#include "views/maske.h"

CFeldEdit::CFeldEdit(QWidget* parent) : QLineEdit(parent)
{
    setEnabled(false);
    connect(this, &QLineEdit::returnPressed, this, [this] { Speichern(); });
}

void CFeldEdit::Attach(CMaske* maske, CFeld* feld)
{
    m_pMaske = maske;
    m_pFeld = maske != nullptr ? feld : nullptr;
    m_pLebt = maske != nullptr ? maske->Lebenszeichen() : std::weak_ptr<const int>();
    setEnabled(m_pFeld != nullptr);
    ShowValue();
}

CMaske* CFeldEdit::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

CFeld* CFeldEdit::GetFeld() const { return Maske() != nullptr ? m_pFeld : nullptr; }

void CFeldEdit::ShowValue()
{
    const CFeld* feld = GetFeld();
    setText(feld != nullptr ? QtText(feld->m_strNeu) : QString());
    setModified(false);
}

int CFeldEdit::Speichern()
{
    CMaske* maske = Maske();
    if (maske == nullptr || m_pFeld == nullptr || m_bSpeichert || !isModified()) return 0;
    const QScopedValueRollback<bool> speichert(m_bSpeichert, true);
    const int gespeichert = maske->StoreFormFeld(*m_pFeld, text().toStdString());
    ShowValue();
    if (m_fnGespeichert) m_fnGespeichert();
    return gespeichert;
}

void CFeldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Speichern();
}
