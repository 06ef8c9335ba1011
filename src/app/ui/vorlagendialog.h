#pragma once
// CVorlagenDialog: what the document templates and the file prompt need of
// the screen: the file dialog (QFileDialog), the keys held while the
// prompt opens, the wait cursor while a file is read, and the hand-over of
// every opened file to the recent-file list.

#include <filesystem>
#include <functional>
#include <optional>

#include "document/vorlagen.h"

class QString;
class QWidget;

class CVorlagenDialog final : public IVorlagenUmgebung {
public:
    using DateiGeoeffnetFn = std::function<void(const std::filesystem::path&)>;

    explicit CVorlagenDialog(QWidget* owner = nullptr) : m_pOwner(owner) {}

    // The window that owns the dialog.
    void SetOwner(QWidget* owner) { m_pOwner = owner; }
    // What takes an opened file (the recent-file list); empty: nothing.
    void SetDateiGeoeffnet(DateiGeoeffnetFn fn) { m_DateiGeoeffnet = std::move(fn); }

    [[nodiscard]] bool IsShiftGehalten() const override;
    [[nodiscard]] bool IsStrgGehalten() const override;
    std::optional<std::filesystem::path> DateiDialog(const CDateiAuswahl& auswahl) override;
    void Sanduhr(bool an) override;
    void DateiGeoeffnet(const std::filesystem::path& pfad) override;

private:
    QWidget* m_pOwner = nullptr;
    DateiGeoeffnetFn m_DateiGeoeffnet;
};

// The name filter of the dialog for a filter of the prompt: the text with
// the pattern in brackets; "*.*" (every file) becomes "*".
QString QtNamensFilter(const CDateiFilter& filter);
