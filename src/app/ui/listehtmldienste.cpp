#include "app/ui/listehtmldienste.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "base/dateiablage.h"
#include "base/ui/qttext.h"

namespace {


}  // namespace

CListeHtmlDiensteUi::CListeHtmlDiensteUi(QWidget* owner) : m_pOwner(owner) {}

CListeHtmlDiensteUi::~CListeHtmlDiensteUi() = default;

std::string CListeHtmlDiensteUi::DateiablagePfad() { return GetDateiablagePfad(kAblageHtml); }

std::optional<std::string> CListeHtmlDiensteUi::DateiWaehlen(const std::string& titel, const std::string& filter,
                                                             const std::string& vorschlag)
{
    QFileDialog dialog(m_pOwner, QtText(titel));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtText(filter));
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.selectFile(QtText(vorschlag));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList gewaehlt = dialog.selectedFiles();
    if (gewaehlt.isEmpty()) return std::nullopt;
    return gewaehlt.front().toStdString();
}

std::filesystem::path CListeHtmlDiensteUi::ProgrammOrdner()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}
