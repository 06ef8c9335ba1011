#pragma once
// The two panes of the alias window: CAliasForm above shows the current
// alias (name, element text, the two flags) and the kind chooser; CAliasGrid
// below lists the aliases of the kind in the current period, one row each
// and an empty last row for a new alias. Edits in either are checked,
// stored, queued for the database and offered to the other periods by the
// rules of input/aliasregeln.h.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"
#include "input/inputbefehle.h"
#include "model/alias.h"

class CAliasGrid;
class CHDoc;
class CVSFlexGridEx;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMimeData;

class CAliasForm : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // Control ids (object names of the controls).
    static constexpr int kIdName = 18040;
    static constexpr int kIdArt = 18042;
    static constexpr int kIdElement = 18043;
    static constexpr int kIdBehoerde = 18045;
    static constexpr int kIdStundenplan = 18046;
    // Commands.
    static constexpr int kBefehlNeu = 32021;
    static constexpr int kBefehlLoeschen = 32068;
    static constexpr int kBefehlSerie = 32037;

    explicit CAliasForm(QWidget* parent = nullptr);
    ~CAliasForm() override;

    void SetGrid(CAliasGrid* grid) { m_pGrid = grid; }
    // Kinds, captions, kind 'K', the edit right, then the form.
    void OnInitialUpdate();
    // The controls from the current alias, or from the template.
    void LoadForm();
    // The controls into the current alias (or the template, which may make
    // a new alias).
    void ApplyForm();

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] CAlias* GetAktuell() const { return m_pAktuell; }
    void SetAktuell(CAlias* alias) { m_pAktuell = alias; }
    [[nodiscard]] CAlias& Vorlage() { return m_Vorlage; }
    [[nodiscard]] int GetRecht() const { return m_nRecht; }

    // The kind chooser's entry (0 classes, 1 teachers, 2 subjects, 3 lessons).
    void ArtWaehlen(int index);
    // The name or element edit lost the focus.
    void OnFeldVerlassen(int id);
    // A flag box was clicked.
    void OnFlagKlick(int id);
    // Tells the other views that aliases changed (hint 32).
    void Mitteilen();
    // Another view changed the data: the grid and the form show it again.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    [[nodiscard]] QComboBox* Art() const { return m_pArt; }
    [[nodiscard]] QLineEdit* Name() const { return m_pName; }
    [[nodiscard]] QLineEdit* Element() const { return m_pElement; }
    [[nodiscard]] QCheckBox* Behoerde() const { return m_pBehoerde; }
    [[nodiscard]] QCheckBox* Stundenplan() const { return m_pStundenplan; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    [[nodiscard]] CAlias& Ziel() { return m_pAktuell != nullptr ? *m_pAktuell : m_Vorlage; }
    [[nodiscard]] std::string Text(const QLineEdit& edit) const;

    CAliasGrid* m_pGrid = nullptr;
    CHDoc* m_pDoc = nullptr;
    CAlias* m_pAktuell = nullptr;
    CAlias m_Vorlage;
    char m_cArt = ' ';
    int m_nRecht = 1;
    QComboBox* m_pArt = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pElement = nullptr;
    QCheckBox* m_pBehoerde = nullptr;
    QCheckBox* m_pStundenplan = nullptr;
    // The values as last loaded, restored after a refusal.
    std::string m_strName;
    std::string m_strElement;
};

class CAliasGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpalten = 4;
    static constexpr int kStandardBreite = 1200;
    static constexpr int kHilfeAktiv = 0x10000 + befehl::kAliasBefehl;

    // The serial-change dialog as the grid runs it: old value in, old and
    // new value and "Nur Markierte" out; nothing on Cancel.
    struct CSerienWahl {
        std::string alt;
        std::string neu;
        bool nurMarkierte = false;
    };
    using SerienDialog = std::function<std::optional<CSerienWahl>(const std::string& alt)>;

    explicit CAliasGrid(QWidget* parent = nullptr);
    ~CAliasGrid() override;

    void SetForm(CAliasForm* form) { m_pForm = form; }
    void OnInitialUpdate();

    // The aliases of the form's kind in the current period; with flag 1 an
    // alias without elements is flagged deleted (the next fill drops it).
    void FillRows(int flag);
    // Clears the views' alias-changed flag.
    void Refresh(int flag);
    // The pane became active: its help topic, and a refresh when aliases
    // changed elsewhere.
    void OnActivateView();
    // Writes grid row r (1 to count + 1; the last the template).
    void WriteRow(int zeile);
    [[nodiscard]] CAlias* ZeilenAlias(int zeile) const;
    [[nodiscard]] int AliasAnzahl() const { return static_cast<int>(m_apZeilen.size()); }
    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGitter; }
    // The logical column shown in a grid column.
    [[nodiscard]] int LogischeSpalte(int gridSpalte) const;

    void OnNeu();
    void OnLoeschen();
    void OnSerienAenderung();
    // Resizes nothing itself: the wanted client size of the whole grid.
    [[nodiscard]] QSize NormalGroesse() const;

    SerienDialog m_fnSerienDialog;

private:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void OnVorBearbeiten(int zeile, int spalte);
    void OnNachBearbeiten(int zeile, int spalte);
    void OnPruefen(int zeile, int spalte, bool& abbrechen);
    void OnZellwechsel(int alteZeile, int alteSpalte, int neueZeile, int neueSpalte);
    void OnSortiert();
    void OnSpalteVerschoben(int spalte, int position);
    void OnAbgelegt(int zeile, int spalte);
    void NeuWennVollstaendig(int zeile);

    CAliasForm* m_pForm = nullptr;
    CVSFlexGridEx* m_pGitter = nullptr;
    std::vector<CAlias*> m_apZeilen;
    std::string m_strElementVorher;
    std::array<int, kSpalten> m_aBreite{};
    std::array<int, kSpalten> m_aPosition{0, 1, 2, 3};
    bool m_bFuellen = false;
};
