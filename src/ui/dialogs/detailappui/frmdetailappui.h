#pragma once

#include <QDialog>

namespace gx
{
class ProjectDocument;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// Chooses the bonification items of a building's unit support.
class TfrmDetailAppui : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetailAppui(QWidget *parent = nullptr);
    bool Edit(gx::ProjectDocument &document, gx::TGxTavSite &site);
};

} // namespace gx::ui
