#pragma once

#include <QDialog>

namespace gx
{
class ProjectDocument;
class TGxTavMesureImplantee;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// The wizard that adds a measure to one building or a group of buildings, or modifies one. This
// stand-in only declares its interface so that the pages compile; it changes nothing.
class TfrmAjoutMesure : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAjoutMesure(QWidget *parent = nullptr);

    // Adds a measure through the document (one undo step); returns the measure added to the first
    // building, or null when cancelled. Multiple: it was added to several buildings.
    TGxTavMesureImplantee *Afficher(ProjectDocument &document, bool &Multiple);
    // Modifies through the document; false when cancelled (the measure is then exactly as it was).
    bool Modifier(ProjectDocument &document, TGxTavSite &site, TGxTavMesureImplantee &measure);
};

} // namespace gx::ui
