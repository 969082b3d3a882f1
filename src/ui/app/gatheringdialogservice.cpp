#include "ui/app/gatheringdialogservice.h"

#include <QApplication>
#include <QWidget>

namespace gx::ui
{

namespace
{

bool sameMessage(const DialogRequest &a, const DialogRequest &b)
{
    return a.type == b.type && a.title == b.title && a.message == b.message && a.content == b.content &&
           a.expanded == b.expanded;
}

bool onlyInforms(const DialogRequest &request)
{
    return request.buttons == buttonBit(mmbOK) && request.verification.isEmpty();
}

} // namespace

GatheringDialogService::GatheringDialogService(std::shared_ptr<IDialogService> target)
    : m_target(std::move(target))
{
}

DialogReply GatheringDialogService::show(const DialogRequest &request)
{
    if (m_operations.isEmpty() || !onlyInforms(request) || personWaitsOnLaterDialog()) {
        flush();
        return m_target->show(request);
    }
    bool known = false;
    for (const DialogRequest &kept : m_kept)
        known = known || sameMessage(kept, request);
    if (!known)
        m_kept.append(request);
    DialogReply reply;
    reply.result = mrOK;
    return reply;
}

void GatheringDialogService::beginOperation()
{
    m_operations.append(QPointer<QWidget>(QApplication::activeModalWidget()));
}

void GatheringDialogService::endOperation()
{
    if (m_operations.isEmpty())
        return;
    const QWidget *modal = m_operations.takeLast();
    // The outermost operation shows what it kept, and so does one begun over a dialog that the
    // enclosing operation did not wait on: the person is looking at that dialog now.
    if (m_operations.isEmpty() || m_operations.constLast() != modal)
        flush();
}

bool GatheringDialogService::personWaitsOnLaterDialog() const
{
    return QApplication::activeModalWidget() != m_operations.constLast();
}

void GatheringDialogService::flush()
{
    // Taken first: showing a message may start another operation that shows its own.
    const QList<DialogRequest> kept = std::exchange(m_kept, {});
    for (const DialogRequest &request : kept)
        m_target->show(request);
}

GatheringDialogService *GatheringDialogService::of(IDialogService *service)
{
    return dynamic_cast<GatheringDialogService *>(service);
}

GatheringDialogService::Scope::Scope(IDialogService *service) : m_service(of(service))
{
    if (m_service)
        m_service->beginOperation();
}

GatheringDialogService::Scope::~Scope()
{
    if (m_service)
        m_service->endOperation();
}

} // namespace gx::ui
