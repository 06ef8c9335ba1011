#include "input/ui/erfhilfe.h"

#include <QKeyEvent>
#include <QWidget>

#include "model/daten.h"

bool ErfHilfeTaste(const QWidget& fenster, const QKeyEvent& taste, const std::function<int(int control)>& thema)
{
    if (taste.key() != Qt::Key_F1) return false;
    const QWidget* fokus = fenster.focusWidget();
    // Gap: no rule describes the help file, so Help only records its topic.
    TheDaten().m_nHilfeKontext = thema(fokus != nullptr ? fokus->objectName().toInt() : 0);
    return true;
}
