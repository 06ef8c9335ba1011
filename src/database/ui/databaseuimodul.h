#pragma once
// CDatabaseUiModul: the database session's dialogs (login, first password,
// new school year, timing statistics) over the main window and the
// session's sync timer, whose timers are the main window's children. The
// main window loads it for its lifetime.

#include <memory>

#include "base/modul.h"

class CDbLoginDienste;
class CDbZeitgeber;
class QWidget;

class CDatabaseUiModul final : public IModul {
public:
    explicit CDatabaseUiModul(QWidget& hauptfenster);
    ~CDatabaseUiModul() override;

    [[nodiscard]] std::string_view Name() const override { return "database/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    QWidget& m_Hauptfenster;
    std::unique_ptr<CDbZeitgeber> m_pZeitgeber;
    std::unique_ptr<CDbLoginDienste> m_pLogin;
};
