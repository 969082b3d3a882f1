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

// Any field of a building. Keeps the building's whole entry before and after, so that undo restores
// the derived kWh equivalents exactly; keystrokes in the same field merge.
class SetSiteFieldCommand : public DocumentCommand
{
public:
    SetSiteFieldCommand(ProjectDocument &document, TGxTavSite &site, SiteFieldKey key, SiteInputs before,
                        SiteInputs after);
    int id() const override { return SiteFieldCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(bool forward) override;

private:
    TGxTavSite &m_site;
    SiteFieldKey m_key;
    SiteInputs m_before, m_after;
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
