#include "app/ui/vorlagendialog.h"
#include "base/ui/qttext.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

namespace {


}  // namespace

QString QtNamensFilter(const CDateiFilter& filter)
{
    std::string text = filter.text;
    // The text may show the pattern already; it is shown once, as the
    // dialog reads it.
    if (const std::string klammer = " (" + filter.muster + ")"; text.ends_with(klammer)) {
        text.erase(text.size() - klammer.size());
    }
    // Names on Linux keep their case: a pattern with letters takes both
    // spellings of them ("*.kvn *.KVN"), as the Windows dialog matched them.
    const QString muster = filter.muster == "*.*" ? QStringLiteral("*") : QtText(filter.muster);
    QString muster2 = muster;
    if (muster.toLower() != muster.toUpper()) muster2 = muster.toLower() + QLatin1Char(' ') + muster.toUpper();
    return QtText(text) + QStringLiteral(" (") + muster2 + QLatin1Char(')');
}

bool CVorlagenDialog::IsShiftGehalten() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool CVorlagenDialog::IsStrgGehalten() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

std::optional<std::filesystem::path> CVorlagenDialog::DateiDialog(const CDateiAuswahl& auswahl)
{
    QFileDialog dialog(m_pOwner, QtText(auswahl.titel));
    dialog.setAcceptMode(auswahl.oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode((auswahl.flags & kOfnDateiMussExistieren) != 0 ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (auswahl.flags & kOfnUeberschreibenFragen) == 0);
    QStringList filter;
    for (const CDateiFilter& f : auswahl.filter) filter << QtNamensFilter(f);
    dialog.setNameFilters(filter);
    dialog.setDefaultSuffix(QtText(auswahl.standardEndung));
    if (!auswahl.startOrdner.empty()) dialog.setDirectory(QtText(auswahl.startOrdner.string()));
    if (!auswahl.dateiName.empty()) dialog.selectFile(QtText(auswahl.dateiName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList gewaehlt = dialog.selectedFiles();
    if (gewaehlt.isEmpty()) return std::nullopt;
    return std::filesystem::path(gewaehlt.first().toStdString());
}

void CVorlagenDialog::Sanduhr(bool an)
{
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void CVorlagenDialog::DateiGeoeffnet(const std::filesystem::path& pfad)
{
    if (m_DateiGeoeffnet) m_DateiGeoeffnet(pfad);
}
