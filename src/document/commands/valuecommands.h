#pragma once

#include "document/commands/documentcommand.h"
#include "document/projectdocument.h"
#include "document/sitefield.h"

namespace gx
{

class TGxTavSite;

// Ids under which consecutive commands merge (QUndoCommand::id).
enum CommandId { NoDossierCommandId = 1, SiteFieldCommandId = 2 };

// The project number; keystrokes merge.
class SetNoDossierCommand : public DocumentCommand
{
public:
    SetNoDossierCommand(ProjectDocument &document, QString before, QString after);
    int id() const override { return NoDossierCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(bool forward) override;

private:
    QString m_before, m_after;
};

// Any field of a building. The first do writes the value through the field's table row (a consumption
// of an existing building writes its kWh equivalent too) and computes the building's measures again;
// the command then keeps the building's whole entry before and after, so that undo restores the
// derived kWh equivalents exactly. A value the building already holds makes it obsolete. Keystrokes in
// the same field merge.
class SetSiteFieldCommand : public DocumentCommand
{
public:
    SetSiteFieldCommand(ProjectDocument &document, TGxTavSite &site, SiteFieldKey key, QVariant value);
    int id() const override { return SiteFieldCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(bool forward) override;

private:
    void recompute();

    TGxTavSite &m_site;
    SiteFieldKey m_key;
    QVariant m_value;
    SiteInputs m_before, m_after;
    bool m_afterKnown = false;
};

class SetBonificationCommand : public DocumentCommand
{
public:
    SetBonificationCommand(ProjectDocument &document, TGxTavSite &site, BonificationState before,
                           BonificationState after);

protected:
    void apply(bool forward) override;

private:
    TGxTavSite &m_site;
    BonificationState m_before, m_after;
};

class SetDeclarationCommand : public DocumentCommand
{
public:
    SetDeclarationCommand(ProjectDocument &document, bool before, bool after);

protected:
    void apply(bool forward) override;

private:
    bool m_before, m_after;
};

} // namespace gx
