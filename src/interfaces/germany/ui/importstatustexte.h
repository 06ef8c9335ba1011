#pragma once
// The "Info:" and "Zeilennummer:" texts of an import or export page: the
// category of the record being read and the number of the line.

#include "interfaces/germany/importstatus.h"

class CImExPage;
class QLabel;

class CImportStatusTexte : public IImportStatus {
public:
    void Anlegen(CImExPage& seite);
    void SetInfo(const std::string& text) override;
    void SetZeilennummer(const std::string& text) override;
    [[nodiscard]] QLabel& Info() const { return *m_pInfo; }
    [[nodiscard]] QLabel& Zeilennummer() const { return *m_pZeile; }

private:
    QLabel* m_pInfo = nullptr;
    QLabel* m_pZeile = nullptr;
};
