#include "app/ui/nullzeichenfilter.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include "base/meldung.h"
#include "base/texttabelle.h"

namespace {

// "The text holds a NUL character and is not taken."
constexpr int kTextNullzeichen = 10276;
// The line edit is watched already.
constexpr const char* kBeobachtet = "horixNullzeichen";

void NullzeichenAblehnen(QLineEdit& feld)
{
    if (!feld.text().contains(QChar(0))) return;
    // The edit that brought it is taken back; what undo cannot reach
    // loses the characters.
    if (feld.isUndoAvailable()) feld.undo();
    if (feld.text().contains(QChar(0))) feld.setText(feld.text().remove(QChar(0)));
    const QPointer<QLineEdit> zurueck(&feld);
    ShowMeldungText(LinguaText(kTextNullzeichen, 1));
    if (zurueck) zurueck->setFocus();
}

}  // namespace

CNullzeichenFilter::CNullzeichenFilter(QObject& besitzer) : QObject(&besitzer)
{
    if (QApplication::instance() != nullptr) QApplication::instance()->installEventFilter(this);
}

bool CNullzeichenFilter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A line edit is watched from its first showing on; only the user's
    // edits (typing, paste, drop) report textEdited.
    if (ereignis->type() != QEvent::Polish) return false;
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr || feld->property(kBeobachtet).toBool()) return false;
    feld->setProperty(kBeobachtet, true);
    connect(feld, &QLineEdit::textEdited, feld, [feld] { NullzeichenAblehnen(*feld); });
    return false;
}
