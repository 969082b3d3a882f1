#pragma once

#include "core/app/consoledialogservice.h"

#include <QStringList>

namespace gx
{
namespace cli
{

// The command line's dialog service: every dialog goes to standard error, one line per text, as
// the console service writes it, and is also kept so that the JSON documents can list the messages
// shown while a project was read and computed.
class MessageLog : public IDialogService
{
public:
    // prefix starts every line on standard error (the program's name); the kept messages go without.
    explicit MessageLog(const QString &prefix = QString()) : m_prefix(prefix) {}

    DialogReply show(const DialogRequest &request) override;

    const QStringList &messages() const { return m_messages; }
    // The messages shown since a mark (a former size of messages()).
    QStringList messagesSince(int mark) const { return m_messages.mid(mark); }
    int mark() const { return static_cast<int>(m_messages.size()); }

    // The file the following messages are about: while set, each line on standard error starts
    // with it ("<fichier> : <message>"), so that a run over many files says which one each message
    // concerns. Its control characters are shown as escapes. The kept messages stay as shown by the
    // core: the JSON documents give the file beside them.
    void setSubject(const QString &file) { m_subject = file; }
    const QString &subject() const { return m_subject; }

private:
    ConsoleDialogService m_console;
    QStringList m_messages;
    QString m_prefix;
    QString m_subject;
};

} // namespace cli
} // namespace gx
