/*
 * Saves the grouping of the tables whenever it differs from the last known saved state, and offers
 * an earlier save on opening. keepAt sets the paths and the baseline m_saved; changed() then
 * queues one check for the event loop, and save() writes the file and moves the baseline. offer()
 * only hands choices back: the caller applies them and then calls restored(), so that the restored
 * state is not written again.
 */
#include "window/choices_keeper.h"

#include "files/file_error.h"
#include "input/input_error.h"
#include "output/choices/choices_file.h"
#include "window/program_identity.h"
#include "window/qt_text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimer>

ChoicesKeeper::ChoicesKeeper(const Tables& tables, MessageBoxes& messages,
                             std::function<std::unique_ptr<FileLayer>()> files, QObject* context)
    : m_tables(tables),
      m_messages(messages),
      m_files(std::move(files)),
      m_context(context)
{
}

void ChoicesKeeper::keepAt(const std::string& path, const std::string& offered)
{
    m_path = path;
    m_offered = offered;
    m_anlHash.clear(); // another file's
    m_saved = currentChoices(m_tables);
}

void ChoicesKeeper::restored()
{
    m_saved = currentChoices(m_tables);
}

void ChoicesKeeper::changed()
{
    // Several changes in one handler share one queued check, so three calls lead to at most one
    // write.
    if (m_path.empty() || m_pending)
        return;
    m_pending = true;
    // The zero timer fires once control is back in the event loop; tied to m_context, it does not
    // fire after that object is destroyed.
    QTimer::singleShot(0, m_context, [this] {
        m_pending = false;
        // Compared only now, so a change that was undone meanwhile writes nothing. A check that
        // settle() has overtaken also ends here, as m_saved already matches.
        if (currentChoices(m_tables) != m_saved)
            save();
    });
}

void ChoicesKeeper::settle()
{
    if (m_pending && currentChoices(m_tables) != m_saved)
        save();
    m_pending = false;
}

void ChoicesKeeper::saveNow()
{
    if (!m_path.empty())
        save();
}

void ChoicesKeeper::save()
{
    ChoicesFile file;
    file.anlSha256 = anlHash();
    file.savedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    file.choices = currentChoices(m_tables);
    try {
        const std::unique_ptr<FileLayer> files = m_files();
        writeInPlace(*files, m_path, choicesJson(file));
        // Moved only after the write succeeded: after a failure the choices still differ, and the
        // next changed() tries again.
        m_saved = file.choices;
    } catch (const FileError& error) {
        if (onSaveFailed)
            onSaveFailed(QStringLiteral("The grouping could not be saved in %1: %2")
                             .arg(qs(m_path), qs(error.what())));
    }
}

const std::string& ChoicesKeeper::anlHash()
{
    // An ANL file that cannot be read leaves the hash empty, so the next call tries again.
    if (m_anlHash.empty()) {
        QFile file(qs(m_tables.project.anlPath));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            m_anlHash = hash.result().toHex().toStdString();
    }
    return m_anlHash;
}

std::optional<ChoicesKeeper::Restoring> ChoicesKeeper::offer(QString& failure)
{
    // A missing file is no failure: the message stays untouched and nothing is asked.
    if (m_offered.empty() || !QFile::exists(qs(m_offered)))
        return std::nullopt;
    ChoicesFile saved;
    try {
        saved = readChoicesFile(m_offered);
    } catch (const InputError& error) {
        failure = QStringLiteral("The saved grouping is not used: %1").arg(qs(error.what()));
        return std::nullopt;
    }
    // savedAt is written in UTC and shown in local time; text that is no ISO date is shown as it
    // stands.
    const QDateTime when = QDateTime::fromString(qs(saved.savedAt), Qt::ISODate).toLocalTime();
    const QString date = when.isValid()
        ? QLocale::c().toString(when, QStringLiteral("d MMM yyyy HH:mm"))
        : qs(saved.savedAt);
    // Two empty hashes must not pass for the same file, hence the first test; it also spares
    // hashing the ANL file.
    const bool same = !saved.anlSha256.empty() && saved.anlSha256 == anlHash();
    const QString question =
        QStringLiteral("Restore the grouping saved %1?\n\n%2")
            .arg(date,
                 same ? QStringLiteral("It was made on this same ANL file.")
                      : QStringLiteral("It was made on an earlier analysis run of this "
                                       "file: rows that no longer exist or whose columns "
                                       "changed, and ticked arrangements no longer offered, "
                                       "are skipped."));
    if (!m_messages.ask(shownProgramName(), question))
        return std::nullopt;
    return Restoring {
        saved.choices,
        QStringLiteral("Restored the grouping saved %1 from %2.").arg(date, qs(m_offered))};
}
