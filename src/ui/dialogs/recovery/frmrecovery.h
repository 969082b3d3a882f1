#pragma once

#include "core/file/recoverystore.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gx
{
class TGxTavProject;
struct TGxTavProjectContext;
} // namespace gx

namespace gx::ui
{

// One recovery copy as the dialog lists it: read already, so that a copy that cannot be restored
// says why before anyone chooses it.
struct RecoveryItem {
    TGxRecoveryEntry entry;
    std::unique_ptr<TGxTavProject> project; // null when the copy cannot be read
    QString reason;                         // why it cannot, in French

    // Reads each copy; none stops the others.
    static std::vector<RecoveryItem> read(const TGxTavProjectContext &context,
                                          const std::vector<TGxRecoveryEntry> &entries);
};

// "Récupération de projets": the copies that programs which ended without saving left behind, each
// with its project, its original file, the time of the copy and whether the original changed since.
// "Rétablir" closes the dialog with the chosen copy, "Supprimer" deletes a copy once the person has
// confirmed it, "Plus tard" keeps them all for the next start.
class TfrmRecovery : public QDialog
{
    Q_OBJECT

public:
    // `confirm` asks the person before a copy is deleted (the dialog service in the program).
    TfrmRecovery(std::vector<RecoveryItem> items, std::function<bool(const QString &question)> confirm,
                 QWidget *parent = nullptr);
    ~TfrmRecovery() override;

    // The copy to restore once the dialog has closed through "Rétablir"; null otherwise.
    RecoveryItem *chosen();

private:
    void fill();
    void updateButtons();
    void restore();
    void remove();
    int currentIndex() const;

    std::vector<RecoveryItem> m_items;
    std::function<bool(const QString &)> m_confirm;
    int m_chosen = -1;
    QLabel *m_intro = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_later = nullptr;
};

// Word for word what the list shows of the original file next to the copy's time.
QString originalFileState(const TGxRecoveryEntry &entry);

} // namespace gx::ui
