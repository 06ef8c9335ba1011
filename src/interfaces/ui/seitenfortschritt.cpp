#include "interfaces/ui/seitenfortschritt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "base/ui/qttext.h"

#include "interfaces/ui/imexsheet.h"

CImExBase::FortschrittFn SeitenFortschritt(CImExPage& seite)
{
    return [&seite](int position, int von, int bis) {
        seite.Fortschritt().setRange(von, bis);
        seite.Fortschritt().setValue(position);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

std::function<void(const std::string&)> SeitenInfo(CImExPage& seite)
{
    return [&seite](const std::string& text) {
        seite.FortschrittText().setText(QtText(text));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
