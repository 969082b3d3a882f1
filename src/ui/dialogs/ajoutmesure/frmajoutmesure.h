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

// Adds a measure to one building or to a group of buildings, or modifies one.
class TfrmAjoutMesure : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAjoutMesure(QWidget *parent = nullptr);
    gx::TGxTavMesureImplantee *Afficher(gx::ProjectDocument &document, bool &Multiple);
    bool Modifier(gx::ProjectDocument &document, gx::TGxTavSite &site, gx::TGxTavMesureImplantee &measure);
};

} // namespace gx::ui
