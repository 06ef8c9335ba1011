#pragma once
// The "Info:" and "Zeilennummer:" texts of an import or export page: the
// category of the record being read and the number of the line.

#include <functional>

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

// The page's progress bar follows a transfer: the position within the range
// von..bis; the window stays painted.
std::function<void(int position, int von, int bis)> SeitenFortschritt(CImExPage& seite);
