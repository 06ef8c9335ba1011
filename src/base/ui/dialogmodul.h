#pragma once
// CDialogModul: a ui folder's module whose commands show their dialogs over
// the main window. The application gives it, when it builds its list of
// modules, the way to find that window when a command runs (null without
// one); the module never names the application's classes.

#include <functional>
#include <utility>

#include "base/modul.h"

class QWidget;

class CDialogModul : public IModul {
public:
    using Eigner = std::function<QWidget*()>;

    explicit CDialogModul(Eigner eigner) : m_Eigner(std::move(eigner)) {}

protected:
    // The owner of the dialogs, looked up when a command runs.
    [[nodiscard]] const Eigner& DialogEigner() const { return m_Eigner; }

private:
    Eigner m_Eigner;
};
