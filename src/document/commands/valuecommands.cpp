#include "document/commands/valuecommands.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "core/project/totalscheck.h"

#include <optional>

namespace gx
{

SetNoDossierCommand::SetNoDossierCommand(ProjectDocument &document, QString before, QString after)
    : DocumentCommand(document, QStringLiteral("Modifier le numéro de dossier")), m_before(std::move(before)),
      m_after(std::move(after))
{
}

bool SetNoDossierCommand::mergeWith(const QUndoCommand *other)
{
    // The stack offers only commands with the same id, which makes the cast valid. Typing 1, 12,
    // 123 in an empty field leaves one step, whose undo returns to the empty text.
    m_after = static_cast<const SetNoDossierCommand *>(other)->m_after;
    return true;
}

void SetNoDossierCommand::apply(bool forward)
{
    const QString &text = forward ? m_after : m_before;
    document().project().SetNoDossier(text);
    emit document().noDossierChanged(text);
}

SetSiteFieldCommand::SetSiteFieldCommand(ProjectDocument &document, TGxTavSite &site, SiteFieldKey key,
                                         QVariant value)
    : DocumentCommand(document, SiteFieldUndoText(key)), m_site(site), m_key(key), m_value(std::move(value)),
      m_before(SiteInputs::of(site))
{
}

bool SetSiteFieldCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const SetSiteFieldCommand *>(other);
    // The id is shared by every field of every building, so the building and the key must both
    // match for the steps to merge.
    if (&next->m_site != &m_site || !(next->m_key == m_key))
        return false;
    m_after = next->m_after;
    return true;
}

void SetSiteFieldCommand::recompute()
{
    if (m_key.affectsResults() && m_site.MesureImplantee().Count() > 0)
        m_site.MesureImplantee().updateCalcul();
}

void SetSiteFieldCommand::apply(bool forward)
{
    const bool first = forward && !m_afterKnown;
    if (first && ReadSiteField(m_site, m_key) == m_value) {
        setObsolete(true);
        return;
    }
    // A field the savings follow (the building's nature, its use, ...) may take its totals out of range.
    std::optional<TGxTavTotalsCheck> totals;
    if (inFirstDo() && m_key.affectsResults()) {
        totals.emplace(document().project());
        totals->Before(m_site);
    }
    try {
        if (first)
            WriteSiteField(m_site, m_key, m_value);
        else
            (forward ? m_after : m_before).applyTo(m_site);
        recompute();
        if (totals)
            totals->After(m_site);
    } catch (...) {
        // Back to the side the step came from, measures computed with it again.
        (forward ? m_before : m_after).applyTo(m_site);
        recompute();
        throw;
    }
    if (first) {
        m_after = SiteInputs::of(m_site);
        m_afterKnown = true;
    }
    emit document().siteChanged(&m_site, m_key);
    if (m_key.affectsResults())
        emit document().resultsChanged();
}

SetBonificationCommand::SetBonificationCommand(ProjectDocument &document, TGxTavSite &site,
                                               BonificationState before, BonificationState after)
    : DocumentCommand(document, QStringLiteral("Modifier la bonification de l’appui")), m_site(site),
      m_before(std::move(before)), m_after(std::move(after))
{
}

void SetBonificationCommand::apply(bool forward)
{
    // applyTo clears the selection before refilling it, so a failure midway would leave it
    // partial; the other side is written back before rethrowing.
    try {
        (forward ? m_after : m_before).applyTo(m_site);
    } catch (...) {
        (forward ? m_before : m_after).applyTo(m_site);
        throw;
    }
    emit document().bonificationChanged(&m_site);
    emit document().resultsChanged();
}

SetDeclarationCommand::SetDeclarationCommand(ProjectDocument &document, bool before, bool after)
    : DocumentCommand(document, after ? QStringLiteral("Cocher la déclaration")
                                      : QStringLiteral("Décocher la déclaration")),
      m_before(before), m_after(after)
{
}

void SetDeclarationCommand::apply(bool forward)
{
    const bool value = forward ? m_after : m_before;
    document().project().SetIsConfirmedByUser(value);
    emit document().declarationChanged(value);
}

} // namespace gx
