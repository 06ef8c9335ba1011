#include "interfaces/ui/seitenfortschritt.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "interfaces/ui/imexsheet.h"

CImExBase::FortschrittFn SeitenFortschritt(CImExPage& seite)
{
    return [&seite](int position, int von, int bis) {
        seite.Fortschritt().setRange(von, bis);
        seite.Fortschritt().setValue(position);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
