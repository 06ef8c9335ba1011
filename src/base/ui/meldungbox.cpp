#include "base/ui/meldungbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The buttons of a style in their order, so that the default-button bits
// can pick one.
QList<QMessageBox::StandardButton> Buttons(unsigned style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MB_ABORTRETRYIGNORE: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case MB_YESNOCANCEL: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MB_YESNO: return {QMessageBox::Yes, QMessageBox::No};
    case MB_RETRYCANCEL: return {QMessageBox::Retry, QMessageBox::Cancel};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon Icon(unsigned style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int Ergebnis(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return 0;
    }
}

}  // namespace

int CMeldungBox::Show(const MeldungBox& box)
{
    QWidget* owner = box.ownedByMainFrame ? m_pOwner.data() : nullptr;
    QMessageBox message(Icon(box.style), QString::fromStdString(box.caption), QString::fromStdString(box.text),
                        QMessageBox::NoButton, owner);
    const auto buttons = Buttons(box.style);
    for (const auto button : buttons) message.addButton(button);
    const auto defaultIndex = static_cast<qsizetype>((box.style & MB_DEFMASK) >> 8);
    if (defaultIndex < buttons.size()) message.setDefaultButton(buttons[defaultIndex]);
    return Ergebnis(message.exec());
}
