#pragma once
// CErfPropSheet: the property sheet of the element input form. It carries
// the kind-specific pages of the mask's element, chosen by the kind, the
// school's country and state and the minute mode (ErfSeitenWahl); the pages
// edit the element through the fields of the mask, the same way as an edit
// in the grid below the form.

#include <functional>
#include <vector>

#include <QTabWidget>

#include "input/erfregeln.h"

class CErfSeite;
class CMaske;

class CErfPropSheet final : public QTabWidget {
    Q_OBJECT
public:
    CErfPropSheet(CMaske& maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);

    // 0: the pages show the element; 1: edits still being typed in store.
    void UpdatePages(int speichern);
    // The pages chosen, shown or not built yet.
    [[nodiscard]] const std::vector<ErfSeite>& GetWahl() const { return m_aWahl; }
    [[nodiscard]] bool HatSeiten() const { return count() > 0; }
    // The print list kind of the active page (ErfSeiteListArt; 0 without one).
    [[nodiscard]] int AktListArt() const;
    // The form reloads after a page stored (handed to every page).
    void SetNeuLaden(const std::function<void()>& neuLaden);
    // Command 32039 of a lesson mask: the lesson page's teacher proposal;
    // false without a lesson page.
    bool OnLehrerVorschlag();

private:
    std::vector<ErfSeite> m_aWahl;
    std::vector<CErfSeite*> m_aSeiten;  // children of the sheet
    std::vector<ErfSeite> m_aSeitenArt;  // what each of m_aSeiten is
};
