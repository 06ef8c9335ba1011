#pragma once
// CListeHtmlDiensteUi: what a list written as HTML asks of the running
// program - the save dialog, the storage folder of HTML files and the
// program's folder. It is registered while the interface runs; the
// publishing answers (targets, output in memory, stylesheet, page names)
// come from the Info output context.

#include "publishing/infohtmldienste.h"

class QWidget;

class CListeHtmlDiensteUi final : public CInfoHtmlDienste {
public:
    // Registers itself; the service registered before comes back when it
    // is destroyed. `owner` parents the save dialog (may be null).
    explicit CListeHtmlDiensteUi(QWidget* owner = nullptr);
    ~CListeHtmlDiensteUi() override;
    CListeHtmlDiensteUi(const CListeHtmlDiensteUi&) = delete;
    CListeHtmlDiensteUi& operator=(const CListeHtmlDiensteUi&) = delete;

    void SetOwner(QWidget* owner) { m_pOwner = owner; }

    std::string DateiablagePfad() override;
    std::optional<std::string> DateiWaehlen(const std::string& titel, const std::string& filter,
                                            const std::string& vorschlag) override;
    std::filesystem::path ProgrammOrdner() override;

private:
    QWidget* m_pOwner = nullptr;
};
